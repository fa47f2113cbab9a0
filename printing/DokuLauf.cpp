/*
 * Saves one PDF per selected student in three passes: work out the targets and ask about existing
 * files, render all documents in one call, then create folders and write. Because nothing is
 * written before the last pass, cancelling or a failed rendering leaves the existing documents as
 * they were. The lists zuSchreiben, schluessel and ziele grow together and share their index with
 * the rendered PDFs. The outcome is gathered in a tDokuErgebnis, from which ZeigeDokuAbschluss()
 * makes a single message.
 */
#include "printing/DokuLauf.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/messages/Meldung.h"

#include <QFileInfo>

namespace {

const QString kTitel = QStringLiteral("pdf-Datei in Dokumentenverzeichnis speichern");

// The values are the positions of the button texts in frage(), so both have to change together;
// aJa and aJaAlle are also the limits of the range check there.
enum tAntwort { aJa, aNein, aAbbrechen, aNeinAlle, aJaAlle };

tAntwort frage(const tPrognoseDaten& P)
{
    const int r = ZeigeAuswahl(
        kTitel, QString(),
        P.Nachname + QStringLiteral(", ") + P.Vorname + QStringLiteral(":") + QStringLiteral("\n\n") +
            QStringLiteral("Dokument existiert bereits im Dokumentenverzeichnis des Schülers / der Schülerin!") +
            QStringLiteral("\n\n") + QStringLiteral("Dokument überschreiben?"),
        MeldungsErgebnis::ErsteAuswahl + aNein, 0,
        QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen"),
                    QStringLiteral("Nein, alle"), QStringLiteral("Ja, alle")},
        miFrage);
    // Turns the result back into a position: ErsteAuswahl + 3 is aNeinAlle. A result outside the
    // five choices counts as cancelling, so it never overwrites a file.
    const int a = r - MeldungsErgebnis::ErsteAuswahl;
    return a >= aJa && a <= aJaAlle ? tAntwort(a) : aAbbrechen;
}

} // namespace

tDokuErgebnis SpeichereDokumente(tReportErzeugung& Erzeugung, const tDokumentenAblage& Ablage, tReportHostDienste& Host,
                                 const QList<tPrognoseDaten>& Auswahl, const QString& Vorlage,
                                 tUeberschreiben Ueberschreiben)
{
    tDokuErgebnis E;
    QString wurzel;
    if (!LokaleAblageWurzel(Ablage, wurzel, E.Fehler))
        return E;
    QList<tPrognoseDaten> zuSchreiben;
    QList<int> schluessel;
    QList<tDokumentZiel> ziele;
    // Starts with the caller's choice and is changed by an answer for all, which then holds for
    // the remaining students of this run.
    tUeberschreiben alle = Ueberschreiben;
    for (qsizetype i = 0; i < Auswahl.size(); ++i) {
        const tPrognoseDaten& P = Auswahl.at(i);
        // A negative number has no host record to look up; the target is then worked out with a
        // null student.
        const std::optional<tVarnikSchueler> s =
            P.VarnikSchuelerIDx >= 0 ? Host.Schueler(P.VarnikSchuelerIDx) : std::nullopt;
        const tDokumentZiel ziel = DokumentZiel(Ablage, wurzel, s ? &*s : nullptr, P, Vorlage);
        const QString name = P.Nachname + QStringLiteral(", ") + P.Vorname;
        if (ziel.Unsicher) {
            E.Unsicher << name;
            continue;
        }
        // An empty path means no document for this student, who then appears in none of the result
        // lists.
        if (ziel.Pfad.isEmpty())
            continue;
        if (QFileInfo::exists(ziel.Pfad)) {
            tAntwort a = alle == tUeberschreiben::Ja ? aJa : alle == tUeberschreiben::Nein ? aNein : frage(P);
            if (a == aAbbrechen) {
                // Also drops the students already accepted, as none of their files has been
                // written yet.
                E.Abgebrochen = true;
                return E;
            }
            // An answer for all covers the current document too: after aJaAlle it goes on to the
            // lists below, after aNeinAlle it is counted as kept.
            if (a == aJaAlle)
                alle = tUeberschreiben::Ja;
            if (a == aNeinAlle)
                alle = tUeberschreiben::Nein;
            if (a == aNein || a == aNeinAlle) {
                ++E.Vorhanden;
                continue;
            }
        }
        zuSchreiben << P;
        // The key is the 1-based position in Auswahl, not in zuSchreiben: if the first of three
        // students is skipped, the keys are 2 and 3.
        schluessel << int(i) + 1;
        ziele << ziel;
    }
    QList<QByteArray> pdfs;
    // With nothing left to write the rendering is not started at all, and the run ends without an
    // error.
    if (!zuSchreiben.isEmpty() && !Erzeugung.Einzeldokumente(zuSchreiben, schluessel, pdfs, E.Fehler))
        return E;
    for (qsizetype i = 0; i < zuSchreiben.size(); ++i) {
        const QString name = zuSchreiben.at(i).Nachname + QStringLiteral(", ") + zuSchreiben.at(i).Vorname;
        if (!LegeZielordnerAn(ziele.at(i), wurzel)) {
            E.Unsicher << name;
            continue;
        }
        // A failed write is only noted by name; the remaining students still get their files.
        if (SchreibeAtomar(ziele.at(i).Pfad, pdfs.at(i)))
            E.Geschrieben << name;
        else
            E.Fehlgeschlagen << name;
    }
    return E;
}

