/*
 * Moves a host class between the database, the data record behind the table and the grid, and
 * back. Loading reads the rows into the record, and KlasseZeigen then sets mode, version and
 * rights before the grid is filled. Saving runs the other way: DarfSpeichern admits the run,
 * Zurueckschreiben picks the rows, and ZeileZurueckschreiben compares each one's cells with the
 * loaded values and sends the differences. The record takes over new values only after the
 * database has accepted them, so it remains the basis for finding changes and conflicts. All
 * commands share the record from FTabelle.Dat() and its steering parameters.
 */
#include "classview/HostBefehle.h"

#include "app/messages/Fortschritt.h"
#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/HostRechte.h"
#include "classview/KlassenTabelle.h"
#include "classview/SpaltenKopf.h"
#include "engine/ErgebnisText.h"
#include "engine/Prognose.h"
#include "engine/PruefOrdnung.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/Stammdatensuche.h"
#include "hostdb/Zurueckschreiben.h"

namespace {

QString inHochkommas(const QString& Text)
{
    return u'\'' + Text + u'\'';
}

// Compares the period chosen for display with the one the host itself is in. Both the rights in
// KlasseZeigen and the permission to save depend on it: in other periods only the administrator
// may change or write anything.
bool zeigtAktuellenLernabschnitt(const tQZ4Dat& D)
{
    return D.Schuljahr == D.VarnikDaten.Schuljahr && D.Abschnitt == D.VarnikDaten.Abschnitt;
}

// "Schuljahr: 2024 / 2. Halbjahr", "n.d." for a section outside 1..4.
QString lernabschnittText(const tQZ4Dat& D)
{
    if (D.Abschnitt < 1 || D.Abschnitt > 4)
        return QStringLiteral("n.d.");
    // Sections count from 1, the list of names from 0: section 2 takes entry 1. The range check
    // above keeps section 0 from asking for entry -1.
    return QStringLiteral("Schuljahr: ") + QString::number(D.Schuljahr) + QStringLiteral(" / ") +
           D.VarnikDaten.AbschnittsBez.at(D.Abschnitt - 1);
}

// The number with its noun in the dative: "1 Schüler", "3 Schülern".
QString schuelerDativ(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" Schüler") : QStringLiteral(" Schülern"));
}

} // namespace

// The table, database, rights and calculator are held as references, so they must outlive this
// object. In the initializer, Anbindung inside the move is the parameter, which hides the member
// of the same name.
tHostBefehle::tHostBefehle(tKlassenTabelle& Tabelle, TDMQZ4& DM, const tHostRechte& Rechte, tPrognoseBerechnung& PB,
                           tHostBefehlAnbindung Anbindung)
    : Anbindung(std::move(Anbindung)), FTabelle(Tabelle), FDM(DM), FRechte(Rechte), FPB(PB)
{
}

bool tHostBefehle::VarnikKlasseLaden(bool MitAuswahl)
{
    tQZ4Dat& D = FTabelle.Dat();
    tProgSteuerParameter& S = D.Parameter.Steuerung;
    // The question comes before the database is touched, because the reading further down replaces
    // the record that unsaved edits belong to. Answering false leaves the class as it was.
    if (Anbindung.AenderungenSpeichernAbfrage && !Anbindung.AenderungenSpeichernAbfrage())
        return false;
    if (!FDM.IstVarnikDBOffen() && !FDM.OpenDBVarnik(D, true))
        return false;

    emit FTabelle.StatusText(QStringLiteral("Wählen Sie eine Klasse aus ... "));
    // Without a choice, or with no chooser bound, the class remembered in the settings is loaded
    // again. An empty name ends the command, whether the choice was cancelled or nothing was
    // remembered.
    const QString Klasse =
        MitAuswahl && Anbindung.KlasseWaehlen ? Anbindung.KlasseWaehlen(S.VarnikKlasse) : S.VarnikKlasse;
    emit FTabelle.StatusText(QString());
    if (Klasse.isEmpty())
        return false;

    // The right is checked before any performance data is read, so a refused class never reaches
    // the record. The mode drops to amND, while the remembered class name stays.
    if (!FRechte.DarfKlasseSehen(Klasse)) {
        ZeigeKurzMeldung(QStringLiteral("Zugriff auf die Prognose- und Leistungsdaten der Klasse ") +
                             inHochkommas(Klasse) + QStringLiteral(" nicht gestattet!"),
                         miInformation, MeldungsButton::OK);
        S.AnalyseModus = amND;
        return false;
    }

    emit FTabelle.StatusText(QStringLiteral("Varnik-Daten werden gelesen - Bitte warten ... "));
    LiesLernAbschnittKlassenLeistungsdaten(FDM, D, Klasse);
    // Only the number of students read decides about success. By now the record already holds the
    // result of the new reading, so an empty class also resets the mode instead of going on as a
    // host class.
    const bool Gefunden = D.KlasseLeistungsdaten.AnzahlLD() > 0;
    if (!Gefunden) {
        ZeigeKurzMeldung(QStringLiteral("Keine Leistungsdaten der Klasse ") + inHochkommas(Klasse) +
                             QStringLiteral(" gefunden!"),
                         miInformation, MeldungsButton::OK);
        S.AnalyseModus = amND;
    }
    emit FTabelle.StatusText(QString());
    if (!Gefunden)
        return false;
    KlasseZeigen(Klasse);
    return true;
}

