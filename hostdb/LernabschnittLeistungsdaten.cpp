/*
 * Reads students' report data from the host database: grades, assignments, remarks, photos and
 * parents' addresses. There are two main paths, one for the students of a class in one period and
 * one for the periods of a single student; both walk the period rows and fetch the details of each
 * row with further queries, sharing the grade reader. Rows are walked by durchlaufe or a local try
 * block, which turn a field error into a message and false. The functions look students, subjects
 * and courses up in P, so the master data must have been read before.
 */
#include "hostdb/LernabschnittLeistungsdaten.h"

#include "app/files/RtfText.h"
#include "app/messages/Meldung.h"
#include "app/settings/Halbjahr.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/LogDatei.h"
#include "engine/Prognose.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/Stammdatensuche.h"

#include <QCollator>
#include <QLocale>

namespace {

// Upper limits for students of a class, report subjects of a period and periods of a student. What
// lies beyond is dropped and noted in the log, whose texts repeat 50 and 40 as words of their own
// and must be changed along with these.
constexpr int kMaxSchueler = 50;
constexpr int kMaxNoten = 50;
constexpr int kMaxAbschnitte = 40;

// Joins the parts of an assignment and of an address; zuweisungFuer splits at the same text, so
// writer and reader must share it.
const QString kTrenner = QStringLiteral(" — ");
const QString kFehler = QStringLiteral("Fehler bei Datenbankabfrage");

// Ids arrive as text but are bound as numbers where possible: "17" becomes 17, and text that is no
// whole number stays text.
QVariant idWert(const QString& ID)
{
    bool ok = false;
    const qlonglong zahl = ID.trimmed().toLongLong(&ok);
    return ok ? QVariant(zahl) : QVariant(ID);
}

// Runs the rows; an error ends the walk with the caption.
template <typename tZeile> bool durchlaufe(tAbfrage& Q, const QString& Caption, tZeile Zeile)
{
    // The callback returns false to stop early, which still counts as success; only an
    // EDatenbankFehler gives false. Fields are read inside the callback, so errors from them are
    // caught here too.
    try {
        while (Q.Naechste())
            if (!Zeile())
                break;
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(Caption, f);
        return false;
    }
    return true;
}

// Fills Liste with one entry for each assignment, such as "12 — X" for Fach_ID 12 and Kursart X.
// The list is emptied first, so a failed query leaves it empty. The query comes from the caller,
// which lets the class reader use one query for many students.
bool zuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste, const QString& Caption, tAbfrage& Q)
{
    Liste.clear();
    tAbfrage* q = &Q;
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerZuweisungen")), QStringLiteral("WHERE Abschnitt_ID = ?"),
                    QString(), true, *q, {idWert(LAID)}))
        return false;
    return durchlaufe(*q, Caption, [&] {
        Liste.append(q->Text("Fach_ID") + kTrenner + q->Text("Kursart"));
        return true;
    });
}

bool zuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste, const QString& Caption)
{
    // The temporary query lives until the end of the whole expression, so the reference stays
    // valid throughout the call.
    return zuweisungen(DM, LAID, Liste, Caption, *DM.CreateQry(1));
}

// Returns the part behind the separator of the first entry for this subject: 12 finds "12 — X" and
// gives "X". An entry without a separator matches but gives an empty text, as does a subject that
// is not listed.
QString zuweisungFuer(const QStringList& Zuweisungen, int FachID)
{
    const QString schluessel = QString::number(FachID);
    for (const QString& Zeile : Zuweisungen) {
        const qsizetype pos = Zeile.indexOf(kTrenner);
        const QString links = pos < 0 ? Zeile : Zeile.left(pos);
        if (links.trimmed().compare(schluessel, Qt::CaseInsensitive) == 0)
            return pos < 0 ? QString() : Zeile.mid(pos + kTrenner.size()).trimmed();
    }
    return {};
}

