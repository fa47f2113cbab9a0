#pragma once

#include "hostdb/ZentralStart.h"

class TDMQZ4;

// The central start's user checks over the host's user table of the open
// database, as the login of the normal start makes them. A refusal is not
// shown here: its text becomes the reason the start stops.
class tHostBenutzerPruefung : public tVarnikBenutzerPruefung
{
public:
    explicit tHostBenutzerPruefung(TDMQZ4& DM) : m_dm(DM) {}

    int CheckVarnikBenutzer(tQZ4Dat& P, const QString& LoginName, QString& Fehler) override;
    int VerzoegerteBenutzerpruefung(tQZ4Dat& P, QString& Fehler) override;

private:
    TDMQZ4& m_dm;
};