// Expects the record to be filled already, as VarnikKlasseLaden does just before the call. The
// order inside matters: the version is derived from the class's year, the rights from class and
// period, and the grid is filled last, when all of these are in place.
void tHostBefehle::KlasseZeigen(const QString& Klasse)
{
    tQZ4Dat& D = FTabelle.Dat();
    tProgSteuerParameter& S = D.Parameter.Steuerung;
    S.VarnikKlasse = Klasse;
    S.AnalyseModus = amVarnik;
    bool IstZahl = false;
    // The year is text and need not be a number. "07" gives 7, while a text with letters or an
    // empty one fails the conversion and is passed on as -1.
    int Jahrgang = GetKlassenASDJahrgang(D.dicKlassen, Klasse).trimmed().toInt(&IstZahl);
    if (!IstZahl)
        Jahrgang = -1;
    S.POIDVarnikKlasse = PruefOrdIDFuerJahrgang(Jahrgang, D.VarnikDaten.Schuljahr);
    S.ASDJahrgang = GetKlassenASDJahrgang(D.dicKlassen, Klasse);
    // When the class list knows no year for the class, the first student's year stands in.
    // Schueler counts from 1, and the check on the count keeps an empty class from being asked for
    // its first student.
    if (S.ASDJahrgang.isEmpty() && D.KlasseLeistungsdaten.AnzahlLD() > 0)
        S.ASDJahrgang = D.KlasseLeistungsdaten.Schueler(1)->A_ASDJahrgang;
    tKlassenStammdaten Stammdaten;
    // The lookups capture the data record by reference and search its dictionaries at the time of
    // each call, so they see later changes there, and the record has to exist as long as the table
    // uses them.
    Stammdaten.LehrerName = [&D](const QString& Kuerzel) { return GetLehrerNameByKuerzel(D.dicLehrer, Kuerzel); };
    Stammdaten.JahrgangDerKlasse = [&D](const QString& K) { return GetKlassenASDJahrgang(D.dicKlassen, K); };
    FTabelle.SetzeStammdaten(Stammdaten);

    // In the host's current period the rights for this class count, separately for grades and
    // forecasts. In any other period both depend on the administrator role alone.
    if (zeigtAktuellenLernabschnitt(D)) {
        FTabelle.UserDarfNotenAendern = FRechte.DarfNotenAendern(Klasse);
        FTabelle.UserDarfPrognoseAendern = FRechte.DarfPrognoseAendern(Klasse);
    } else {
        FTabelle.UserDarfNotenAendern = FTabelle.UserDarfPrognoseAendern = FRechte.IstVarnikAdmin();
    }
    // Has to follow the assignment of the rights: the lock on grades overrides them, for the
    // administrator too. The right to change forecasts is not affected.
    if (D.VarnikDaten.NotenGesperrt)
        FTabelle.UserDarfNotenAendern = false;
    // Only 0 and 1 are versions the views can switch to. With another value, such as -1, table and
    // single analysis keep the version they have, and DarfSpeichern later refuses the save.
    const int c = S.POIDVarnikKlasse;
    if ((c == 0 || c == 1) && c != FTabelle.AktPruefOrdID()) {
        // The table's view applies the version of the settings, so they change too.
        D.Parameter.KlassenAnalyse.PruefOrdID = c;
        FTabelle.SetzeAktPruefOrdID(c);
    }
    // The single analysis has its own setting. If a window is bound, it is told and the setting is
    // left to it; otherwise the setting is written directly.
    if ((c == 0 || c == 1) && c != D.Parameter.EinzelAnalyse.PruefOrdID) {
        if (Anbindung.EinzelanalyseVersion)
            Anbindung.EinzelanalyseVersion(c);
        else
            D.Parameter.EinzelAnalyse.PruefOrdID = c;
    }
    FTabelle.KlassendatenUebernehmen(FPB);
}