// The grade rows of one period; Klassenform reads every column, with NULL
// as 0 and the epochal flag, the history form NULL as -1 for ids and hours.
bool noten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten, const QStringList& Zuweisungen,
           bool Klassenform, tAbfrage& Q)
{
    tAbfrage* q = &Q;
    const QString sql =
        Klassenform ? DM.SelectAlle(QStringLiteral("SchuelerLeistungsdaten"))
                    : QStringLiteral("SELECT ID, Abschnitt_ID, Fach_ID, AufZeugnis, FachLehrer, Kurs_ID, Kursart, "
                                     "NotenKrz, Lernentw, Fehlstd, uFehlstd, Warnung, Warndatum, Hochrechnung FROM ") +
                          DM.GetDBTabellenname(QStringLiteral("SchuelerLeistungsdaten"));
    if (!DM.OpenQry(sql, QStringLiteral("WHERE Abschnitt_ID = ?"), QStringLiteral("ORDER BY FachLehrer"), true, *q,
                    {idWert(LAID)}))
        return false;
    // A missing id or number of hours becomes 0 or -1 depending on the form, while Kurs_ID and
    // Hochrechnung fall back to 0 in both.
    const int nullWert = Klassenform ? 0 : -1;
    int gezaehlt = 0;
    bool gekappt = false;
    const bool ok = durchlaufe(*q, kFehler, [&] {
        // Subjects not meant for the report are passed over before counting, so they do not use up
        // places under the limit.
        if (q->Text("AufZeugnis") != u"+")
            return true;
        // Counting goes on beyond the limit so that the log can name the surplus: 53 report
        // subjects give "3 nicht gelesen".
        if (++gezaehlt > kMaxNoten) {
            gekappt = true;
            return true;
        }
        taNote N;
        N.LDID = q->Int("ID", nullWert);
        N.FachID = q->Int("Fach_ID", nullWert);
        N.Fach = GetFachKrz(P.dicFaecher, N.FachID);
        N.FachBez = GetFachBezeichnung(P.dicFaecher, N.FachID);
        N.FL = q->Text("FachLehrer");
        N.Kurs = GetKursKurzBez(P.dicKurse, q->Int("Kurs_ID", 0));
        N.KursArt = q->Text("Kursart");
        N.Note = q->Text("NotenKrz");
        N.FABemerkung = q->Text("Lernentw");
        N.FFS_G = q->Int("Fehlstd", nullWert);
        N.FFS_U = q->Int("uFehlstd", nullWert);
        N.Warnung = q->Flag("Warnung");
        N.WarnDatum = q->Text("Warndatum");
        N.Hochrechnung = q->Int("Hochrechnung", 0);
        // The history form's SELECT does not name this column, and reading a column the row lacks
        // raises EDatenbankFehler.
        if (Klassenform)
            N.Epochal = q->Flag("VorherAbgeschl");
        if (!Zuweisungen.isEmpty())
            N.Zuweisung = zuweisungFuer(Zuweisungen, N.FachID);
        N.ZuwFID = 0;
        // Appends without clearing, so the caller has to hand in an empty list. After an error the
        // grades read up to then stay in it.
        Noten.append(N);
        return true;
    });
    if (gekappt)
        SchreibeLog(QStringLiteral("Lernabschnitt ") + LAID + QStringLiteral(": mehr als 50 Zeugnisfächer, ") +
                    QString::number(gezaehlt - kMaxNoten) + QStringLiteral(" nicht gelesen"));
    return ok;
}

bool noten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten, const QStringList& Zuweisungen,
           bool Klassenform)
{
    return noten(P, DM, LAID, Noten, Zuweisungen, Klassenform, *DM.CreateQry(1));
}

// The locale's case-sensitive comparison of "Nachname, Vorname".
QCollator namensVergleich()
{
    // Uses the program's default locale, so the order of names follows the language set there.
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

} // namespace

