#pragma once

#include "hostdb/records/SchuelerLeistungsdaten.h"
#include "hostdb/records/Stammdaten.h"
#include "hostdb/records/Varnikdaten.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

class TDMQZ4;
struct tQZ4Dat;

// What report printing reads from the host database. Without a host (grade
// files) every answer is empty, and the host fields of a report stay empty.
class tReportHostDienste
{
public:
    virtual ~tReportHostDienste() = default;
    virtual tVarnikdaten Schule() = 0;
    virtual QByteArray SchulLogo() = 0; // empty: none, or not readable (reported by the host layer)
    virtual std::optional<tVarnikSchueler> Schueler(int SID) = 0;
    // The learning-period row of the student; false when none.
    virtual bool LADaten(int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R) = 0;
    // The parents marked for letters: items joined by " — " per line.
    virtual QStringList ErzAdressen(int SID) = 0;
};

class tOhneHostDienste : public tReportHostDienste
{
public:
    tVarnikdaten Schule() override { return {}; }
    QByteArray SchulLogo() override { return {}; }
    std::optional<tVarnikSchueler> Schueler(int) override { return std::nullopt; }
    bool LADaten(int, int, int, tVarnikLADaten&) override { return false; }
    QStringList ErzAdressen(int) override { return {}; }
};

// The open host database with the master data read at its opening.
class tReportHostAdapter : public tReportHostDienste
{
public:
    tReportHostAdapter(TDMQZ4& DM, const tQZ4Dat& Dat) : FDM(DM), FDat(Dat) {}
    tVarnikdaten Schule() override;
    QByteArray SchulLogo() override;
    std::optional<tVarnikSchueler> Schueler(int SID) override;
    bool LADaten(int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R) override;
    QStringList ErzAdressen(int SID) override;

private:
    TDMQZ4& FDM;
    const tQZ4Dat& FDat;
};
