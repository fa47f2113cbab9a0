/*
 * Exports a grid to a file or the clipboard, after settling format and file name. ExportiereGrid
 * merges the caller's wishes into the export remembered for the run, lets the format chooser fill
 * in what is missing, then copies the cells or hands over to exportiereInDatei. That function
 * checks the target, asks before replacing a file, has the document built in memory and only then
 * writes it. The remembered export is shared state: the choices of one call are the defaults of
 * the next.
 */
#include "export/GridExport.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/DateiSperre.h"
#include "app/files/Dateiname.h"
#include "app/messages/Meldung.h"
#include "export/CsvExport.h"
#include "export/DocxExport.h"
#include "export/ExportTabelle.h"
#include "export/HtmlExport.h"
#include "export/PdfExport.h"
#include "export/RtfExport.h"
#include "export/XlsxExport.h"
#include "export/ZwischenablageExport.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitel = QStringLiteral("Datenexport");

// Hands out all rows of a paged table for as long as the export runs.
class tExportKlammer
{
public:
    // The destructor makes the closing call on every way out of the scope, early returns included.
    // Copying is ruled out because a second object would call ExportEndet() twice for one
    // ExportBeginnt().
    explicit tExportKlammer(tExportTabelle& Tabelle) : m_tabelle(Tabelle) { m_tabelle.ExportBeginnt(); }
    ~tExportKlammer() { m_tabelle.ExportEndet(); }
    tExportKlammer(const tExportKlammer&) = delete;
    tExportKlammer& operator=(const tExportKlammer&) = delete;

private:
    tExportTabelle& m_tabelle;
};

// Builds the document in memory only; Pfad merely supplies a title here. Fehler is set for the
// formats whose builder can fail, and stays as it was when the format is not a file format.
bool erzeuge(const tExportTabelle& Tabelle, QChar Format, const QString& Pfad, const tExportEinstellungen& E,
             QByteArray& Daten, QString& Fehler)
{
    tDokumentEigenschaften eigenschaften;
    eigenschaften.Autor = E.Institution;
    switch (Format.unicode()) {
    case ExportFormat::Csv.unicode():
        Daten = ErzeugeCsv(Tabelle);
        return true;
    case ExportFormat::Html.unicode():
        // The page title is the file name without its last extension: "/tmp/liste.alt.html" gives
        // "liste.alt".
        Daten = ErzeugeHtml(Tabelle, QFileInfo(Pfad).completeBaseName());
        return true;
    case ExportFormat::Rtf.unicode():
        Daten = ErzeugeRtf(Tabelle);
        return true;
    case ExportFormat::Excel.unicode():
        if (ErzeugeXlsx(Tabelle, eigenschaften, Daten))
            return true;
        Fehler = QStringLiteral("Excel-Arbeitsmappe konnte nicht erstellt werden");
        return false;
    case ExportFormat::Word.unicode():
        if (ErzeugeDocx(Tabelle, eigenschaften, Daten))
            return true;
        Fehler = QStringLiteral("Word-Dokument konnte nicht erstellt werden");
        return false;
    case ExportFormat::Pdf.unicode():
        // Only PDF gets a title; for Word and Excel the field stays empty and just the author is
        // passed on.
        eigenschaften.Titel = QStringLiteral("Standard PDF-Export: ") + Pfad;
        if (ErzeugePdf(Tabelle, eigenschaften, Daten))
            return true;
        Fehler = QStringLiteral("PDF-Dokument konnte nicht erstellt werden");
        return false;
    default:
        return false;
    }
}

// Fehler is overwritten on success too, so it means something only when the result is false.
bool speichere(const QString& Pfad, const QByteArray& Daten, QString& Fehler)
{
    const tDateiErgebnis geschrieben = SchreibeAtomar(Pfad, Daten);
    Fehler = geschrieben.Grund;
    return bool(geschrieben);
}