// Stored remarks are either plain text or RTF, told apart by the opening "{\rtf" after trimming.
// Both come back as trimmed plain text.
QString BemerkungAlsText(const QString& Gespeichert)
{
    const QString text = Gespeichert.trimmed();
    if (!text.startsWith(QStringLiteral("{\\rtf")))
        return text;
    return RTFAlsText(text).trimmed();
}

bool IsSchulformGEGMSK(const tVarnikdaten& Daten)
{
    return Daten.SchulformKrz == u"GE" || Daten.SchulformKrz == u"GM" || Daten.SchulformKrz == u"SK";
}

// Works from P.Abschnitt, whereas GetSchuelerLeistungsdaten looks for the current period with
// P.VarnikDaten.Abschnitt; the two fields are separate.
int GetHalbjahr(const tQZ4Dat& P)
{
    return HalbjahrAusAbschnitt(P.VarnikDaten.AnzahlAbschnitte, P.Abschnitt);
}

bool LiesLernAbschnittZuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste)
{
    return zuweisungen(DM, LAID, Liste, kFehler);
}

// Differs from LiesLernAbschnittZuweisungen only in the caption, which appears for errors while
// rows are read. A statement that fails to run is reported by stelleZusammen with its own caption.
bool GetLernAbschnittZuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste)
{
    return zuweisungen(DM, LAID, Liste,
                       QStringLiteral("Fehler bei Datenbankabfrage der Tabelle \"SchuelerZuweisungen\""));
}

// Class form of the grades; the caller supplies the assignments already read, and an empty list
// leaves the assignment of each grade unset.
bool LiesLernAbschnittSchuelerLeistungsdaten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten,
                                             const QStringList& Zuweisungen)
{
    return noten(P, DM, LAID, Noten, Zuweisungen, true);
}

bool GetLernAbschnittSchuelerLeistungsdaten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten)
{
    QStringList liste;
    // Only the school forms GE, GM and SK cost the extra query. Its result is not checked, so the
    // grades are read even when the assignments could not be.
    if (IsSchulformGEGMSK(P.VarnikDaten))
        GetLernAbschnittZuweisungen(DM, LAID, liste);
    return noten(P, DM, LAID, Noten, liste, false);
}