bool tHostBefehle::Action_LernabschnittFestlegen()
{
    tQZ4Dat& D = FTabelle.Dat();
    emit FTabelle.StatusText(QStringLiteral("Wählen Sie einen Lernabschnitt aus ... "));
    // The choice works on copies, so a cancelled dialog leaves the record's period alone. Picking
    // the period already shown also ends here, before any question about unsaved changes.
    int Schuljahr = D.Schuljahr;
    int Abschnitt = D.Abschnitt;
    if (!Anbindung.LernabschnittWaehlen || !Anbindung.LernabschnittWaehlen(Schuljahr, Abschnitt)) {
        emit FTabelle.StatusText(QString());
        return false;
    }
    emit FTabelle.StatusText(QString());
    if (Schuljahr == D.Schuljahr && Abschnitt == D.Abschnitt)
        return false;
    if (Anbindung.AenderungenSpeichernAbfrage && !Anbindung.AenderungenSpeichernAbfrage())
        return false;

    // From here on the change of period is final: the old grid goes first, then the remembered
    // class. With that name empty, the class choice below has nothing to preselect, and a class of
    // the old period cannot be loaded by default.
    FTabelle.KlassenTabelleEinrichten(StandardKopf(), false);
    D.Parameter.Steuerung.VarnikKlasse.clear();
    D.Schuljahr = Schuljahr;
    D.Abschnitt = Abschnitt;
    if (Anbindung.TitelAktualisieren)
        Anbindung.TitelAktualisieren();
    // The list serves only to find out whether the period has classes at all; the choice itself
    // happens in VarnikKlasseLaden. With the database still closed the test is skipped, since
    // VarnikKlasseLaden opens it. If no class is found, the new period stays set and the table
    // stays empty.
    if (FDM.IstVarnikDBOffen()) {
        const QStringList Klassen = Anbindung.KlassenDesLernabschnitts
                                        ? Anbindung.KlassenDesLernabschnitts(Schuljahr, Abschnitt)
                                        : QStringList();
        if (Klassen.isEmpty()) {
            ZeigeMeldung(QStringLiteral("Leistungsdaten lesen"), QStringLiteral("Keine Leistungsdaten gefunden"),
                         QStringLiteral("Im Lernabschnitt ") + inHochkommas(lernabschnittText(D)) +
                             QStringLiteral(" konnten keine Leistungsdaten gefunden werden!") + QStringLiteral("\r\r") +
                             QStringLiteral("Wählen Sie einen anderen Lernabschnitt ..."),
                         miInformation, MeldungsButton::OK);
            return false;
        }
    }
    return VarnikKlasseLaden(true);
}

bool tHostBefehle::Action_FileClose()
{
    if (Anbindung.AenderungenSpeichernAbfrage && !Anbindung.AenderungenSpeichernAbfrage())
        return false;
    tQZ4Dat& D = FTabelle.Dat();
    FTabelle.KlasseLeeren();
    // The mode is examined before it is reset below, because only a host class has a connection to
    // close and a class name to forget.
    if (D.Parameter.Steuerung.AnalyseModus == amVarnik) {
        if (FDM.IstVarnikDBOffen())
            FDM.CloseDBVarnik();
        D.Parameter.Steuerung.VarnikKlasse.clear();
    }
    D.Parameter.Steuerung.AnalyseModus = amND;
    if (Anbindung.TitelAktualisieren)
        Anbindung.TitelAktualisieren();
    return true;
}