bool exportiereInDatei(tExportTabelle& Grid, QChar Format, const QString& Dateiname, const tExportEinstellungen& E)
{
    if (Dateiname.trimmed().isEmpty())
        return false;
    // Opened before the checks, so the paged table also gets its closing call when the target is
    // refused or the user declines to overwrite.
    tExportKlammer klammer(Grid);
    // From here on only the completed path counts: the checks, the question and the messages must
    // concern the file that is really written.
    const QString pfad = MitStandardEndung(Dateiname, Format);
    if (const tDateiErgebnis frei = PruefeDateiFrei(pfad); !frei) {
        ZeigeMeldung(frei.Titel, frei.Anweisung, frei.Inhalt, miFehler, MeldungsButton::OK);
        return false;
    }
    const QFileInfo info(pfad);
    // Nothing written must not look like a written file.
    if (!info.dir().exists() || !IstGueltigerDateiname(info.fileName())) {
        ZeigeMeldung(kTitel, QStringLiteral("Daten konnten nicht gespeichert werden"),
                     MeldungsDaten(pfad) + QLatin1Char('\r') +
                         (info.dir().exists() ? QStringLiteral("Der Dateiname ist ungültig.")
                                              : QStringLiteral("Der Ordner existiert nicht.")),
                     miFehler, MeldungsButton::OK);
        return false;
    }
    // Every format asks before it replaces a file.
    if (info.isFile() &&
        ZeigeKurzMeldung(QStringLiteral("Exportdatei '%1' bereits vorhanden - Überschreiben?").arg(pfad), miFrage,
                         MeldungsButton::Ja | MeldungsButton::Nein) != MeldungsErgebnis::Ja)
        return false;

    QByteArray daten;
    QString fehler;
    // The short circuit keeps a failed build from reaching the disk, so an existing file keeps its
    // content. Whichever step failed has left its reason in fehler.
    if (!erzeuge(Grid, Format, pfad, E, daten, fehler) || !speichere(pfad, daten, fehler)) {
        ZeigeMeldung(kTitel, QStringLiteral("Daten konnten nicht gespeichert werden"),
                     MeldungsDaten(pfad) + QLatin1Char('\r') + MeldungsDaten(fehler), miFehler, MeldungsButton::OK);
        return false;
    }
    // Remembers the path with its extension, and only after the file was written.
    LetztesExportFormat().FileName = pfad;
    ZeigeMeldung(kTitel, QStringLiteral("Daten wurden gespeichert"), MeldungsDaten(pfad), miInformation,
                 MeldungsButton::OK);
    return true;
}

} // namespace

bool ExportiereGrid(tExportTabelle& Grid, QChar Format, const QString& Dateiname,
                    const tExportEinstellungen& Einstellungen)
{
    // A reference to the remembered export: the assignments below outlast this call, even if the
    // export is cancelled or fails later.
    tExportFormat& letztes = LetztesExportFormat();
    const QChar format = Format.toUpper();
    if (format != ExportFormat::Beibehalten)
        letztes.Format = format;
    if (!Dateiname.isEmpty())
        letztes.FileName = Dateiname;

    // Only a caller that asked for the clipboard skips the chooser: the
    // remembered format alone must not keep the user from choosing a file.
    const bool zwischenablageVerlangt =
        format == ExportFormat::Zwischenablage || format == ExportFormat::ZwischenablageHtml;
    if (Dateiname.isEmpty() && !zwischenablageVerlangt) {
        // The chooser works on a copy, so cancelling it does not store "~" as the remembered
        // format or lose the remembered file.
        tExportFormat wahl = letztes;
        WaehleExportFormat(wahl);
        if (wahl.Format == ExportFormat::Abgebrochen || !ExportFormatInfo(wahl.Format))
            return false;
        letztes = wahl;
    }

    // Tests the remembered format, not the parameter, because the clipboard may also have been
    // picked in the chooser.
    if (letztes.Format == ExportFormat::Zwischenablage || letztes.Format == ExportFormat::ZwischenablageHtml) {
        tExportKlammer klammer(Grid);
        KopiereInZwischenablage(Grid, letztes.Format == ExportFormat::ZwischenablageHtml);
        ZeigeKurzMeldung(QStringLiteral("Daten wurden in die Zwischenablage kopiert"), miInformation,
                         MeldungsButton::OK);
        return true;
    }
    // With a file name given, the format has not passed through the chooser's check, so it is
    // tested here before a file is touched.
    if (!IstDateiFormat(letztes.Format))
        return false;
    return exportiereInDatei(Grid, letztes.Format, letztes.FileName, Einstellungen);
}
