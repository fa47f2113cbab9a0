#pragma once

#include "app/settings/ProxyVD.h"

#include <QString>

class tUpdateAbruf;
struct tModulStartParameter;

// The update check is a notice only: it reads the description below the
// configured address, compares the version and says what it found. It
// downloads no program, starts nothing and writes nothing but its log; the
// package manager of the system updates the program.
struct tUpdateKontext
{
    QString UpdateAdresse;       // base address (program setting)
    QString TempPath;            // the log goes there
    tProxyVD Proxy;              // used when UseProxy
    QString InstallierteVersion; // four-part version of this program
};

enum class tUpdateErgebnis { NeueVersion, KeineNeueVersion, Fehler };

inline const QString kUpdateInfoPfad = QStringLiteral("/qz4/qz4_update.inf");
inline const QString kUpdateLogDateiname = QStringLiteral("qz4updatelog.txt");

// The description's address: the base without trailing "/" + "/qz4/qz4_update.inf".
QString UpdateInfoAdresse(const QString& UpdateAdresse);

// Online update offered at all: allowed by the start parameters ("NOUPDATE"
// clears it), not in central mode (the central host updates its modules), and
// an update address configured.
bool IstUpdatePruefungMoeglich(const tModulStartParameter& SP, const QString& UpdateAdresse);

// Runs the check and shows its one message. With a newer version that names
// a page, the message offers "Weitere Informationen", which opens it in the
// browser.
tUpdateErgebnis PruefeAufUpdate(const tUpdateKontext& Kontext, tUpdateAbruf& Abruf);
