/*
 * Checks a report template and prints the letters of a batch run with it. Both entry points load
 * the template through the same helper, so a template with errors stops the run before a letter is
 * made. The letters then go either into one collective PDF or, student by student, into the
 * document folders. Errors and closing counts are written to standard error, and the outcome is
 * returned as a BatchStatus.
 */
#include "cli/BatchBriefe.h"

#include "app/files/AtomaresSpeichern.h"
#include "cli/Batchlauf.h"
#include "printing/DokuLauf.h"
#include "printing/ReportErzeugung.h"
#include "printing/ReportVorlage.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

bool ladeVorlage(const QString& Datei, tReportVorlage& Vorlage)
{
    QString fehler;
    if (!Vorlage.Lade(Datei, fehler)) {
        QTextStream(stderr) << "qz4-prognose: Reportdatei " << Datei << ": " << fehler << Qt::endl;
        return false;
    }
    // A template that loads can still contain errors, so it is tested separately and its errors
    // are listed together.
    const QList<tVorlagenFehler> f = Vorlage.Pruefe();
    if (!f.isEmpty()) {
        QTextStream(stderr) << "qz4-prognose: Reportdatei " << Datei << " enthält Fehler:" << Qt::endl
                            << VorlagenFehlerText(f) << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int PruefeBatchVorlage(const QString& Datei)
{
    tReportVorlage vorlage;
    if (!ladeVorlage(Datei, vorlage))
        return BatchStatus::EingabeNichtLesbar;
    QTextStream(stderr) << "qz4-prognose: Reportdatei " << Datei << " ist fehlerfrei." << Qt::endl;
    return BatchStatus::Erfolg;
}

int SchreibeBatchBriefe(const tBatchOptionen& O, const QList<tPrognoseDaten>& Schueler, tReportHostDienste& Host,
                        int Schuljahr, int Abschnitt, const tDokumentenAblage* Ablage)
{
    tReportVorlage vorlage;
    if (!ladeVorlage(O.Vorlage, vorlage))
        return BatchStatus::EingabeNichtLesbar;
    tReportAuftrag auftrag;
    auftrag.Schuljahr = Schuljahr;
    auftrag.Abschnitt = Abschnitt;
    auftrag.NurFaecherMitNoten = true;
    tReportErzeugung erzeugung(vorlage, auftrag, Host);
    QTextStream fehler(stderr);
    if (!O.PdfDatei.isEmpty()) {
        QByteArray pdf;
        QString text;
        // The whole PDF is built in memory before the target is touched, so a failure while
        // generating leaves an existing file as it was.
        if (!erzeugung.Sammeldokument(Schueler, pdf, text)) {
            fehler << "qz4-prognose: " << text << Qt::endl;
            return BatchStatus::AusgabeFehler;
        }
        if (const tDateiErgebnis e = SchreibeAtomar(O.PdfDatei, pdf); !e) {
            fehler << "qz4-prognose: " << O.PdfDatei << " kann nicht geschrieben werden: " << e.Grund << Qt::endl;
            return BatchStatus::AusgabeFehler;
        }
        fehler << "qz4-prognose: " << Schueler.size() << " Schüler in " << O.PdfDatei << " gedruckt" << Qt::endl;
        return BatchStatus::Erfolg;
    }
    // Without a PdfDatei the caller must pass a non-null Ablage, since it is dereferenced here.
    const tDokuErgebnis e = SpeichereDokumente(erzeugung, *Ablage, Host, Schueler, QFileInfo(O.Vorlage).fileName(),
                                               O.Ueberschreiben ? tUeberschreiben::Ja : tUeberschreiben::Nein);
    if (!e.Fehler.isEmpty()) {
        fehler << "qz4-prognose: " << e.Fehler << Qt::endl;
        return BatchStatus::AusgabeFehler;
    }
    fehler << "qz4-prognose: Dokumente: " << e.Geschrieben.size() << " geschrieben, " << e.Vorhanden
           << " vorhanden und behalten, " << e.Unsicher.size()
           << " übersprungen (außerhalb des Dokumentenverzeichnisses), " << e.Fehlgeschlagen.size() << " fehlgeschlagen"
           << Qt::endl;
    if (!e.Unsicher.isEmpty())
        fehler << "qz4-prognose: übersprungen: " << e.Unsicher.join(QStringLiteral("; ")) << Qt::endl;
    if (!e.Fehlgeschlagen.isEmpty())
        fehler << "qz4-prognose: nicht geschrieben: " << e.Fehlgeschlagen.join(QStringLiteral("; ")) << Qt::endl;
    // Documents that were kept and students that were skipped do not make the run fail. With 20
    // written, 3 skipped and 0 failed the status is Erfolg; a single failed document turns it into
    // AusgabeFehler, although the other 20 remain written.
    return e.Fehlgeschlagen.isEmpty() ? BatchStatus::Erfolg : BatchStatus::AusgabeFehler;
}
