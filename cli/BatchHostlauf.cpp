/*
 * Runs a forecast batch on the classes of a host database, from opening it to the closing balance.
 * The login returns the rights at once while its password test goes on in the background, so
 * classes are already read and computed behind tAusstehendeAnmeldung, which holds output and
 * messages back. Several workers either read on connections of their own or share the work of one
 * reading connection. Only after the login is confirmed are the results collected and turned into
 * letters, a list or a table, and forecasts written back. Database errors are noticed by comparing
 * the global error count with an earlier value.
 */
#include "cli/BatchHostlauf.h"

#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "classview/HostBefehle.h"
#include "classview/HostRechte.h"
#include "cli/BatchAnmeldung.h"
#include "cli/BatchBriefe.h"
#include "cli/BatchEingabe.h"
#include "cli/BatchKlasse.h"
#include "cli/BatchWorker.h"
#include "cli/Batchlauf.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/Benutzersuche.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/Zeitlimits.h"
#include "hostdb/ZentralVerbindung.h"
#include "printing/DokumentenZiel.h"
#include "printing/ReportHostDienste.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

const QString kTitel = QStringLiteral("qz4-prognose");

QString inHochkommas(const QString& Text)
{
    return u'\'' + Text + u'\'';
}

// Central server: the school's user logs in through the host's access
// library when the database opens; the school-owner number then bounds
// every statement.
void konfiguriereZentral(const tBatchOptionen& O, const QString& Passwort, tQZ4Dat& Dat, TDMQZ4& DM)
{
    const QSettings Einstellungen;
    // A folder given as an option wins over the one found through the settings.
    const QString Ordner = MitTrennzeichen(
        O.VarnikOrdner.isEmpty() ? VarnikProgrammordner(tModulStartParameter(), Einstellungen) : O.VarnikOrdner);
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztZentral;
    z.SchulNrEigner = O.Zentral;
    z.ZentralUser.SchulNr = O.Zentral;
    z.ZentralUser.B_LoginName = O.Benutzer;
    z.ZentralUser.B_PW = Passwort;
    z.Intern_DBDateiname = QDir(Ordner).filePath(QStringLiteral("KeyTabs/varnikintern.mdb"));
    Dat.Parameter.FachErsetzungen = NormalisiereFachErsetzungen(O.FachErsetzungen);
    InstalliereVarnikzentral(DM, {Ordner, VarnikzentralStandardCS(LiesVarnikzentralStandard(Einstellungen))});
}

void konfiguriere(const tBatchOptionen& O, tQZ4Dat& Dat)
{
    const QFileInfo Datei(O.Datenbank);
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    // The ending decides the kind of access, in either case of letters: "schule.UDL" is opened as
    // ztUDL, any other ending as ztMDB.
    z.ZugriffTyp = Datei.suffix().compare(u"udl", Qt::CaseInsensitive) == 0 ? ztUDL : ztMDB;
    z.DBDateiname = Datei.absoluteFilePath();
    // The internal database is looked for in a folder beside the chosen database file, not in the
    // program folder as for the central server.
    z.Intern_DBDateiname = Datei.absoluteDir().filePath(QStringLiteral("KeyTabs/varnikintern.mdb"));
    Dat.Parameter.FachErsetzungen = NormalisiereFachErsetzungen(O.FachErsetzungen);
}

// What a class's own data record takes over from the opened database.
void uebernimm(const tQZ4Dat& Von, tQZ4Dat& Nach)
{
    Nach.Schuljahr = Von.Schuljahr;
    Nach.Abschnitt = Von.Abschnitt;
    Nach.VarnikDaten = Von.VarnikDaten;
    Nach.Parameter.FachErsetzungen = Von.Parameter.FachErsetzungen;
    Nach.dicJahrgaenge = Von.dicJahrgaenge;
    Nach.dicKlassen = Von.dicKlassen;
    Nach.dicFaecher = Von.dicFaecher;
    Nach.dicKurse = Von.dicKurse;
    Nach.dicSchueler = Von.dicSchueler;
    Nach.dicLehrer = Von.dicLehrer;
    Nach.dicPO_Optionen = Von.dicPO_Optionen;
    Nach.slNoten = Von.slNoten;
    Nach.sAlleFaecherS1Sort = Von.sAlleFaecherS1Sort;
    Nach.sAlleFaecherS2Sort = Von.sAlleFaecherS2Sort;
}