// Gate for every save through Zurueckschreiben, passed once before the first row. It can open the
// database as a side effect. The right to change forecasts is required for any save; the right to
// change grades is not tested here but decides per row whether grade columns are included.
bool tHostBefehle::DarfSpeichern()
{
    tQZ4Dat& D = FTabelle.Dat();
    if (FTabelle.KlasseIstLeer(true))
        return false;
    if (!FDM.IstVarnikDBOffen() && !FDM.OpenDBVarnik(D, false))
        return false;
    if (!FRechte.IstVarnikAdmin() && !zeigtAktuellenLernabschnitt(D)) {
        ZeigeKurzMeldung(
            QStringLiteral("Das Zurückspeichern von Prognosedaten ist nur im aktuellen Varnik-Lernabschnitt möglich!"),
            miWarnung, MeldungsButton::OK);
        return false;
    }
    // The version belonging to the class's year must be the one the table shows, because the row's
    // cells are read from that version's columns. With -1 the class has no such version, and the
    // save is refused without a message.
    const int c = D.Parameter.Steuerung.POIDVarnikKlasse;
    if (c == -1)
        return false;
    if (c != FTabelle.AktPruefOrdID()) {
        ZeigeMeldung(QStringLiteral("Speichern"),
                     QStringLiteral("Das Speichern von Prognosedaten auf Grundlage der Prüfungsordnung ") +
                         PruefOrdText(FTabelle.AktPruefOrdID(), 0) + QStringLiteral(" ") +
                         QStringLiteral("ist für diesen Jahrgang nicht möglich!"),
                     QStringLiteral("Ändern Sie zunächst (z.B. mit F12) die zugrunde liegende Prüfungsordnung und "
                                    "wiederholen den Vorgang ..."),
                     miWarnung, MeldungsButton::OK); // it asks nothing: Yes/No/Cancel would offer a choice there is not
        return false;
    }
    if (!FTabelle.UserDarfPrognoseAendern) {
        ZeigeMeldung(QStringLiteral("Änderungen speichern"), QStringLiteral("Keine Berechtigung!"),
                     QStringLiteral("Sie haben keine Berechtigung die Änderungen zu speichern!"), miInformation,
                     MeldungsButton::OK);
        return false;
    }
    return true;
}

tZurueckschreibBilanz tHostBefehle::PrognosedatenZurueckschreiben(bool Nachfragen, bool AbbruchMelden)
{
    return Zurueckschreiben(Nachfragen, AbbruchMelden, false);
}

tZurueckschreibBilanz tHostBefehle::GeaenderteZurueckschreiben()
{
    return Zurueckschreiben(false, true, true);
}

// A save that left no change marker behind wrote everything there was: the
// table no longer counts as changed.
void tHostBefehle::SpeicherstandAbgleichen()
{
    // Row 0 holds the headers, so the search starts at 1. A single X in the marker column keeps
    // the table marked as changed; if the column does not exist, the loop is skipped and the table
    // counts as unchanged.
    const int C = FTabelle.CbH(QStringLiteral("Ä"), false);
    for (int R = 1; C >= 0 && R < FTabelle.Zeilenzahl(); ++R)
        if (FTabelle.Zelle(R, C).contains(u'X'))
            return;
    FTabelle.SetzeVeraendert(false);
}