// Fills P.KlasseLeistungsdaten with the students of one class in the year and period of P, then
// sorts them by name. The old list is cleared before the query, so it is empty if that fails. If
// the walk breaks off, the students read so far remain, unsorted, and the result is false.
bool LiesLernAbschnittKlassenLeistungsdaten(TDMQZ4& DM, tQZ4Dat& P, const QString& Klasse)
{
    tKlasseLeistungsdaten& K = P.KlasseLeistungsdaten;
    K.LD.clear();
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerLernabschnittsdaten")),
                    QStringLiteral("WHERE Jahr = ? AND Abschnitt = ? AND Klasse = ?"), QString(), true, *q,
                    {P.Schuljahr, P.Abschnitt, Klasse}))
        return false;
    QStringList liste;
    int ueberzaehlig = 0;
    // Every student's assignments and grades come from the same two
    // statements, prepared once while the class is walked.
    const auto zuweisungenQ = DM.CreateQry(1);
    const auto notenQ = DM.CreateQry(1);
    zuweisungenQ->SetzeWiederverwenden(true);
    notenQ->SetzeWiederverwenden(true);
    const bool ok = durchlaufe(*q, kFehler, [&] {
        const auto s = P.dicSchueler.constFind(q->Int("Schueler_ID", -1));
        // Only students held in P.dicSchueler are taken; a period row of anyone else is skipped
        // without a message.
        if (s == P.dicSchueler.constEnd())
            return true;
        // Students marked ZieldifferentesLernen take part only when the general parameter allows
        // it.
        if (s->ZieldifferentesLernen && !P.Parameter.Allgemein.ZielDifferentesLernen)
            return true;
        // Checked after the two filters, so skipped rows take no place: with 52 remaining
        // students, 50 are read and 2 are logged.
        if (K.AnzahlLD() >= kMaxSchueler) {
            ++ueberzaehlig;
            return true;
        }
        taKLeistungsDaten L;
        L.NachVorName = s->NachVorName;
        L.Vorname = s->Vorname;
        L.NachName = s->NachName;
        L.GSEmpfehlung = s->GSEmpfehlung;
        L.A_Klasse = q->Text("Klasse");
        L.A_Jahrgang = q->Int("Jahrgang", -1);
        L.A_ASDJahrgang = q->Text("ASDJahrgang");
        L.KLehrer = q->Text("KlassenLehrer");
        L.sKLehrer_ID = q->Int("StvKlassenLehrer_ID", -1);
        L.SID = q->Int("Schueler_ID", -1);
        L.LAID = q->Int("ID", -1);
        L.FS_G = q->Int("SumFehlStd", 0);
        L.FS_U = q->Int("SumFehlStdU", 0);
        L.PruefOrdnung = q->Text("PruefOrdnung");
        // The host's own key is kept beside the value derived from it below, so both are available
        // to later steps.
        L.HostAbschluss = q->Text("Abschluss");
        L.HostAbschlIstPrognose = q->Text("AbschlIstPrognose");
        L.Abschluss = AbschlussAusHostSchluessel(L.HostAbschluss);
        L.Abschluss_B = q->Text("Abschluss_B");
        L.ZeugnisBem = BemerkungAlsText(q->Text("ZeugnisBem"));
        L.VersetzungKrz = q->Text("VersetzungKrz");
        L.LBNWNote = q->Text("Gesamtnote_NW");
        L.LBALNote = q->Text("Gesamtnote_GS");
        L.PAErgebnis = q->Text("PruefAlgoErgebnis");
        L.HostPAErgebnis = L.PAErgebnis;
        L.MoeglNPFaecher = q->Text("MoeglNPFaecher");
        L.Schulgliederung = q->Text("ASDSchulgliederung");
        L.Wiederholung = q->Text("Wiederholung");
        L.Konferenzdatum = q->Text("Konferenzdatum");
        L.ZeugnisDatum = q->Text("ZeugnisDatum");
        const QString laid = QString::number(L.LAID);
        // Neither detail result stops the walk. A student whose assignments or grades fail to load
        // stays in the list with what was read, and the failed statement has been shown and
        // counted by ZeigeFehlermeldung.
        zuweisungen(DM, laid, liste, kFehler, *zuweisungenQ);
        // Here the assignments are used for each school form, unlike in
        // GetLernAbschnittSchuelerLeistungsdaten. L is new for each row, so its grade list starts
        // empty.
        noten(P, DM, laid, L.Noten, liste, true, *notenQ);
        K.LD.append(L);
        return true;
    });
    if (ueberzaehlig > 0)
        SchreibeLog(QStringLiteral("Klasse ") + Klasse + QStringLiteral(": mehr als 50 Schüler, ") +
                    QString::number(ueberzaehlig) + QStringLiteral(" nicht gelesen"));
    if (!ok)
        return false;

    // Selection sort as the grid has always shown it: equal names keep the
    // first found in front, though the order is not stable in general.
    const QCollator vergleich = namensVergleich();
    // A swap can move an entry past one of the same name. With B1, B2, A, where B1 and B2 are
    // equal, the first step swaps A with B1 and leaves A, B2, B1. A stable sort would give A, B1,
    // B2 and so change the order on screen.
    for (int i = 0; i + 1 < K.AnzahlLD(); ++i) {
        int kleinster = i;
        for (int j = i + 1; j < K.AnzahlLD(); ++j)
            if (vergleich.compare(K.LD.at(j).NachVorName, K.LD.at(kleinster).NachVorName) < 0)
                kleinster = j;
        if (kleinster != i)
            K.LD.swapItemsAt(i, kleinster);
    }
    return true;
}

