/*
 * Reads an .xls workbook into a text table by running a helper process and interpreting what it
 * prints. LiesXls() collects the output under a time and a size limit, has LiesAntwort() parse it,
 * and builds the table from the cells, with numbers and dates turned into text on this side. Each
 * stage runs only if the one before left no error text. Built without QZ4_MIT_FREEXL, the reader
 * just returns an error that suggests other formats.
 */
#include "app/files/XlsLeser.h"

#include "app/files/DateiErgebnis.h"
#include "app/files/TabellenkalkulationLeser.h"

#ifdef QZ4_MIT_FREEXL
#include "app/files/ExcelZahlenformat.h"
#include "app/files/XlsProtokoll.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#endif

// The default is constructed before the holder that is given it, and so is destroyed after it.
tAustauschbar<const tXlsHilfsprogramm>& XlsHilfsprogramm()
{
    static const tXlsHilfsprogramm standard;
    static tAustauschbar<const tXlsHilfsprogramm> anbindung(standard);
    return anbindung;
}

#ifdef QZ4_MIT_FREEXL
namespace {

using namespace XlsProtokoll;

// The helper's whole answer for the largest sheet of text a school keeps is a
// few megabytes; a malformed file may make it print without end.
constexpr qsizetype GroessteAusgabe = 128 * 1024 * 1024;
// Well below the 65,536 x 256 = 16,777,216 cells the format allows, so a densely filled sheet can
// be refused although it is valid.
constexpr qsizetype GroessteZellenzahl = 2000000;

const QString KeineXls = QStringLiteral("Die Datei ist keine gültige MS-Excel-Datei (*.xls).");

// A program set in XlsHilfsprogramm() wins over the search. The last path is returned without a
// check, so a helper missing there only shows when the process fails to start.
QString Programm()
{
    const QString eingesetzt = XlsHilfsprogramm()->Programm;
    if (!eingesetzt.isEmpty())
        return eingesetzt;
    // applicationDirPath() needs an application object; without one only the built-in path is
    // left.
    if (QCoreApplication::instance()) {
        const QDir programmordner(QCoreApplication::applicationDirPath());
        // Beside the program, or where the package puts its helpers (/usr/lib/qz4 for /usr/bin).
        for (const QString& daneben :
             {programmordner.filePath(QStringLiteral("qz4-xls")),
              QDir::cleanPath(programmordner.filePath(QStringLiteral("../lib/qz4/qz4-xls")))}) {
            if (QFileInfo(daneben).isExecutable())
                return daneben;
        }
    }
    return QStringLiteral(QZ4_XLS_HILFSPROGRAMM);
}

// Dates change from "2024-03-05" to "05.03.2024"; a time stamp "2024-03-05 14:07:30" becomes
// "05.03.2024 14:07", without its seconds. A date that does not parse gives an empty string, and
// Tabelle() then leaves the cell out.
QString Zellwert(const tZelle& Zelle)
{
    switch (Zelle.Art) {
    case tArt::Zahl:
        return ExcelZahlAlsText(Zelle.Wert.toDouble(), QString());
    case tArt::Datum:
        return QDate::fromString(Zelle.Wert, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd.MM.yyyy"));
    case tArt::Zeitstempel:
        return QDateTime::fromString(Zelle.Wert, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case tArt::Text:
        break;
    }
    return Zelle.Wert;
}

// Needs the cells in ascending order of row and column. Gaps within a row are filled with empty
// fields, but rows without text are dropped: "A" at (0,0), "B" at (0,2) and "C" at (3,1) give the
// two rows "A", "", "B" and "", "C".
tTextTabelle Tabelle(const QList<tZelle>& Zellen)
{
    tTextTabelle tabelle;
    // A signed 64-bit value, so that -1 differs from every unsigned row number and the first cell
    // opens a row.
    qint64 letzteZeile = -1;
    for (const tZelle& zelle : Zellen) {
        const QString text = Zellwert(zelle);
        if (text.isEmpty())
            continue;
        if (zelle.Zeile != letzteZeile)
            tabelle.Zeilen.append(QStringList());
        QStringList& felder = tabelle.Zeilen.last();
        while (felder.size() < qsizetype(zelle.Spalte))
            felder.append(QString());
        felder.append(text);
        letzteZeile = zelle.Zeile;
    }
    return tabelle;
}

QString FehlerText(tFehler Fehler, const QString& Pfad)
{
    switch (Fehler) {
    case tFehler::NichtGefunden:
        return DateiNichtZuOeffnen(Pfad);
    case tFehler::Kennwort:
        return QStringLiteral("Die MS-Excel-Datei ist mit einem Kennwort geschützt und kann nicht gelesen werden.");
    case tFehler::KeinTabellenblatt:
        return TabellenkalkulationFehler::KeinTabellenblatt;
    case tFehler::KeineXls:
    case tFehler::Keiner:
        break;
    }
    return KeineXls;
}

// Runs the helper on Pfad and collects what it prints; Fehler gets a German
// text when it could not be started, ran too long, printed too much or did
// not end normally.
QByteArray AusgabeDesHilfsprogramms(const QString& Pfad, QString& Fehler)
{
    const tXlsHilfsprogramm& hilfsprogramm = XlsHilfsprogramm().Aktuell();
    QProcess prozess;
    prozess.setProgram(Programm());
    prozess.setArguments({Pfad});
    prozess.setStandardInputFile(QProcess::nullDevice());
    prozess.setStandardErrorFile(QProcess::nullDevice());
    prozess.start(QIODevice::ReadOnly);
    if (!prozess.waitForStarted()) {
        Fehler = QStringLiteral("Das Hilfsprogramm zum Lesen von MS-Excel-Dateien (*.xls) lässt sich nicht "
                                "starten:\r%1")
                     .arg(prozess.program());
        return {};
    }
    // Started only now, so the wait for the process to start does not count towards the time
    // limit.
    QElapsedTimer uhr;
    uhr.start();
    QByteArray ausgabe;
    while (prozess.state() != QProcess::NotRunning) {
        const qint64 rest = hilfsprogramm.ZeitgrenzeMs - uhr.elapsed();
        if (rest <= 0) {
            prozess.kill();
            // kill() does not wait for the end; the process should be gone before the QProcess is
            // destroyed.
            prozess.waitForFinished();
            // Rounded up to whole seconds: 15000 ms gives 15, 500 ms gives 1 and not 0.
            const int sekunden = (hilfsprogramm.ZeitgrenzeMs + 999) / 1000;
            Fehler = QStringLiteral("Die MS-Excel-Datei (*.xls) ist zu groß oder beschädigt: Sie ließ sich nicht "
                                    "in %1 lesen.")
                         .arg(sekunden == 1 ? QStringLiteral("einer Sekunde")
                                            : QStringLiteral("%1 Sekunden").arg(QLocale().toString(sekunden)));
            return {};
        }
        // Returns on new output, at the end of the process or after the remaining time; the loop
        // condition and the check of rest sort out which it was.
        prozess.waitForReadyRead(int(rest));
        ausgabe += prozess.readAllStandardOutput();
        if (ausgabe.size() > GroessteAusgabe) {
            prozess.kill();
            prozess.waitForFinished();
            Fehler = QStringLiteral("Die MS-Excel-Datei (*.xls) ist zu groß: Ihr erstes Tabellenblatt enthält mehr "
                                    "als 128 MB Text.");
            return {};
        }
    }
    // Picks up what was still buffered when the process ended.
    ausgabe += prozess.readAllStandardOutput();
    // The helper exits with 0 even when it reports an error in its output, so another code or a
    // crash means that the output cannot be relied on.
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        Fehler = QStringLiteral("Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen.");
        return {};
    }
    return ausgabe;
}

} // namespace
#endif

// Settled when the program is built; it does not check that the helper is installed.
bool XlsLesbar()
{
#ifdef QZ4_MIT_FREEXL
    return true;
#else
    return false;
#endif
}

tTabellenkalkulationErgebnis LiesXls(const QString& Pfad)
{
    tTabellenkalkulationErgebnis ergebnis;
#ifndef QZ4_MIT_FREEXL
    ergebnis.Fehler = QStringLiteral("MS-Excel-Dateien im alten Format (*.xls) können mit dieser Installation nicht "
                                     "gelesen werden, weil die Bibliothek FreeXL fehlt.\rSpeichern Sie die Datei im "
                                     "Tabellenprogramm als *.xlsx oder *.csv und importieren Sie diese.");
    Q_UNUSED(Pfad);
    return ergebnis;
#else
    if (!QFileInfo(Pfad).isFile()) {
        ergebnis.Fehler = FehlerText(tFehler::NichtGefunden, Pfad);
        return ergebnis;
    }
    const QByteArray ausgabe = AusgabeDesHilfsprogramms(Pfad, ergebnis.Fehler);
    if (!ergebnis.Fehler.isEmpty())
        return ergebnis;
    // One line per cell plus the header and the end line: 2,000,002 line breaks still pass.
    // Counting first spares LiesAntwort() from building a cell for each line of an oversized
    // answer.
    if (ausgabe.count('\n') > GroessteZellenzahl + 2) {
        ergebnis.Fehler = QStringLiteral("Die MS-Excel-Datei (*.xls) ist zu groß: Das erste Tabellenblatt hat mehr "
                                         "als %1 Zellen.")
                              .arg(QLocale().toString(GroessteZellenzahl));
        return ergebnis;
    }
    const tAntwort antwort = LiesAntwort(ausgabe);
    if (!antwort.Vollstaendig) {
        ergebnis.Fehler = QStringLiteral("Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei lieferte "
                                         "keine gültigen Zellen.");
        return ergebnis;
    }
    if (antwort.Fehler != tFehler::Keiner) {
        ergebnis.Fehler = FehlerText(antwort.Fehler, Pfad);
        return ergebnis;
    }
    ergebnis.Tabelle = Tabelle(antwort.Zellen);
    // Also reached when there were cells but none of them gave any text.
    if (ergebnis.Tabelle.IstLeer())
        ergebnis.Fehler = TabellenkalkulationFehler::LeeresTabellenblatt;
    return ergebnis;
#endif
}