// AlleGeaenderten: every row with a change marker is written, marked for a
// group command or not, without a further question.
tZurueckschreibBilanz tHostBefehle::Zurueckschreiben(bool Nachfragen, bool AbbruchMelden, bool AlleGeaenderten)
{
    tZurueckschreibBilanz Bilanz;
    if (!DarfSpeichern())
        return Bilanz;
    // For the ordinary save command the user's marked rows count; for saving all changes the list
    // is rebuilt from the change markers, whatever was marked.
    QList<int> Markiert = FTabelle.MarkierteZeilen();
    if (AlleGeaenderten) {
        Markiert.clear();
        for (int R = 1; R < FTabelle.Zeilenzahl(); ++R)
            if (FTabelle.HatAenderungsvermerk(R))
                Markiert << R;
        Nachfragen = false;
        if (Markiert.isEmpty()) {
            // Nothing the host could take: what remains unsaved (an edit
            // under the other version) stays, and the caller keeps the class open.
            SpeicherstandAbgleichen();
            // Gelaufen here means that nothing is left unsaved, although no row was written. A
            // caller can therefore go on when it is true and must keep the class when it is false.
            Bilanz.Gelaufen = !FTabelle.HatUngesicherteAenderungen();
            if (!Bilanz.Gelaufen)
                ZeigeKurzMeldung(QStringLiteral("Die Änderungen unter der anderen Prüfungsordnung können für diesen "
                                                "Jahrgang nicht gespeichert werden."),
                                 miInformation, MeldungsButton::OK);
            return Bilanz;
        }
    }
    // Marked rows may be unchanged, so the two numbers differ: with five rows marked and two of
    // them edited, the question names 5 and 2, and only those two are sent.
    int b = 0;
    for (const int R : Markiert)
        if (FTabelle.HatAenderungsvermerk(R))
            ++b;
    // With no row marked, the current row is saved, addressed as -1. No question is asked in this
    // case, even when Nachfragen is true.
    if (Markiert.isEmpty() && FTabelle.HatAenderungsvermerk(-1)) {
        Bilanz.Gelaufen = true;
        ZeileZurueckschreiben(-1, Bilanz);
    } else if (b > 0) {
        if (Nachfragen &&
            ZeigeMeldung(QStringLiteral("Änderungen speichern"),
                         QStringLiteral("Schüler markiert insgesamt: ") + QString::number(Markiert.size()) +
                             QStringLiteral("\r") + QStringLiteral("Schüler mit Änderungsvermerk: ") +
                             QString::number(b),
                         QStringLiteral("Änderungen durchführen?"), miInformation,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) != MeldungsErgebnis::Ja)
            return Bilanz;
        Bilanz.Gelaufen = true;
        {
            tFortschrittsAnzeige Fortschritt(int(Markiert.size()),
                                             QStringLiteral("Änderungen in Varnik-Datenbank übertragen ..."));
            const tGruppenprozess Gruppe;
            for (const int R : Markiert) {
                if (!FTabelle.HatAenderungsvermerk(R))
                    continue;
                // After the database has ended the run, no further row is sent, only counted. If
                // the third of five changed rows meets the abort, the first two are written, one
                // counts as failed and two as not attempted.
                if (Bilanz.Abbruch != tAbbruchGrund::Keiner)
                    ++Bilanz.NichtVersucht;
                else
                    ZeileZurueckschreiben(R, Bilanz);
                Fortschritt.Weiter(FTabelle.GetCellByHeader(R, QStringLiteral("Name"), true));
            }
        }
        // A version change that was waiting is carried out only now, after the last row, because
        // the rows were read under the version DarfSpeichern checked. The value -1 means that none
        // is waiting.
        if (FTabelle.WartendePruefOrdID != -1) {
            FTabelle.SetzeAktPruefOrdID(FTabelle.WartendePruefOrdID);
            FTabelle.WartendePruefOrdID = -1;
        }
    } else {
        ZeigeKurzMeldung(QStringLiteral("Sie haben keinen Schüler mit einem Änderungsvermerk markiert!"), miInformation,
                         MeldungsButton::OK);
        return Bilanz;
    }
    SpeicherstandAbgleichen();
    if (Anbindung.BreitenAnpassen)
        Anbindung.BreitenAnpassen();

    // Students with a conflict are also counted in Fehlgeschlagen, so this message can be followed
    // by the one about failed students or by the one about the abort.
    if (!Bilanz.Konflikte.isEmpty())
        ZeigeMeldung(
            QStringLiteral("Änderungen speichern"), QStringLiteral("Noten wurden inzwischen in Varnik geändert!"),
            QStringLiteral("Seit dem Einlesen der Klasse hat ein anderer Benutzer diese Werte geändert. Sie "
                           "wurden nicht überschrieben, und von diesen Schülern wurde nichts gespeichert:\r\r") +
                MeldungsDaten(Bilanz.Konflikte.join(u'\r')) +
                QStringLiteral("\r\rLesen Sie die Klasse neu ein und prüfen Sie die Werte."),
            miWarnung, MeldungsButton::OK);
    if (Bilanz.Abbruch != tAbbruchGrund::Keiner) {
        // If the caller reports the abort itself, nothing is shown here, and the general message
        // about failed students is left out as well.
        if (AbbruchMelden)
            MeldeZurueckschreibAbbruch(Bilanz.Abbruch, Bilanz.AbbruchFehlertext, FDM.Zeitlimit(), Bilanz.Geschrieben,
                                       Bilanz.Unveraendert, Bilanz.Fehlgeschlagen, Bilanz.NichtVersucht);
    } else if (Bilanz.Fehlgeschlagen > 0) {
        ZeigeKurzMeldung(QStringLiteral("Die Änderungen von ") + schuelerDativ(Bilanz.Fehlgeschlagen) +
                             QStringLiteral(" konnten nicht gespeichert werden; ihr Änderungsvermerk bleibt "
                                            "erhalten."),
                         miWarnung, MeldungsButton::OK);
    }
    return Bilanz;
}

