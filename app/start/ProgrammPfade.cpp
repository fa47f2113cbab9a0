/*
 * Turns the start parameters into the complete set of folders for a run and creates them on disk.
 * SetzeProgrammPfade first settles the data root in Schulpath, either in the user's folders or
 * from the school or working folder, and then derives the other paths from it. Central mode takes
 * templates and help from the host's program folder instead, and reports missing pieces without
 * stopping. ErzeugeProgrammOrdner relies on the finished paths, so it belongs after that step.
 */
#include "app/start/ProgrammPfade.h"

#include "app/messages/Meldung.h"
#include "app/start/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

bool endetMitTrennzeichen(const QString& Pfad)
{
    // Both delimiters count on every platform, as paths may come from settings or parameters; an
    // empty path has none.
    return Pfad.endsWith(QLatin1Char('/')) || Pfad.endsWith(QLatin1Char('\\'));
}

// Copies every file of Quelle into Ziel; an existing copy is replaced only
// once the new one is complete.
void kopiereDateien(const QString& Quelle, const QString& Ziel)
{
    const QStringList dateien = QDir(Quelle).entryList(QDir::Files | QDir::Hidden);
    // The target folder is created here because the copying runs while the paths are still being
    // derived, before ErzeugeProgrammOrdner.
    if (dateien.isEmpty() || !QDir().mkpath(Ziel))
        return;
    for (const QString& name : dateien) {
        const QString ziel = QDir(Ziel).filePath(name);
        const QString neu = ziel + QLatin1String(".neu");
        // QFile::copy does not overwrite, so a ".neu" file left by an interrupted run would block
        // the copy.
        QFile::remove(neu);
        if (!QFile::copy(QDir(Quelle).filePath(name), neu))
            continue;
        // QFile::rename does not overwrite either, so the old copy has to go first. A failed copy
        // never gets this far and leaves it in place.
        QFile::remove(ziel);
        if (!QFile::rename(neu, ziel))
            QFile::remove(neu);
    }
}

void pruefeZentraleVorlagen(const QString& Vorlagen, const QString& Reports)
{
    if (!QFileInfo(Vorlagen).isDir()) {
        ZeigeMeldung(QStringLiteral("QZ4"), QStringLiteral("Varnikzentral - Vorlagenordner nicht vorhanden"),
                     QStringLiteral("Der Varnikzentral - Vorlagenordner '") + MeldungsDaten(Vorlagen) +
                         QStringLiteral("' wurde nicht gefunden!"),
                     miFehler, MeldungsButton::OK);
        // The remaining checks all look inside this folder.
        return;
    }
    if (!QFileInfo::exists(Vorlagen + QLatin1String("QZ4_Rpt.Vorlage")))
        ZeigeMeldung(QStringLiteral("QZ4 - Varnikzentral"), QStringLiteral("Report-Vorlage nicht gefunden"),
                     QStringLiteral("Kopieren Sie die Datei 'QZ4_Rpt.Vorlage' nach '") + MeldungsDaten(Vorlagen) +
                         QLatin1Char('\''),
                     miFehler, MeldungsButton::OK);
    const QString zentraleReports =
        Unterordner(Unterordner(Vorlagen, QStringLiteral("reports")), QStringLiteral("QZ4"));
    if (QFileInfo(zentraleReports).isDir())
        kopiereDateien(zentraleReports, Reports);
}

} // namespace

QString MitTrennzeichen(const QString& Ordner)
{
    // An empty folder stays empty; a delimiter added to it would turn "not set" into the root
    // directory.
    if (Ordner.isEmpty() || endetMitTrennzeichen(Ordner))
        return Ordner;
    return Ordner + QDir::separator();
}

QString Unterordner(const QString& Ordner, const QString& Name)
{
    // "/srv/schule" and "ini" give "/srv/schule/ini/", with or without a delimiter after the first
    // part. An empty folder gives a path relative to the current directory.
    return MitTrennzeichen(QDir::toNativeSeparators(MitTrennzeichen(Ordner) + Name));
}

QString VarnikProgrammordner(const tModulStartParameter& SP, const QSettings& Einstellungen)
{
    if (SP.VarnikzentralModus)
        return MitTrennzeichen(SP.VarnikzentralPath);
    return MitTrennzeichen(Einstellungen.value(QLatin1String(VarnikProgrammverzeichnisSchluessel)).toString());
}

QString VarnikInternDateiname(const tModulStartParameter& SP, const QSettings& Einstellungen)
{
    const QString relativ = QDir::toNativeSeparators(QStringLiteral("KeyTabs/varnikintern.mdb"));
    const QString imProgrammordner = VarnikProgrammordner(SP, Einstellungen) + relativ;
    // With an empty program folder only the relative path would be left, and the test would search
    // the current directory.
    if (!VarnikProgrammordner(SP, Einstellungen).isEmpty() && QFileInfo::exists(imProgrammordner))
        return imProgrammordner;
    // This fallback is returned without checking that the file exists.
    return MitTrennzeichen(SP.Schulpath) + relativ;
}