// Reads the first remark row of a period. When there is none, both texts keep what the caller put
// in them and the result is still true, so they should be empty beforehand.
bool GetLernAbschnittASVAUEBem(TDMQZ4& DM, const QString& LAID, QString& ASVBem, QString& AUEBem)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerLD_PSFachBem")), QStringLiteral("WHERE Abschnitt_ID = ?"),
                    QString(), true, *q, {idWert(LAID)}))
        return false;
    try {
        if (q->Naechste()) {
            ASVBem = BemerkungAlsText(q->Text("ASV"));
            AUEBem = BemerkungAlsText(q->Text("LELS"));
        }
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(kFehler, f);
        return false;
    }
    return true;
}

// Collects a student's periods, oldest first, into E. E is reset at the start, so nothing of an
// earlier student survives. If the walk fails, the periods read so far remain, but the subject
// lists and LAAktuell have not been filled.
bool GetSchuelerLeistungsdaten(TDMQZ4& DM, const tQZ4Dat& P, int SID, bool NurAktuellenLA, bool NurMitPrognose,
                               tSchuelerLeistungsdaten& E)
{
    E = tSchuelerLeistungsdaten();
    tVarnikSchueler s;
    GetSchueler(P.dicSchueler, SID, s);
    E.Name = s.NachVorName;
    E.Vorname = s.Vorname;
    E.NachName = s.NachName;
    E.Klasse = s.Klasse;
    E.GSEmpfehlung = s.GSEmpfehlung;
    E.Jahrgang = s.Jahrgang;
    E.ASDJahrgang = s.ASDJahrgang;
    E.SID = SID;

    QString filter = QStringLiteral("WHERE Schueler_ID = ?");
    QVariantList werte{SID};
    if (NurAktuellenLA) {
        filter += QStringLiteral(" AND Jahr = ? AND Abschnitt = ?");
        // Same order as the placeholders: student, year, period. In central access stelleZusammen
        // adds the school-owner number behind them.
        werte << P.VarnikDaten.Schuljahr << P.VarnikDaten.Abschnitt;
    }
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerLernabschnittsdaten")), filter,
                    QStringLiteral("ORDER BY Jahr, Abschnitt"), true, *q, werte))
        return false;
    bool gekappt = false;
    const bool ok = durchlaufe(*q, kFehler, [&] {
        // Upper-level periods are left out before the limit is checked and therefore do not count
        // towards the 40.
        if (IstSekII(P.dicJahrgaenge, q->Text("ASDJahrgang")))
            return true;
        const QString abschluss = AbschlussAusHostSchluessel(q->Text("Abschluss"));
        // With NurMitPrognose, a period counts only if the host's key leads to a non-empty
        // qualification.
        if (NurMitPrognose && abschluss.isEmpty())
            return true;
        // The statement sorts by year and period, so the earliest 40 are kept and later ones
        // dropped.
        if (E.AnzahlLA() >= kMaxAbschnitte) {
            gekappt = true;
            return true;
        }
        taSLeistungsDaten L;
        L.Jahr = q->Int("Jahr", -1);
        L.Abschnitt = q->Int("Abschnitt", -1);
        L.LAID = q->Int("ID", -1);
        L.SemesterGewertet = q->Flag("SemesterWertung");
        L.Wiederholung = q->Flag("Wiederholung");
        L.Klasse = q->Text("Klasse");
        L.Jahrgang = q->Int("Jahrgang", -1);
        L.ASDJahrgang = q->Text("ASDJahrgang");
        L.KLehrer = q->Text("KlassenLehrer");
        L.sKLehrer_ID = q->Int("StvKlassenLehrer_ID", -1);
        L.FS_G = q->Text("SumFehlStd");
        L.FS_U = q->Text("SumFehlStdU");
        L.PruefOrdnung = q->Text("PruefOrdnung");
        L.Abschluss = abschluss;
        L.VersetzungKrz = q->Text("VersetzungKrz");
        L.LBNWNote = q->Text("Gesamtnote_NW");
        L.LBALNote = q->Text("Gesamtnote_GS");
        L.Konferenzdatum = q->Text("Konferenzdatum");
        L.ZeugnisDatum = q->Text("ZeugnisDatum");
        // Remarks and grades cost further queries for each period and are skipped when only
        // prognoses are wanted. The grade lists then stay empty, and so do the subject lists built
        // from them below.
        if (!NurMitPrognose) {
            L.ZeugnisBem = BemerkungAlsText(q->Text("ZeugnisBem"));
            const QString laid = QString::number(L.LAID);
            GetLernAbschnittSchuelerLeistungsdaten(P, DM, laid, L.Noten);
            GetLernAbschnittASVAUEBem(DM, laid, L.AuSBem, L.AUEBem);
        }
        E.LD.append(L);
        return true;
    });
    if (gekappt)
        SchreibeLog(QStringLiteral("Schüler ") + QString::number(SID) +
                    QStringLiteral(": mehr als 40 Lernabschnitte, die späteren nicht gelesen"));
    if (!ok)
        return false;

    for (const taSLeistungsDaten& L : E.LD) {
        QString& liste = IstSekII(P.dicJahrgaenge, L.ASDJahrgang) ? E.S2Faecher : E.S1Faecher;
        for (const taNote& N : L.Noten) {
            // A grade whose subject has no short name would otherwise add a bare "|".
            if (N.Fach.isEmpty())
                continue;
            const QString eintrag = N.Fach + u'|';
            if (!liste.contains(eintrag))
                liste += eintrag;
        }
    }
    for (int i = 0; i < E.AnzahlLA(); ++i) {
        if (E.LD.at(i).Jahr == P.VarnikDaten.Schuljahr && E.LD.at(i).Abschnitt == P.VarnikDaten.Abschnitt) {
            // Counted from 1: a match at index 2 gives 3. Without a match LAAktuell keeps its
            // initial value. The first match ends the search.
            E.LAAktuell = i + 1;
            break;
        }
    }
    return true;
}