namespace {

QString schuelerZahl(int n)
{
    return QString::number(n) + QStringLiteral(" Schüler");
}

} // namespace

void MeldeZurueckschreibAbbruch(tAbbruchGrund Grund, const QString& Fehlertext, int Zeitlimit, int Geschrieben,
                                int Unveraendert, int Fehlgeschlagen, int NichtVersucht)
{
    QString anweisung;
    QString grund;
    switch (Grund) {
    case tAbbruchGrund::Gesperrt:
        anweisung = QStringLiteral("Die Varnik-Datenbank ist gesperrt!");
        // The time limit is used only for a lock, with its noun in the singular for 1. The default
        // branch words every remaining reason as a lost connection.
        grund = QStringLiteral("Ein anderer Benutzer oder ein anderes Programm hält die Daten länger als ") +
                QString::number(Zeitlimit) +
                (Zeitlimit == 1 ? QStringLiteral(" Sekunde") : QStringLiteral(" Sekunden")) +
                QStringLiteral(" gesperrt.");
        break;
    case tAbbruchGrund::Voll:
        anweisung = QStringLiteral("Die Varnik-Datenbank kann keine Daten mehr aufnehmen!");
        grund = QStringLiteral("Der Datenträger der Datenbank ist voll oder nicht beschreibbar.");
        break;
    default:
        anweisung = QStringLiteral("Die Verbindung zur Varnik-Datenbank ist abgebrochen!");
        grund = QStringLiteral("Die Datenbank antwortet nicht mehr.");
        break;
    }
    ZeigeMeldung(QStringLiteral("Änderungen speichern"), anweisung,
                 grund + QStringLiteral(" Das Speichern wurde beendet.\r\r") + QStringLiteral("Geschrieben: ") +
                     schuelerZahl(Geschrieben) + QStringLiteral("\rUnverändert: ") + schuelerZahl(Unveraendert) +
                     QStringLiteral("\rNicht gespeichert: ") + schuelerZahl(Fehlgeschlagen) +
                     QStringLiteral("\rNicht versucht: ") + schuelerZahl(NichtVersucht) +
                     QStringLiteral("\r\rVon keinem Schüler wurde nur ein Teil gespeichert. Die nicht gespeicherten "
                                    "behalten ihren Änderungsvermerk; speichern Sie erneut, sobald die Datenbank "
                                    "wieder erreichbar ist.\r\rFehlermeldung:\r\r") +
                     MeldungsDaten(Fehlertext),
                 miFehler, MeldungsButton::OK);
}