QString LoeseDVMarkeAuf(const QString& StartDatei, const QString& Schulpath)
{
    if (!StartDatei.startsWith(QLatin1String("{DV}")))
        return StartDatei;
    QString rest = StartDatei.mid(4);
    // Schulpath already ends with a delimiter, so one after the mark is dropped:
    // "{DV}/noten/a.dat" with "/srv/schule/" gives "/srv/schule/noten/a.dat".
    if (endetMitTrennzeichen(rest.left(1)))
        rest.remove(0, 1);
    return Schulpath + rest;
}

void SetzeProgrammPfade(tModulStartParameter& SP, const QSettings& Einstellungen)
{
    // Must be asked before Schulpath is filled in below, since a set school folder rules out the
    // user's folders.
    if (NutztBenutzerOrdner(SP)) {
        SetzeBenutzerOrdner(SP, tBenutzerOrdner::AusUmgebung());
        SP.StartDatei = LoeseDVMarkeAuf(SP.StartDatei, SP.Schulpath);
        return;
    }
    // Without a school folder the working folder is the root. In central mode "/srv/schule"
    // becomes "/srv/schule/QZ4/", so a second call on the same parameters would append "QZ4"
    // again.
    if (SP.Schulpath.isEmpty())
        SP.Schulpath = SP.ExePath;
    else if (SP.VarnikzentralModus)
        SP.Schulpath = Unterordner(SP.Schulpath, QStringLiteral("QZ4"));
    else
        SP.Schulpath = MitTrennzeichen(SP.Schulpath);

    SP.HelpPath = Unterordner(SP.Schulpath, QStringLiteral("hilfe"));
    SP.IniPath = Unterordner(SP.Schulpath, QStringLiteral("ini"));
    SP.ArchivPath = Unterordner(SP.Schulpath, QStringLiteral("archiv"));
    SP.TempPath = Unterordner(SP.Schulpath, QStringLiteral("temp"));
    SP.DatPath = Unterordner(SP.Schulpath, QStringLiteral("dat"));
    SP.ReportsPath = Unterordner(SP.Schulpath, QStringLiteral("reports"));

    if (SP.VarnikzentralModus) {
        const QString programmordner = VarnikProgrammordner(SP, Einstellungen);
        SP.VorlagenPath = Unterordner(programmordner, QStringLiteral("vorlagen"));
        // Needs ReportsPath from above, as the central report templates are copied there.
        pruefeZentraleVorlagen(SP.VorlagenPath, SP.ReportsPath);

        // Replaces the help folder derived from the school folder.
        SP.HelpPath = Unterordner(Unterordner(programmordner, QStringLiteral("Hilfe")), QStringLiteral("Module"));
        if (!QFileInfo::exists(SP.HelpPath + QLatin1String("QZ4.chm")))
            ZeigeMeldung(QStringLiteral("QZ4 - Varnikzentral"), QStringLiteral("Hilfedatei nicht gefunden"),
                         QStringLiteral("Kopieren Sie die Datei 'QZ4.chm' nach '") + MeldungsDaten(SP.HelpPath) +
                             QLatin1Char('\''),
                         miFehler, MeldungsButton::OK);
    } else {
        SP.VorlagenPath = Unterordner(SP.Schulpath, QStringLiteral("Vorlagen"));
    }

    // A school folder without help pages of its own shows the shipped ones.
    SP.HelpPath = HilfeOrdnerMitSeiten(SP.HelpPath, SP.ProgrammDatenPath);
    // The mark stands for the final data root, so it is resolved only after Schulpath is settled.
    SP.StartDatei = LoeseDVMarkeAuf(SP.StartDatei, SP.Schulpath);
}

void SetzeProgrammPfade(tModulStartParameter& SP)
{
    const QSettings einstellungen;
    SetzeProgrammPfade(SP, einstellungen);
}

bool ErzeugeProgrammOrdner(const tModulStartParameter& SP)
{
    QStringList ordner = {SP.Schulpath, SP.HelpPath, SP.IniPath,    SP.ArchivPath,
                          SP.TempPath,  SP.DatPath,  SP.ReportsPath};
    // In central mode the templates lie in the host's program folder; a missing one is reported
    // earlier, not created.
    if (!SP.VarnikzentralModus)
        ordner.append(SP.VorlagenPath);
    bool alleDa = true;
    for (const QString& o : std::as_const(ordner)) {
        // Empty paths are skipped, and a failure does not end the loop, so the remaining folders
        // are still created.
        if (!o.isEmpty() && !QFileInfo(o).isDir() && !QDir().mkpath(o))
            alleDa = false;
    }
    return alleDa;
}
