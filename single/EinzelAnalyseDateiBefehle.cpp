/*
 * Connects the single analysis with files: it saves and loads the ".pea" file, opens one given at
 * program start and exports the forecast as JSON. Saving collects the shown version's result from
 * FErgebnisse and writes it in one go. Loading goes the other way, through DateiLesen, which
 * replaces the kept results, refreshes the panels and then brings the grades into the calculator
 * FPB. The start file and the menu command share this path and differ only in where the file name
 * comes from.
 */
#include "single/EinzelAnalyse.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/DateiSperre.h"
#include "app/files/Dateiname.h"
#include "app/files/TextDatei.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/messages/TextEingabe.h"
#include "app/messages/Zwischenablage.h"
#include "app/start/ModulStartParameter.h"
#include "classview/KlassenTabelle.h"
#include "engine/PrognoseJSON.h"
#include "single/EinzelAnalyseDatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The single-analysis file, the start file and the JSON export.

namespace {

tDateiDialog PeaDialog(const QString& Pfad)
{
    return {QString(), Pfad, {QStringLiteral("Einzelanalyse-Dateien (*.pea)")}, QStringLiteral("pea")};
}

} // namespace

void tEinzelAnalyse::StartdateiLesen()
{
    // No start file, or one with another extension, is passed over silently; only a ".pea" path
    // that names no existing file brings up a message.
    const QString Pfad = ModulStartParameter().StartDatei;
    if (Pfad.isEmpty() || !IstEinzelAnalyseDatei(Pfad))
        return;
    if (QFileInfo(Pfad).isFile()) {
        Action_EinzelAnalyseEinlesen(Pfad);
        return;
    }
    ZeigeMeldung(QStringLiteral("Notendatei öffnen"), QStringLiteral("QZ4-Notendatei (Einzelanalyse) nicht gefunden!"),
                 MeldungsDaten(Pfad) + QStringLiteral(" nicht gefunden"), miInformation, MeldungsButton::OK);
}

bool tEinzelAnalyse::Action_EinzelAnalyseSpeichern()
{
    const QString Vorschlag =
        QStringLiteral("Einzelanalyse_") + FErgebnisse.Nachname + u'_' + FErgebnisse.Vorname + QStringLiteral(".pea");
    const QString Pfad = DateiAuswahl()->Speichern(
        PeaDialog(QDir(ModulStartParameter().DatPath).filePath(SichererDateiname(Vorschlag))));
    if (Pfad.isEmpty())
        return false;
    // The dialog's answer is checked again, since a typed path can name a folder that doesn't
    // exist or hold characters not allowed in a file name.
    const QFileInfo Info(Pfad);
    if (!Info.dir().exists() || !IstGueltigerDateiname(Info.fileName()))
        return false;

    QString Antwort = FErgebnisse.Nachname;
    if (!FErgebnisse.Vorname.isEmpty())
        Antwort += QStringLiteral(", ") + FErgebnisse.Vorname;
    if (!TextEingabe(Antwort, QStringLiteral("Einzelanalyse speichern"), QStringLiteral("Nachname, Vorname:")))
        return false;
    // The first comma separates the names: "A, B" gives "A" and "B". Without a comma both names
    // stay as they were.
    if (const qsizetype Komma = Antwort.indexOf(u','); Komma >= 0) {
        FErgebnisse.Nachname = Antwort.left(Komma).trimmed();
        FErgebnisse.Vorname = Antwort.mid(Komma + 1).trimmed();
    }

    if (IstDateiInBenutzung(Pfad)) {
        const tDateiErgebnis Frei = PruefeDateiFrei(Pfad);
        ZeigeMeldung(QStringLiteral("Datei öffnen"), Frei.Anweisung, MeldungsDaten(Frei.Inhalt), miFehler,
                     MeldungsButton::OK);
        return false;
    }
    // The file has room for one result, so only that of the shown version goes into it, along with
    // the number of that version.
    const TPrognoseKLWErgebnis& E = FErgebnisse.KLWErgebnisse[FVersion];
    tEinzelAnalyseDatei D;
    D.Nachname = FErgebnisse.Nachname;
    D.Vorname = FErgebnisse.Vorname;
    D.KLWID = FVersion;
    D.Leistungsdaten = FErgebnisse.sFaecherLeistung;
    D.Prognose = E.Prognose;
    D.Doku = E.PrognoseErgebnis;
    D.Kommentar = FKommentar;
    if (!SchreibeAtomar(Pfad, EinzelAnalyseDateiInhalt(D))) {
        ZeigeKurzMeldung(DateiNichtZuOeffnen(Pfad), miFehler, MeldungsButton::OK);
        return false;
    }
    // Only the grid's flag is cleared. The Modified flags stay set, because they stand for changes
    // not yet saved into the class row.
    FGitterVeraendert = false;
    return true;
}

