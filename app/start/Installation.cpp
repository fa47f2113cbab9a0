/*
 * Recognises an installed program by where its executable lies and, for a start that names no
 * folder, moves its files into the user's own folders. NutztBenutzerOrdner makes that decision
 * from the start parameters, and SetzeBenutzerOrdner then overwrites their folder fields. The
 * decision has to come first, because the second step fills Schulpath, which the first requires to
 * be empty.
 */
#include "app/start/Installation.h"

#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/StartParameterLesen.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr char HilfeStartseite[] = "index.html";

QString Benutzerordner(QStandardPaths::StandardLocation Art)
{
    return MitTrennzeichen(QDir::toNativeSeparators(QStandardPaths::writableLocation(Art) + QLatin1String("/QZ4")));
}

} // namespace

QString ProgrammDatenOrdner(const QString& Programmdatei)
{
    if (Programmdatei.isEmpty())
        return {};
    // cleanPath resolves the ".." in the text: "/usr/bin/../share/qz4" becomes "/usr/share/qz4".
    const QString ordner = QDir::cleanPath(QFileInfo(Programmdatei).absolutePath() + QLatin1String("/../share/qz4"));
    if (!QFileInfo(ordner).isDir())
        return {};
    return MitTrennzeichen(QDir::toNativeSeparators(ordner));
}

bool IstInstalliert(const QString& Programmdatei)
{
    // The folder name decides too: a build tree has the shipped data as well, but its executable
    // lies in "classview", not "bin".
    return QFileInfo(QFileInfo(Programmdatei).absolutePath()).fileName() == QLatin1String("bin") &&
           !ProgrammDatenOrdner(Programmdatei).isEmpty();
}

tBenutzerOrdner tBenutzerOrdner::AusUmgebung()
{
    // The order must match the members of tBenutzerOrdner: settings, data, cache.
    return {Benutzerordner(QStandardPaths::GenericConfigLocation), Benutzerordner(QStandardPaths::GenericDataLocation),
            Benutzerordner(QStandardPaths::GenericCacheLocation)};
}

bool NutztBenutzerOrdner(const tModulStartParameter& SP)
{
    if (!SP.Installiert || !SP.Schulpath.isEmpty() || SP.VarnikzentralModus)
        return false;
    const QDir arbeitsordner(SP.ExePath);
    return !QFileInfo::exists(arbeitsordner.filePath(QLatin1String(StartParameterDateiname))) &&
           !QFileInfo::exists(arbeitsordner.filePath(QStringLiteral("QZ4.INI")));
}

void SetzeBenutzerOrdner(tModulStartParameter& SP, const tBenutzerOrdner& Ordner)
{
    SP.InBenutzerOrdnern = true;
    SP.Schulpath = MitTrennzeichen(Ordner.Konfiguration);
    SP.IniPath = Unterordner(Ordner.Konfiguration, QStringLiteral("ini"));
    SP.ArchivPath = Unterordner(Ordner.Daten, QStringLiteral("archiv"));
    SP.DatPath = Unterordner(Ordner.Daten, QStringLiteral("dat"));
    SP.ReportsPath = Unterordner(Ordner.Daten, QStringLiteral("reports"));
    SP.VorlagenPath = Unterordner(Ordner.Daten, QStringLiteral("Vorlagen"));
    SP.TempPath = Unterordner(Ordner.Cache, QStringLiteral("temp"));
    // Without shipped data the path stays empty; Unterordner would otherwise yield the relative
    // folder "hilfe".
    SP.HelpPath =
        SP.ProgrammDatenPath.isEmpty() ? QString() : Unterordner(SP.ProgrammDatenPath, QStringLiteral("hilfe"));
}

QString HilfeOrdnerMitSeiten(const QString& HelpPath, const QString& ProgrammDatenPath)
{
    // An empty path is excluded first, since QDir would take it for the current directory.
    if (!HelpPath.isEmpty() && QFileInfo(QDir(HelpPath).filePath(QLatin1String(HilfeStartseite))).isFile())
        return HelpPath;
    if (ProgrammDatenPath.isEmpty())
        return HelpPath;
    const QString mitgeliefert = Unterordner(ProgrammDatenPath, QStringLiteral("hilfe"));
    if (QFileInfo(QDir(mitgeliefert).filePath(QLatin1String(HilfeStartseite))).isFile())
        return mitgeliefert;
    return HelpPath;
}
