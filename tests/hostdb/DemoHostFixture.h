#pragma once

#include "app/settings/QZ4Dat.h"
#include "hostdb/DMQZ4.h"

#include <QByteArray>
#include <QString>

// The demo school's host files as the build leaves them.
inline QString DemoHostPfad(const QString& Relativ)
{
    return QStringLiteral(QZ4_DEMO_HOST_DIR "/") + Relativ;
}

// Its school owner, and the one of the other school sharing the database.
constexpr int kDemoSchulNrEigner = 187654;
constexpr int kAndereSchulNrEigner = 187666;

// Opens the database the record leads to, reads all master data and the
// departments and logo (the readers the settings window and printing use).
struct tDemoOeffnung
{
    tQZ4Dat Dat;
    TDMQZ4 DM;
    QByteArray Logo;
    bool Ok = false;

    // File form through a data-link file; the key tables from the demo's file.
    explicit tDemoOeffnung(const QString& Datenlink);
    // Central form: the connection string as handed over, the owner's school number.
    tDemoOeffnung(const QString& CS, int SchulNrEigner);

private:
    void oeffne();
};
