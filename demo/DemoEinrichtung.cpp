// Prepares a school folder for the desktop program on the demo school:
// "QZ4.INI" with the access through the given data-link file, as QZ4Admin
// configures it on the first start, and the local folder of the demo's
// document management. Used by "make run".

#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QZ4"));
    QCoreApplication::setApplicationName(QStringLiteral("QZ4"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("Aufruf: qz4-demo-einrichten SCHULORDNER DATENVERKNUEPFUNG\n", stderr);
        return 2;
    }
    const QDir ordner(args.at(1));
    tEinstellungsPfade pfade;
    pfade.Schulpath = ordner.absolutePath() + u'/';
    pfade.IniPath = ordner.absoluteFilePath(QStringLiteral("ini")) + u'/';
    if (!QDir().mkpath(pfade.IniPath)) {
        std::fputs("Der Schulordner kann nicht angelegt werden.\n", stderr);
        return 1;
    }
    tQZ4Dat dat;
    tVarnikZugriff& z = dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztUDL;
    z.DBDateiname = QFileInfo(args.at(2)).absoluteFilePath();
    if (!tEinstellungsSpeicher(pfade).SchreibeAdminDaten(dat)) {
        std::fputs("QZ4.INI kann nicht geschrieben werden.\n", stderr);
        return 1;
    }
    // The demo school files its documents under "S:\Dokumente" as a Windows
    // school would; on this machine that is the demo folder's "Dokumente".
    // A mapping the user set himself stays.
    QSettings programm;
    const QString zuordnung = QStringLiteral("Dokumentenverwaltung/Zuordnung");
    if (programm.value(zuordnung).toString().isEmpty())
        programm.setValue(zuordnung,
                          QStringLiteral("S:\\Dokumente=") + ordner.absoluteFilePath(QStringLiteral("Dokumente")));
    return 0;
}