// The classes of grades 08 to 10 that have rows in the learning period, in
// the German order.
QStringList klassenDesLernabschnitts(TDMQZ4& DM, const tQZ4Dat& Dat)
{
    QStringList Klassen;
    auto q = DM.CreateQry(1);
    // A failed statement also gives an empty list. The caller tells it from a period without
    // classes by the error count.
    if (!DM.OpenQry(QStringLiteral("SELECT DISTINCT Klasse FROM ") +
                        DM.GetDBTabellenname(QStringLiteral("SchuelerLernabschnittsdaten")),
                    QStringLiteral("WHERE Jahr = ? AND Abschnitt = ? AND ASDJahrgang IN (?, ?, ?)"), QString(), true,
                    *q,
                    {Dat.Schuljahr, Dat.Abschnitt, QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")}))
        return Klassen;
    // DISTINCT compares the stored text, so "09A" and "09A " come as two rows; trimming and the
    // Contains test make one class of them.
    while (q->Naechste())
        if (const QString K = q->Text(QStringLiteral("Klasse")).trimmed(); !K.isEmpty() && !Klassen.contains(K))
            Klassen << K;
    std::sort(Klassen.begin(), Klassen.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return Klassen;
}

// One class of the run: its table, and its output once computed.
struct tLaufKlasse
{
    QString Klasse;
    std::unique_ptr<tBatchKlasse> K;
    QList<QStringList> Tabelle;
    // Kept apart from K, because the balance still needs the number after K has been freed.
    int Schueler = 0;
};

// A run that only lists its students needs a class no more once its part of
// the output is made; writing back and letters need every class at the end.
bool brauchtKlassenDanach(const tBatchOptionen& O)
{
    // Whoever uses K after the computing must be covered by this condition, or it will meet a null
    // pointer there.
    return O.Zurueckschreiben || !O.Vorlage.isEmpty() ||
           (O.Format != tBatchOptionen::tFormat::Json && O.Format != tBatchOptionen::tFormat::Text);
}

// The json and text output are written as their classes are done, in class order.
void berechne(const tBatchOptionen& O, TDMQZ4& DM, const tHostRechte& Rechte, tLaufKlasse& L, int i,
              tGeordneteAusgabe& Liste)
{
    {
        // The block ends the life of Befehle, which is built on the class's table, before the
        // class is freed below.
        tPrognoseBerechnung PB;
        UebergibFachregeln(L.K->Dat().Parameter, PB);
        tHostBefehle Befehle(L.K->Tabelle(), DM, Rechte, PB);
        Befehle.KlasseZeigen(L.Klasse);
        L.K->BerechneAlle();
        L.Schueler = L.K->Dat().KlasseLeistungsdaten.AnzahlLD();
        switch (O.Format) {
        case tBatchOptionen::tFormat::Json:
            Liste.Fertig(i, BatchJsonTeil(*L.K));
            break;
        case tBatchOptionen::tFormat::Text:
            Liste.Fertig(i, BatchTextTeil(*L.K));
            break;
        // The table formats cannot be put out class by class; their rows wait here until the run
        // joins them into one table.
        default:
            L.Tabelle = BatchTabellenZeilen(L.K->Tabelle());
            break;
        }
    }
    // Freed here on the worker, not all at once after the last class.
    if (!brauchtKlassenDanach(O))
        L.K.reset();
}

// Writes one class back; false when the database ended the run (the reason
// is in Abbruch).
bool schreibeZurueck(TDMQZ4& DM, const tHostRechte& Rechte, tLaufKlasse& L, tHostBatchBilanz& B,
                     tZurueckschreibBilanz& Abbruch)
{
    tKlassenTabelle& T = L.K->Tabelle();
    tQZ4Dat& D = L.K->Dat();
    const int c = D.Parameter.Steuerung.POIDVarnikKlasse;
    if (c == 0 || c == 1)
        T.SetzeAktPruefOrdID(c);
    // Without the header row, so this is the number of students.
    const int Zeilen = T.Zeilenzahl() - 1;
    bool Vermerk = false;
    for (int R = 1; R < T.Zeilenzahl(); ++R) {
        // Marking stands outside the short-circuit of the next statement, so every student is
        // marked even after the first change note was found.
        T.SetzeMarke(R, tMarke::An);
        Vermerk = Vermerk || T.HatAenderungsvermerk(R);
    }
    // Without a change note in any row the write command is not started at all, and the whole
    // class counts as unchanged.
    if (!Vermerk) {
        B.Unveraendert += Zeilen;
        return true;
    }
    tPrognoseBerechnung PB;
    tHostBefehle Befehle(T, DM, Rechte, PB);
    const tZurueckschreibBilanz Z = Befehle.PrognosedatenZurueckschreiben(false, false);
    // A command that did not run counts the whole class as failed but returns true, so the next
    // class is still tried.
    if (!Z.Gelaufen) {
        B.Fehlgeschlagen += Zeilen;
        return true;
    }
    B.Geschrieben += Z.Geschrieben;
    B.Fehlgeschlagen += Z.Fehlgeschlagen;
    B.NichtVersucht += Z.NichtVersucht;
    // The rest is what needed no writing: of 28 students with 5 written, 1 failed and 0 not tried,
    // 22 are unchanged.
    B.Unveraendert += Zeilen - Z.Geschrieben - Z.Fehlgeschlagen - Z.NichtVersucht;
    if (Z.Abbruch == tAbbruchGrund::Keiner)
        return true;
    Abbruch = Z;
    return false;
}

// The letters of all classes of the run in one go, so that the office
// program starts once.
int schreibeBriefe(const tBatchOptionen& O, TDMQZ4& DM, const tQZ4Dat& Dat, std::vector<tLaufKlasse>& Lauf)
{
    // This relies on brauchtKlassenDanach keeping the classes whenever a template is set.
    QList<tPrognoseDaten> schueler;
    for (tLaufKlasse& L : Lauf)
        schueler << L.K->PrognoseDaten();
    tReportHostAdapter host(DM, Dat);
    if (!O.Dokumente)
        return SchreibeBatchBriefe(O, schueler, host, Dat.Schuljahr, Dat.Abschnitt, nullptr);
    // Tested before the first letter is made, so that a host without document management gets a
    // message and no files.
    if (!Dat.VarnikDaten.Dokumentenverwaltung) {
        ZeigeKurzMeldung(QStringLiteral("Die Dokumentenverwaltung ist in der Schulverwaltung nicht eingeschaltet."),
                         miFehler, MeldungsButton::OK);
        return BatchStatus::AusgabeFehler;
    }
    tDokumentenAblage ablage;
    ablage.Wurzel = Dat.VarnikDaten.Dokumentenverzeichnis;
    ablage.Maske = Dat.VarnikDaten.DokumentenverwaltungDateimaske;
    // The filing uses the host's current period, while the letters below are given the period of
    // the run, which the options may have set differently.
    ablage.Schuljahr = Dat.VarnikDaten.Schuljahr;
    ablage.Abschnitt = Dat.VarnikDaten.Abschnitt;
    ablage.Zuordnung =
        O.DokumentenZuordnung.isEmpty() ? GespeichertePfadZuordnung() : LiesPfadZuordnung(O.DokumentenZuordnung);
    return SchreibeBatchBriefe(O, schueler, host, Dat.Schuljahr, Dat.Abschnitt, &ablage);
}

} // namespace

int FuehreHostBatchlaufAus(const tBatchOptionen& O, QByteArray& Ausgabe, tHostBatchBilanz* Bilanz,
                           const tAusgabeWeiter& Weiter)
{
    QString Passwort;
    if (!BatchPasswort(O, Passwort))
        return BatchStatus::EingabeNichtLesbar;
    // A statement that failed was shown already; it ends the run unsuccessfully.
    const int FehlerVorher = AnzahlDatenbankfehler();
    // Compares with the count at the start, so it stays true once any statement of this run has
    // failed.
    const auto Lesefehler = [&] { return AnzahlDatenbankfehler() != FehlerVorher; };
    tQZ4Dat Dat;
    TDMQZ4 DM;
    if (O.Zentral.isEmpty())
        konfiguriere(O, Dat);
    else
        konfiguriereZentral(O, Passwort, Dat, DM);
    Dat.AdminDaten.DatenbankZeitlimit = GueltigesZeitlimit(QSettings().value(ZeitlimitSchluessel));
    if (!DM.OpenDBVarnik(Dat, false)) {
        // Only a central login that gave a reason is reported here, since there the database opens
        // with the user's own login.
        if (const QString& F = Dat.AdminDaten.VarnikZugriff.Fehler; !O.Zentral.isEmpty() && !F.isEmpty())
            ZeigeMeldung(
                kTitel, QStringLiteral("Anmeldung als ") + inHochkommas(O.Benutzer) + QStringLiteral(" fehlgeschlagen"),
                F, miFehler, MeldungsButton::OK);
        return BatchStatus::EingabeNichtLesbar;
    }
    if (Lesefehler())
        return BatchStatus::EingabeNichtLesbar;
    // Year and section are taken from the same source: with LASchuljahr 0 both come from the host,
    // and LAAbschnitt is ignored.
    Dat.Schuljahr = O.LASchuljahr > 0 ? O.LASchuljahr : Dat.VarnikDaten.Schuljahr;
    Dat.Abschnitt = O.LASchuljahr > 0 ? O.LAAbschnitt : Dat.VarnikDaten.Abschnitt;

    QString Fehler;
    std::shared_future<bool> PasswortRichtig;
    // A null result means the login failed at once, with the reason in Fehler. Otherwise the
    // rights are usable now, but the password is settled only through PasswortRichtig.
    const std::unique_ptr<tHostRechte> Rechte =
        HostAnmeldung()->AnmeldenOhneWarten(DM, Dat, O.Benutzer, Passwort, Fehler, PasswortRichtig);
    // Needed for the login only (the running test keeps a copy of its own).
    Passwort.fill(u'\0');
    Passwort.clear();
    const auto AnmeldungFehlgeschlagen = [&](const QString& Grund) {
        ZeigeMeldung(kTitel,
                     QStringLiteral("Anmeldung als ") + inHochkommas(O.Benutzer) + QStringLiteral(" fehlgeschlagen"),
                     Grund, miFehler, MeldungsButton::OK);
        return BatchStatus::EingabeNichtLesbar;
    };
    if (!Rechte)
        return AnmeldungFehlgeschlagen(Fehler);
    // The classes are read and computed while the password test runs; every
    // way out of the run before it is over waits for it, and with a wrong
    // password the failed login is all the run shows.
    tAusstehendeAnmeldung Anmeldung(PasswortRichtig);
    // From here on, every return before the confirmation must go through Ende. Bestaetigt first
    // restores the normal presenter, so the failed login is shown and not queued, and it replaces
    // whatever status the run had reached.
    const auto Ende = [&](int Status) {
        return Anmeldung.Bestaetigt() ? Status : AnmeldungFehlgeschlagen(AnmeldefehlerText(bcPasswortFalsch));
    };
    if (Lesefehler())
        return Ende(BatchStatus::EingabeNichtLesbar);

    QStringList Klassen = O.Klassen;
    if (O.AlleKlassen) {
        Klassen = klassenDesLernabschnitts(DM, Dat);
        // With all classes asked for, those the user may not see are left out silently. A class
        // named in the options is refused with a message in Vorbereiten and ends the run.
        Klassen.removeIf([&](const QString& K) { return !Rechte->DarfKlasseSehen(K); });
        if (Lesefehler())
            return Ende(BatchStatus::EingabeNichtLesbar);
    }
    const int Anzahl = int(Klassen.size());
    const int Worker = BatchWorkerZahl(O.Worker, Anzahl);
    // Sized in advance and indexed by class: the work on class i touches only element i, so no
    // lock is needed, and the class order survives whichever worker finishes first. A null element
    // after reading means a class without rows.
    std::vector<std::unique_ptr<tLaufKlasse>> Gelesen(size_t(Klassen.size()));
    const auto Vorbereiten = [&](int i) {
        const QString& K = Klassen[i];
        if (!Rechte->DarfKlasseSehen(K)) {
            ZeigeKurzMeldung(QStringLiteral("Zugriff auf die Prognose- und Leistungsdaten der Klasse ") +
                                 inHochkommas(K) + QStringLiteral(" nicht gestattet!"),
                             miFehler, MeldungsButton::OK);
            return false;
        }
        auto L = std::make_unique<tLaufKlasse>();
        L->Klasse = K;
        L->K = std::make_unique<tBatchKlasse>(O, true);
        uebernimm(Dat, L->K->Dat());
        // This is the host's current school year, not the chosen period that uebernimm has just
        // copied into the record.
        L->K->SetzeSchuljahr(Dat.VarnikDaten.Schuljahr);
        Gelesen[size_t(i)] = std::move(L);
        return true;
    };
    const auto KeineLeistungsdaten = [&](int i) {
        ZeigeKurzMeldung(QStringLiteral("Keine Leistungsdaten der Klasse ") + inHochkommas(Klassen[i]) +
                             QStringLiteral(" gefunden!"),
                         miFehler, MeldungsButton::OK);
    };
    // Json and text go through the ordered list. The table formats also create it, but leave it
    // unfinished and build their output at the end.
    const bool AlsListe = O.Format == tBatchOptionen::tFormat::Json || O.Format == tBatchOptionen::tFormat::Text;
    tGeordneteAusgabe Liste(Ausgabe, Anzahl,
                            O.Format == tBatchOptionen::tFormat::Json ? BatchJsonForm() : BatchTextForm(), Weiter);
    Anmeldung.HalteZurueck(Liste);
    // However the run is left, the password test no longer reaches the list once it is gone.
    const auto ListeLoslassen = qScopeGuard([&] { Anmeldung.LasseListeLos(); });
    // Reads class i on the connection and computes it; a class without rows
    // leaves an empty part and its record. False when the reading failed.
    const auto LiesUndBerechne = [&](TDMQZ4& Verbindung, int i) {
        tLaufKlasse& L = *Gelesen[size_t(i)];
        // A skipped class is not a read error, hence true; the failed login is reported by Ende.
        if (Anmeldung.Abgelehnt())
            return true;
        if (!LiesLernAbschnittKlassenLeistungsdaten(Verbindung, L.K->Dat(), L.Klasse))
            return false;
        // A class without rows is dropped here without a message. Whether that is an error is
        // decided after all workers are done.
        if (L.K->Dat().KlasseLeistungsdaten.AnzahlLD() == 0) {
            Gelesen[size_t(i)].reset();
            Liste.Fertig(i, QByteArray());
            return true;
        }
        berechne(O, Verbindung, *Rechte, L, i, Liste);
        return true;
    };

    // The central server keeps to the single connection below, whatever the number of workers.
    if (Worker > 1 && O.Zentral.isEmpty()) {
        // Each worker reads its classes on a connection of its own: the
        // reading is the larger part of a class's cost besides the forecasts.
        for (int i = 0; i < Anzahl; ++i)
            if (!Vorbereiten(i))
                return Ende(BatchStatus::EingabeNichtLesbar);
        std::vector<std::unique_ptr<TDMQZ4>> Leser(static_cast<size_t>(Worker));
        // Shared by the workers: after one failure, classes not yet begun are passed over, while
        // those in progress run to their end.
        std::atomic<bool> Fehlgeschlagen(false);
        VerteileAufWorker(
            Anzahl, Worker,
            [&](int w, int i) {
                if (Fehlgeschlagen)
                    return;
                std::unique_ptr<TDMQZ4>& V = Leser[size_t(w)];
                // Opened with a worker's first class, so a worker that gets none opens no
                // connection; later classes of the same worker reuse it.
                if (!V) {
                    V = std::make_unique<TDMQZ4>();
                    if (!V->OeffneLeseverbindungWie(DM)) {
                        Fehlgeschlagen = true;
                        return;
                    }
                }
                if (!LiesUndBerechne(*V, i))
                    Fehlgeschlagen = true;
            },
            [&](int w) { Leser[size_t(w)].reset(); });
        if (Fehlgeschlagen)
            return Ende(BatchStatus::EingabeNichtLesbar);
        // A named class without rows is an error. Looking in class order makes the message name
        // the first one in the user's list, not the one a worker happened to find first.
        if (!O.AlleKlassen)
            for (int i = 0; i < Anzahl; ++i)
                if (!Gelesen[size_t(i)]) {
                    KeineLeistungsdaten(i);
                    return Ende(BatchStatus::EingabeNichtLesbar);
                }
    } else {
        // One connection: it reads class after class while the workers
        // compute those already read.
        bool Gescheitert = false;
        const auto Lies = [&](int i) {
            // Stops the reading without setting Gescheitert, because a rejected password is no
            // read error and Ende reports it.
            if (Anmeldung.Abgelehnt())
                return false;
            if (!Vorbereiten(i) ||
                !LiesLernAbschnittKlassenLeistungsdaten(DM, Gelesen[size_t(i)]->K->Dat(), Klassen[i])) {
                Gescheitert = true;
                return false;
            }
            // With all classes asked for, an empty class stays as a null element and the worker
            // hands in an empty part for it. A class named by the user ends the run instead.
            if (Gelesen[size_t(i)]->K->Dat().KlasseLeistungsdaten.AnzahlLD() == 0) {
                Gelesen[size_t(i)].reset();
                if (!O.AlleKlassen) {
                    KeineLeistungsdaten(i);
                    Gescheitert = true;
                    return false;
                }
            }
            return true;
        };
        VerteileVorbereiteteAufWorker(Anzahl, Worker, Lies, [&](int, int i) {
            if (tLaufKlasse* L = Gelesen[size_t(i)].get())
                berechne(O, DM, *Rechte, *L, i, Liste);
            else
                Liste.Fertig(i, QByteArray());
        });
        // Checked only after the distribution has returned, because Lies may set the flag while
        // other classes are still being computed.
        if (Gescheitert)
            return Ende(BatchStatus::EingabeNichtLesbar);
    }
    // The last point at which the password can be pending. It has to stay ahead of everything
    // below, so that no letter is made and no forecast written back for a user who is not
    // confirmed.
    if (const int Status = Ende(BatchStatus::Erfolg); Status != BatchStatus::Erfolg)
        return Status;
    // Catches statements that failed while the classes were computed and that no return value
    // reported.
    if (Lesefehler())
        return BatchStatus::EingabeNichtLesbar;
    // Closes the gaps left by classes without rows and keeps the class order.
    std::vector<tLaufKlasse> Lauf;
    for (std::unique_ptr<tLaufKlasse>& L : Gelesen)
        if (L)
            Lauf.push_back(std::move(*L));

    // An empty output alone would leave a nightly job's reader guessing why.
    if (O.AlleKlassen && Lauf.empty())
        ZeigeKurzMeldung(QStringLiteral("Im Lernabschnitt %1.%2 gibt es keine Klasse der Jahrgänge 08 bis 10, die ")
                                 .arg(Dat.Schuljahr)
                                 .arg(Dat.Abschnitt) +
                             inHochkommas(O.Benutzer) + QStringLiteral(" sehen darf."),
                         miInformation, MeldungsButton::OK);
    // A run with a template ends here: it returns the status of the letters, and Bilanz stays
    // untouched.
    if (!O.Vorlage.isEmpty())
        return schreibeBriefe(O, DM, Dat, Lauf);

    if (AlsListe) {
        Liste.Abschliessen();
    } else {
        QList<QStringList> Tabelle;
        for (const tLaufKlasse& L : Lauf) {
            if (L.Tabelle.isEmpty())
                continue;
            // Titles and separators appear only with several classes: 09A and 09B each give a line
            // "Klasse ...", their rows and a blank line, while a single class gives its rows
            // alone.
            if (Lauf.size() > 1)
                Tabelle << QStringList{QStringLiteral("Klasse ") + L.Klasse};
            Tabelle << L.Tabelle;
            if (Lauf.size() > 1)
                Tabelle << QStringList{QString()};
        }
        Ausgabe = BatchTabelle(Tabelle);
    }

    tHostBatchBilanz B;
    B.Klassen = int(Lauf.size());
    for (const tLaufKlasse& L : Lauf)
        B.Schueler += L.Schueler;
    bool Schreibfehler = false;
    if (O.Zurueckschreiben) {
        // Counted afresh, so that the comparison after the loop shows only errors of the writing.
        const int FehlerVorSchreiben = AnzahlDatenbankfehler();
        tZurueckschreibBilanz Abbruch;
        size_t i = 0;
        // When writing is broken off, i stays on that class, whose students are already in the
        // balance.
        while (i < Lauf.size() && schreibeZurueck(DM, *Rechte, Lauf[i], B, Abbruch))
            ++i;
        // A database that went away or stays locked fails every further
        // statement the same way: the classes not reached are not tried.
        if (Abbruch.Abbruch != tAbbruchGrund::Keiner) {
            // Starts behind the class that was broken off: with 5 classes and a stop at index 2,
            // the students of classes 3 and 4 are added as not tried.
            for (++i; i < Lauf.size(); ++i)
                B.NichtVersucht += Lauf[i].K->Dat().KlasseLeistungsdaten.AnzahlLD();
            MeldeZurueckschreibAbbruch(Abbruch.Abbruch, Abbruch.AbbruchFehlertext, DM.Zeitlimit(), B.Geschrieben,
                                       B.Unveraendert, B.Fehlgeschlagen, B.NichtVersucht);
        }
        // Makes the run unsuccessful even if a statement failed without any student being counted
        // as failed.
        Schreibfehler = AnzahlDatenbankfehler() != FehlerVorSchreiben;
        QTextStream Fehlerausgabe(stderr);
        Fehlerausgabe << "qz4-prognose: zurückgeschrieben: " << B.Geschrieben << " Schüler geschrieben, "
                      << B.Unveraendert << " unverändert, " << B.Fehlgeschlagen << " fehlgeschlagen";
        if (B.NichtVersucht > 0)
            Fehlerausgabe << ", " << B.NichtVersucht << " nicht versucht";
        Fehlerausgabe << Qt::endl;
    }
    // Filled only here, so a caller finds its balance unchanged after an earlier return.
    if (Bilanz)
        *Bilanz = B;
    return B.Fehlgeschlagen > 0 || B.NichtVersucht > 0 || Schreibfehler ? BatchStatus::ZurueckschreibFehler
                                                                        : BatchStatus::Erfolg;
}