void ZeigeDokuAbschluss(const tDokuErgebnis& E)
{
    if (E.Abgebrochen)
        return;
    if (!E.Fehler.isEmpty()) {
        ZeigeMeldung(kTitel, QStringLiteral("Es konnten keine pdf-Dateien gespeichert werden."),
                     MeldungsDaten(E.Fehler), miFehler, MeldungsButton::OK);
        return;
    }
    // Each part begins with a blank line so that it can follow the list of names; where it stands
    // alone it is trimmed. If it stays empty, the message is shown as information, otherwise as a
    // warning.
    QString nachtrag;
    if (!E.Unsicher.isEmpty())
        nachtrag += QStringLiteral("\n\nÜbersprungen, weil das Ziel außerhalb des Dokumentenverzeichnisses läge: ") +
                    E.Unsicher.join(QStringLiteral("; "));
    if (!E.Fehlgeschlagen.isEmpty())
        nachtrag +=
            QStringLiteral("\n\nNicht gespeichert (Schreibfehler): ") + E.Fehlgeschlagen.join(QStringLiteral("; "));
    const qsizetype n = E.Geschrieben.size();
    if (n == 0) {
        ZeigeMeldung(QString(),
                     QStringLiteral("Es wurde KEINE pdf-Datei in das Dokumentenverzeichnisse eines Schülers / "
                                    "einer Schülerin gespeichert."),
                     MeldungsDaten(nachtrag.trimmed()), nachtrag.isEmpty() ? miInformation : miWarnung,
                     MeldungsButton::OK);
        return;
    }
    const QString anweisung =
        n == 1 ? QStringLiteral("Es wurde insgesamt eine pdf-Datei in das Dokumentenverzeichnis eines Schülers / "
                                "einer Schülerinnen gespeichert.")
               : QStringLiteral("Es wurden insgesamt ") + QString::number(n) +
                     QStringLiteral(" pdf-Dateien in das Dokumentenverzeichnisse der Schüler / der Schülerinnen "
                                    "gespeichert.");
    ZeigeMeldung(kTitel, anweisung, MeldungsDaten(E.Geschrieben.join(QStringLiteral("; ")) + nachtrag),
                 nachtrag.isEmpty() ? miInformation : miWarnung, MeldungsButton::OK);
}