bool tEinzelAnalyse::Action_EinzelAnalyseEinlesen(const QString& Startdatei)
{
    // A given path skips the dialog; an empty one asks the user.
    QString Pfad = Startdatei;
    if (Pfad.isEmpty()) {
        Pfad = DateiAuswahl()->Oeffnen(PeaDialog(ModulStartParameter().DatPath));
        if (!Pfad.isEmpty() && !QFileInfo(Pfad).isFile())
            Pfad.clear();
    }
    if (Pfad.isEmpty() || !IstEinzelAnalyseDatei(Pfad))
        return false;
    // The return value tells that a suitable file was named, not that reading it worked;
    // DateiLesen shows its own message on failure.
    DateiLesen(Pfad);
    return true;
}

void tEinzelAnalyse::DateiLesen(const QString& Pfad)
{
    QStringList Zeilen;
    if (const tDateiErgebnis Gelesen = LiesTextDatei(Pfad, Zeilen, true); !Gelesen) {
        // What is shown stays as it was.
        ZeigeKurzMeldung(Gelesen.Anweisung, miFehler, MeldungsButton::OK);
        return;
    }
    const tEinzelAnalyseDatei D = LiesEinzelAnalyseZeilen(Zeilen, FVersion);
    ErgebnisseLeeren();
    FErgebnisse.Nachname = D.Nachname;
    FErgebnisse.Vorname = D.Vorname;
    FErgebnisse.sFaecherLeistung = D.Leistungsdaten;
    const int v = D.KLWID;
    FErgebnisse.KLWErgebnisse[v].Prognose = D.Prognose;
    FErgebnisse.KLWErgebnisse[v].PrognoseErgebnis = D.Doku;
    FKommentar = D.Kommentar;
    FKommentarEditiert = false;
    if (FModus == amEinzel) {
        FTitel = QStringLiteral("Prognose: ") + D.Nachname + QStringLiteral(", ") + D.Vorname;
        FPB.SetNachname(D.Nachname);
        FPB.SetVorName(D.Vorname);
    }
    // The file's result already lies under v when the view changes over to that version, for
    // instance from 1 to 0.
    if (v != FVersion)
        Action_KLWSIEAWechsel(false);
    StudentenPanel();
    ZeigeErgebnis();
    // pND is also what remains when the file has no "~Prognose:" line, so the user is asked
    // whether to compute a forecast. Handling pending events first lets the freshly filled panels
    // be painted before the question covers them.
    if (FErgebnisse.KLWErgebnisse[v].Prognose == pND) {
        QCoreApplication::processEvents();
        const int Antwort =
            ZeigeMeldung(QStringLiteral("Einzelanalyse Import"), QStringLiteral("Prognose berechnen?"),
                         QStringLiteral("Das Notenbild aus ") + MeldungsDaten(Pfad) +
                             QStringLiteral(" wurde eingelesen. Soll die Prognose für dieses Notenbild berechnet "
                                            "werden?"),
                         miFrage, MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        // No and Cancel act alike: the loaded grades are kept and only taken over from the table.
        if (Antwort == MeldungsErgebnis::Ja)
            Action_PrognoseBerechnen();
        else
            NotenbildAusTabelle();
    } else {
        NotenbildAusTabelle();
    }
    FPB.PushToOrg();
    emit AnzeigeGeaendert();
}

bool tEinzelAnalyse::Action_JSONExport()
{
    // Has to run before the calculator is copied, so that the export contains the grades as they
    // stand in the grid.
    NotenbildAusTabelle();
    // The document runs evaluations on the calculator it is given; the shown state stays.
    tPrognoseBerechnung PB = FPB;
    // A student without a row in the class table gets the ID -1, hence the file name
    // "Test-1.json".
    const int Zeile = ZeileDesSchuelers();
    const QString ID = Zeile >= 1 ? FTabelle.GetZeilenID(Zeile) : QStringLiteral("-1");
    const QString Datei = QDir(ModulStartParameter().TempPath)
                              .filePath(SichererDateiname(QStringLiteral("Test") + ID + QStringLiteral(".json")));
    const QByteArray Dokument = PrognoseJSON(PB);
    QString Fehler;
    if (!SchreibePrognoseJSON(Dokument, Datei, Fehler)) {
        ZeigeMeldung(QStringLiteral("JSON-Export"), QStringLiteral("Fehler beim Export im JSON-Format"),
                     MeldungsDaten(u'\'' + Datei + QStringLiteral("': ") + Fehler), miFehler, MeldungsButton::OK);
        return false;
    }
    // The clipboard is filled only after the file was written, so a failed export leaves its old
    // content alone.
    Zwischenablage()->SetzeText(QString::fromUtf8(Dokument));
    ZeigeKurzMeldung(QStringLiteral("Prognosedaten wurden in die Datei '") + Datei +
                         QStringLiteral("' und in die Zwischenablage gespeichert."),
                     miInformation, MeldungsButton::OK);
    return true;
}