bool GetSchuelerLeistungsdaten(TDMQZ4& DM, tQZ4Dat& P, int SID, bool NurAktuellenLA, bool NurMitPrognose)
{
    // The reader takes P as constant and fills a separate object, so it never changes the data it
    // is reading from. The result is moved into P even after a failure, replacing the previous
    // student's data with what was read.
    tSchuelerLeistungsdaten E;
    const bool Ok = GetSchuelerLeistungsdaten(DM, P, SID, NurAktuellenLA, NurMitPrognose, E);
    P.SchuelerLeistungsdaten = std::move(E);
    return Ok;
}

// Reads one period of a student. False means either that there is no such row, which shows no
// message, or that reading failed. R is reset first, so it holds initial values when no row is
// found.
bool GetSchuelerLADaten(TDMQZ4& DM, int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R)
{
    R = tVarnikLADaten();
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerLernabschnittsdaten")),
                    QStringLiteral("WHERE Schueler_ID = ? AND Jahr = ? AND Abschnitt = ?"),
                    QStringLiteral("ORDER BY Jahr, Abschnitt"), true, *q, {SID, Schuljahr, Abschnitt}))
        return false;
    try {
        if (!q->Naechste())
            return false;
        R.ID = q->Int("ID", -1);
        R.Schueler_ID = q->Int("Schueler_ID", -1);
        R.ASDJahrgang = q->Text("ASDJahrgang");
        R.FS_G = q->Text("SumFehlStd");
        R.FS_U = q->Text("SumFehlStdU");
        R.Klasse = q->Text("Klasse");
        R.KLehrer = q->Text("KlassenLehrer");
        R.sKLehrer_ID = q->Int("StvKlassenLehrer_ID", -1);
        R.Konferenzdatum = q->Text("Konferenzdatum");
        R.LBALNote = q->Text("Gesamtnote_GS");
        R.LBNWNote = q->Text("Gesamtnote_NW");
        R.PruefOrdnung = q->Text("PruefOrdnung");
        R.SemesterGewertet = q->Flag("SemesterWertung");
        R.VersetzungKrz = q->Text("VersetzungKrz");
        R.Wiederholung = q->Flag("Wiederholung");
        // Taken as stored, without BemerkungAlsText: a remark kept as RTF arrives here as RTF,
        // unlike in the class and history readers.
        R.ZeugnisBem = q->Text("ZeugnisBem");
        R.Zeugnisdatum = q->Text("ZeugnisDatum");
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(kFehler, f);
        return false;
    }
    return true;
}