// Works in three steps: collect the differences between cells and record, send them as one set for
// the student, and take them into the record if that succeeded. R may be -1 for the current row. A
// row without a student returns false and leaves the totals untouched.
bool tHostBefehle::ZeileZurueckschreiben(int R, tZurueckschreibBilanz& Bilanz)
{
    tQZ4Dat& D = FTabelle.Dat();
    const int SI = FTabelle.GetSI(R);
    if (SI < 1 || SI > D.KlasseLeistungsdaten.AnzahlLD())
        return false;
    taKLeistungsDaten& L = D.KlasseLeistungsdaten.LD[SI - 1];
    const int c = D.Parameter.Steuerung.POIDVarnikKlasse;
    const QString s = PruefOrdSuffix(c);
    const QString p = c == 0 ? QStringLiteral("GE/KLW-SI05/") : QStringLiteral("GE/KLW-SI20/");
    const int Codierung = D.Parameter.Allgemein.ErgebnisCodierung2;
    // The helpers that find a student or a cell by header accept -1, but reading a cell by its
    // coordinates needs the real row number.
    const int Z = R == -1 ? FTabelle.AktuelleZeile() : R;
    auto Zelle = [&](const QString& Kopf) { return FTabelle.GetCellByHeader(R, Kopf, false); };

    tSchuelerAenderungen A;
    A.LAID = L.LAID;
    // Each change puts its update of the record here instead of making it at once. If the write
    // fails, the list is dropped and the record still holds the loaded values, so the next attempt
    // finds the same differences. The closures refer to L and its grades, which must not be moved
    // or resized before they run.
    QList<std::function<void()>> Uebernehmen;
    // Adds one column of the learning-period row, with the value as loaded and the new one
    // converted to the form the host stores. The converted value is returned for callers that must
    // remember it.
    auto Spalte = [&](const QString& Feld, const QString& Bezeichnung, const QString& Geladen, const QString& Wert) {
        A.Lernabschnitt << tSpaltenAenderung{LernabschnittsSpalte(Feld), Bezeichnung, Geladen,
                                             LernabschnittsWert(Feld, Wert, L.PruefOrdnung, Codierung)};
        return A.Lernabschnitt.last().Neu;
    };
    if (const QString Wert = Zelle(QStringLiteral("LBNW")); Wert != L.LBNWNote) {
        Spalte(QStringLiteral("LBNW"), QStringLiteral("LBNW"), L.LBNWNote, Wert);
        Uebernehmen << [&L, Wert] { L.LBNWNote = Wert; };
    }
    if (const QString Wert = Zelle(QStringLiteral("LBAL")); Wert != L.LBALNote) {
        Spalte(QStringLiteral("LBAL"), QStringLiteral("LBAL"), L.LBALNote, Wert);
        Uebernehmen << [&L, Wert] { L.LBALNote = Wert; };
    }
    // Whether the forecast changed is judged by the short form in the grid, but the loaded value
    // sent along is the host's full key, because that is what the database column holds. The new
    // key is built from the version's prefix and the cell.
    if (const QString Wert = Zelle(QStringLiteral("P") + s); Wert != L.Abschluss) {
        const QString Schluessel =
            Spalte(QStringLiteral("Prognose"), QStringLiteral("Prognose"), L.HostAbschluss, p + Wert);
        // The forecast is marked as one only where it changes.
        const bool Markieren = Schluessel != L.HostAbschluss;
        if (Markieren)
            A.Lernabschnitt << tSpaltenAenderung{QStringLiteral("AbschlIstPrognose"), QStringLiteral("Prognose"),
                                                 L.HostAbschlIstPrognose, QStringLiteral("+")};
        Uebernehmen << [this, &L, R, Schluessel, Wert, p, Markieren] {
            L.HostAbschluss = Schluessel;
            if (Markieren)
                L.HostAbschlIstPrognose = QStringLiteral("+");
            // The short form is derived from the key again, and the grid's own column for the
            // host's value follows it, so both match what was stored.
            L.Abschluss = AbschlussAusHostSchluessel(p + Wert);
            FTabelle.SetzeZelleByHeader(R, QStringLiteral("Varnik"), true, L.Abschluss);
        };
    }
    // The result exists in two forms, as shown and as the host stores it. Both are kept after a
    // successful write: the first to detect the next change, the second as the loaded value sent
    // with it.
    if (const QString Wert = Zelle(QStringLiteral("PE") + s); ErgebnisGeaendert(Wert, L.PAErgebnis)) {
        const QString Gespeichert =
            Spalte(QStringLiteral("Prognoseergebnis"), QStringLiteral("Prognoseergebnis"), L.HostPAErgebnis, Wert);
        Uebernehmen << [&L, Wert, Gespeichert] {
            L.PAErgebnis = Wert;
            L.HostPAErgebnis = Gespeichert;
        };
    }
    if (const QString Wert = Zelle(QStringLiteral("NP") + s); Wert != L.MoeglNPFaecher) {
        Spalte(QStringLiteral("MoeglNPFaecher"), QStringLiteral("NP"), L.MoeglNPFaecher, Wert);
        Uebernehmen << [&L, Wert] { L.MoeglNPFaecher = Wert; };
    }

    if (FTabelle.UserDarfNotenAendern) {
        const int LBNW = FTabelle.CbH(QStringLiteral("LBNW"), false);
        const int LBAL = FTabelle.CbH(QStringLiteral("LBAL"), false);
        for (int C = FTabelle.FesteSpalten(); C < FTabelle.Spaltenzahl(); ++C) {
            // LBNW and LBAL belong to the learning-period row and were dealt with above; taking
            // them here too would send them a second time as subject grades.
            if (C == LBNW || C == LBAL || !IstNotenSpalte(FTabelle.RohKopf(C)))
                continue;
            const QString Wert = FTabelle.Zelle(Z, C);
            // A dash is no grade to be written, so such a cell leaves the loaded grade as it is.
            // An empty cell is not skipped and does replace a loaded grade.
            if (Wert == u"-")
                continue;
            int GSI = -1;
            int FI = -1;
            FTabelle.GetSIFI(C, R, GSI, FI);
            // Subjects count from 1. The starting value -1 and this range check drop columns for
            // which the student has no grade entry, before the entry FI - 1 is accessed.
            if (FI < 1 || FI > L.Noten.size())
                continue;
            taNote& N = L.Noten[FI - 1];
            if (Wert == N.Note)
                continue;
            // The grade goes to its own record, found by LDID. The subject serves as the label,
            // which is how a conflict comes to be reported by subject.
            A.Noten << tSchuelerAenderungen::tNote{
                N.LDID, tSpaltenAenderung{LeistungsSpalte(QStringLiteral("Note")), N.Fach, N.Note, Wert}};
            Uebernehmen << [&N, Wert] { N.Note = Wert; };
        }
    }

    const tSchuelerSchreibErgebnis E = SchreibeSchueler(FDM, A);
    Bilanz.Updates += E.Updates;
    switch (E.Ergebnis) {
    case tSchreibErgebnis::Geschrieben:
    case tSchreibErgebnis::Unveraendert:
        // Also done when the host held the values already: the record then has to catch up with
        // the grid just the same, or the row would be found different again.
        for (const auto& U : Uebernehmen)
            U();
        ++(E.Ergebnis == tSchreibErgebnis::Geschrieben ? Bilanz.Geschrieben : Bilanz.Unveraendert);
        FTabelle.SetzeAenderungsvermerk(QString(), R, false);
        return true;
    case tSchreibErgebnis::Konflikt:
        Bilanz.Konflikte << L.NachVorName + QStringLiteral(": ") + E.Konflikte.join(QStringLiteral(", "));
        break;
    case tSchreibErgebnis::Fehler:
        // An error that ends the run is only noted, since Zurueckschreiben stops on it and reports
        // it once at the end. Any other error concerns this student alone: it is shown at once,
        // and the run goes on with the next row.
        if (E.Abbruch != tAbbruchGrund::Keiner) {
            Bilanz.Abbruch = E.Abbruch;
            Bilanz.AbbruchFehlertext = E.Fehlertext;
        } else {
            ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"),
                               L.NachVorName + QStringLiteral(": ") + E.Fehlertext);
        }
        break;
    default:
        break;
    }
    // The student keeps his marker, so that the next save tries him again.
    ++Bilanz.Fehlgeschlagen;
    return false;
}