namespace {

// Where a known image format starts in the bytes; -1 when none does.
qsizetype bildAnfang(const QByteArray& Bytes)
{
    static const QList<QByteArray> signaturen = {QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray("\xff\xd8\xff", 3),
                                                 QByteArray("GIF87a"), QByteArray("GIF89a"), QByteArray("BM")};
    qsizetype erster = -1;
    for (const QByteArray& s : signaturen) {
        const qsizetype pos = Bytes.indexOf(s);
        if (pos >= 0 && (erster < 0 || pos < erster))
            erster = pos;
    }
    return erster;
}

} // namespace

// Delivers the student's picture without the bytes stored in front of it. Bild is cleared first,
// so it is empty whenever the result is false. False covers an unknown student, no photo row,
// bytes without a known signature and a failed query alike.
bool LiesSchuelerFoto(TDMQZ4& DM, const tQZ4Dat& P, int SID, QByteArray& Bild)
{
    Bild.clear();
    const auto s = P.dicSchueler.constFind(SID);
    // The flag from the master data saves a query for students without a photo.
    if (s == P.dicSchueler.constEnd() || !s->FotoVorhanden)
        return false;
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerFotos")), QStringLiteral("WHERE Schueler_ID = ?"), QString(),
                    true, *q, {SID}))
        return false;
    try {
        if (!q->Naechste())
            return false;
        const QByteArray bytes = q->Bytes("Foto");
        const qsizetype anfang = bildAnfang(bytes);
        if (anfang < 0)
            return false;
        Bild = bytes.mid(anfang);
    } catch (const EDatenbankFehler& f) {
        ZeigeKurzMeldung(f.Meldung(), miFehler, MeldungsButton::OK);
        return false;
    }
    return true;
}

// Builds one text for each address row, its parts joined by kTrenner. Liste is cleared first;
// after an error it holds the rows finished until then.
bool GetErzAdressen(TDMQZ4& DM, int SID, QStringList& Liste)
{
    Liste.clear();
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("SchuelerErzAdr")), QStringLiteral("WHERE Schueler_ID = ?"), QString(),
                    true, *q, {SID}))
        return false;
    return durchlaufe(*q, QStringLiteral("Fehler bei Datenbankabfrage der Tabelle \"SchuelerErzAdr\""), [&] {
        // Only addresses marked for letters are taken.
        if (!q->Flag("ErzAnschreiben"))
            return true;
        QStringList teile;
        // The position of a part gives its meaning, so the order must not change. Empty fields are
        // added as empty items to keep the later ones in place: Name2 is the seventh item even
        // when Titel1 is empty.
        for (const char* feld : {"Anrede1", "Titel1", "Name1", "Vorname1", "Anrede2", "Titel2", "Name2", "Vorname2",
                                 "ErzStrasse", "ErzPLZ"})
            teile << q->Text(QLatin1String(feld));
        // Hosts that keep the town of the address give it as an eleventh item.
        if (q->HatFeld("ErzOrt"))
            teile << q->Text("ErzOrt");
        Liste.append(teile.join(kTrenner));
        return true;
    });
}
