/*
 * Covers how the values of a letter are computed, from the text functions for salutations and
 * sentences up to the nested records that a template is filled from. SchuelerDatensatz joins a
 * prognosis with what the host holds under the same student id and returns named values plus lists
 * of sub-records, called pipelines. tReportErzeugung collects such records for a whole selection
 * below one root record. The test host is both data source and probe: its counters show how often
 * parents and school data were fetched.
 */
#include "printing/ReportFelder.h"
#include "OdtTestDokument.h"
#include "ZaehlenderReportHost.h"
#include "engine/Prognose.h"
#include "engine/QStringDruck.h"
#include "printing/ReportErzeugung.h"
#include "support/FesteUhr.h"

#include <gtest/gtest.h>

namespace {

// Joins the parts of one parent entry in the form the host delivers. ErzieherTeile has to split at
// the same string.
const QString kTrenner = QStringLiteral(" — ");

QStringList teile(std::initializer_list<const char*> T)
{
    QStringList l;
    for (const char* t : T)
        l << QString::fromUtf8(t);
    return l;
}

TEST(ReportFelder, AnredenDerEltern)
{
    struct tFall
    {
        QStringList Teile; // Anrede1, Titel1, Name1, Vorname1, Anrede2, Titel2, Name2, Vorname2, Strasse, PLZ
        QString Formal;
        QString Brief;
    };
    // Exactly Frau or Herr picks a gendered greeting. Dr. and the lower-case herr fall back to the
    // neutral form, while the letter address repeats the word as given. A parent without a name is
    // left out even if a form of address is set, so the last case yields two empty strings. In the
    // fourth case the first parent is blank, and no stray comma may remain in front of the second.
    const QList<tFall> faelle = {
        {teile({"Frau", "", "Muster", "Eva", "", "", "", "", "Weg 1", "48999"}), "Sehr geehrte Frau Eva Muster,",
         "Frau Eva Muster"},
        {teile({"Dr.", "", "Muster", "Eva", "", "", "", "", "", ""}), "Sehr geehrte(r) Herr/Frau Eva Muster,",
         "Dr. Eva Muster"},
        {teile({"Frau", "", "Horn", "Frieda", "Herr", "", "Horn", "Henry", "", ""}),
         "Sehr geehrte Frau Frieda Horn, Sehr geehrter Herr Henry Horn,", "Frau Frieda Horn, Herr Henry Horn"},
        {teile({"", "", "", "", "Herr", "", "Walter", "Niklas", "", ""}), "Sehr geehrter Herr Niklas Walter,",
         "Herr Niklas Walter"},
        {teile({"herr", "", "Klein", "Udo", "", "", "", "", "", ""}), "Sehr geehrte(r) Herr/Frau Udo Klein,",
         "herr Udo Klein"},
        {teile({"Frau", "", "", "", "", "", "", "", "", ""}), "", ""},
    };
    for (const tFall& f : faelle) {
        EXPECT_EQ(FormaleAnrede(f.Teile), f.Formal);
        EXPECT_EQ(BriefAnrede(f.Teile), f.Brief);
        // Splitting must undo the joining with empty parts kept. If the empty title were dropped,
        // Muster would move into its place and the later fields would shift too.
        EXPECT_EQ(ErzieherTeile(f.Teile.join(kTrenner)), f.Teile);
    }
}

TEST(ReportFelder, BriefsaetzeNachGeschlechtJahrgangUndPrognose)
{
    struct tFall
    {
        // 3 gives the wording for a son, 4 that for a daughter.
        int Geschlecht;
        const char* Jahrgang;
        const char* Prognose;
        const char* Anschreiben;
        const char* Rueckantwort;
    };
    // A leading zero is dropped, so 09 reads as Klasse 9, and a missing year counts as 10. With
    // EESA in year 09 the two texts differ: the letter speaks of Klasse 10, the reply of Klasse 9.
    const QList<tFall> faelle = {
        {3, "10", "MSA", "wird Ihr Sohn Max am Ende der Klasse 10 voraussichtlich den",
         "meines Sohnes Max am Ende der Klasse 10 erhalten."},
        {4, "09", "ESA", "wird Ihre Tochter Max am Ende der Klasse 9 voraussichtlich den",
         "meiner Tochter Max am Ende der Klasse 9 erhalten."},
        {3, "09", "OA", "wird Ihr Sohn Max am Ende der Klasse 9 voraussichtlich den",
         "meines Sohnes Max am Ende der Klasse 9 erhalten."},
        {3, "09", "EESA", "wird Ihr Sohn Max am Ende der Klasse 10 voraussichtlich den",
         "meines Sohnes Max am Ende der Klasse 9 erhalten."},
        {4, "", "MSA", "wird Ihre Tochter Max am Ende der Klasse 10 voraussichtlich den",
         "meiner Tochter Max am Ende der Klasse 10 erhalten."},
    };
    const QDate heute(2027, 1, 3);
    for (const tFall& f : faelle) {
        const int code = TextToPrognose(QLatin1String(f.Prognose));
        EXPECT_EQ(ErzieherAnschreiben(f.Geschlecht, QStringLiteral("Max"), QLatin1String(f.Jahrgang), code),
                  QStringLiteral("bei gleich bleibenden Lernleistungen ") + QString::fromUtf8(f.Anschreiben));
        // The reply gets no prognosis code, so its year depends on Jahrgang alone. The date is an
        // argument, which is why no fixed clock is needed here.
        EXPECT_EQ(ErzieherRueckantwort(f.Geschlecht, QStringLiteral("Max"), QLatin1String(f.Jahrgang), heute),
                  QStringLiteral("Ich habe Ihre Nachricht vom 03.01.2027 über den voraussichtlichen Abschluss ") +
                      QString::fromUtf8(f.Rueckantwort));
    }
}

TEST(ReportFelder, FaecherMitNotenZaehlenNurBenoteteInFachreihenfolge)
{
    tPrognoseDaten p = TestPrognose(QStringLiteral("Muster"), QStringLiteral("Max"), -1);
    p.AnzahlFaecher = 20;
    // Subjects are stored from index 1 up to and including AnzahlFaecher.
    for (int i = 1; i <= 20; ++i) {
        p.Faecher[i].Kuerzel = QStringLiteral("F%1").arg(i);
        // Multiples of 5 and 7 stay without a grade. The others cycle through 1 to 6, for example
        // row 1 gets 2 and row 8 gets 3.
        p.Faecher[i].Note = i % 5 == 0 || i % 7 == 0 ? QString() : QStringLiteral("%1").arg(i % 6 + 1);
        // ZInfo holds teacher and course, each ended by a semicolon: Kra;D-E1; gives Kra and D-E1,
        // while Bol; gives a teacher and an empty course.
        p.Faecher[i].ZInfo = i == 1 ? QStringLiteral("Kra;D-E1;") : i == 2 ? QStringLiteral("Bol;") : QString();
    }
    // Rows 5, 7, 10, 14, 15 and 20 have no grade, rows 3 (a blank) and 4 are emptied: 12 are graded.
    p.Faecher[3].Note = QStringLiteral(" ");
    p.Faecher[4].Note.clear();
    tReportAuftrag a;
    a.NurFaecherMitNoten = true;
    tZaehlenderReportHost host;
    const tReportDatensatz s = SchuelerDatensatz(p, 1, a, host);
    // Pipelines is read as a plain map here, so the key must be in upper case as stored. A
    // misspelt key would give an empty list, which the size check below catches.
    const QList<tReportDatensatz> l = s.Pipelines.value(QStringLiteral("SCHUELERLEISTUNGEN"));
    ASSERT_EQ(l.size(), 12);
    QStringList krz;
    for (const tReportDatensatz& d : l)
        krz << d.Wert(QStringLiteral("FachKrz"));
    // The gaps must close without changing the order: F6 directly follows F2.
    EXPECT_EQ(krz, QStringList({"F1", "F2", "F6", "F8", "F9", "F11", "F12", "F13", "F16", "F17", "F18", "F19"}));
    EXPECT_EQ(l.at(0).Wert(QStringLiteral("Fachlehrer")), "Kra");
    EXPECT_EQ(l.at(0).Wert(QStringLiteral("KursBez")), "D-E1");
    EXPECT_EQ(l.at(1).Wert(QStringLiteral("Fachlehrer")), "Bol");
    EXPECT_EQ(l.at(1).Wert(QStringLiteral("KursBez")), "");
    a.NurFaecherMitNoten = false;
    // Without the option the ungraded subjects come back, so the filter depends on the flag and
    // not on the data.
    EXPECT_EQ(SchuelerDatensatz(p, 1, a, host).Pipelines.value(QStringLiteral("SCHUELERLEISTUNGEN")).size(), 20);
}

TEST(ReportFelder, SchuelerfelderAusPrognoseUndHost)
{
    // The reply sentence contains the current date, so the clock is fixed to keep the text stable.
    tFesteUhr uhr(QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
    tZaehlenderReportHost host;
    // Student, dates and parents are all filed under id 7, the id that the prognosis below
    // carries. That number is what links them.
    host.SchuelerListe.insert(7, TestSchueler(7, 3, QStringLiteral("10")));
    tVarnikLADaten la;
    // The two dates arrive in different notations and must leave in the same one: 2025-06-20
    // becomes 20.06.2025, while 27.06.2025 stays as it is.
    la.Konferenzdatum = QStringLiteral("2025-06-20");
    la.Zeugnisdatum = QStringLiteral("27.06.2025");
    host.LA.insert(7, la);
    // An eleventh part, the town, follows the ten used in the salutation cases; it ends up in
    // ErzOrt.
    host.Eltern.insert(
        7, {teile({"Frau", "", "Muster", "Eva", "", "", "", "", "Weg 1", "48999", "Emsbühren"}).join(kTrenner)});
    tReportAuftrag a;
    a.Schuljahr = 2024;
    a.Abschnitt = 2;
    a.MitErziehern = true;
    const tReportDatensatz s =
        SchuelerDatensatz(TestPrognose(QStringLiteral("Muster"), QStringLiteral("Max"), 7), 3, a, host);
    EXPECT_EQ(s.Wert(QStringLiteral("NachnameVorname")), "Muster, Max");
    EXPECT_EQ(s.Wert(QStringLiteral("VornameNachname")), "Max Muster");
    // This is the number passed to SchuelerDatensatz, not the host's id 7.
    EXPECT_EQ(s.Wert(QStringLiteral("SchuelerID")), "3");
    EXPECT_EQ(s.Wert(QStringLiteral("PrognoseID")), "4");
    EXPECT_EQ(s.Wert(QStringLiteral("PrognoseText")), "Mittlerer Schulabschluss");
    EXPECT_EQ(s.Wert(QStringLiteral("PrognoseErgebnis")), "Ergebnis");
    EXPECT_EQ(s.Wert(QStringLiteral("Geschlecht")), "3");
    EXPECT_EQ(s.Wert(QStringLiteral("Geburtsdatum")), "13.10.2009");
    EXPECT_EQ(s.Wert(QStringLiteral("KonferenzDatum")), "20.06.2025");
    EXPECT_EQ(s.Wert(QStringLiteral("ZeugnisDatum")), "27.06.2025");
    const QList<tReportDatensatz> e = s.Pipelines.value(QStringLiteral("SCHUELERERZIEHER"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e.at(0).Wert(QStringLiteral("ErzieherID")), "0");
    EXPECT_EQ(e.at(0).Wert(QStringLiteral("FormaleAnrede")), "Sehr geehrte Frau Eva Muster,");
    EXPECT_EQ(e.at(0).Wert(QStringLiteral("ErzOrt")), "Emsbühren");
    EXPECT_TRUE(e.at(0).Wert(QStringLiteral("ErzieherRueckantwort")).contains("vom 03.01.2027"));

    // Not known to the host: the host fields stay empty, the letter sentences too.
    const tReportDatensatz u =
        SchuelerDatensatz(TestPrognose(QStringLiteral("Neu"), QStringLiteral("Ida"), -1), 1, a, host);
    // The sex is an exception among the host fields: it reads -1, not an empty string.
    EXPECT_EQ(u.Wert(QStringLiteral("Geschlecht")), "-1");
    EXPECT_EQ(u.Wert(QStringLiteral("ASDJahrgang")), "");
    EXPECT_EQ(u.Wert(QStringLiteral("KonferenzDatum")), "");
    EXPECT_TRUE(u.Pipelines.value(QStringLiteral("SCHUELERERZIEHER")).isEmpty());
}

TEST(ReportFelder, VorlageOhneElternabschnittLiestKeineAdressen)
{
    tZaehlenderReportHost host;
    host.Schuldaten.Schulbezeichnung1 = QStringLiteral("Gesamtschule am Lindenhof");
    // Each student has a parent entry, so a count of 0 below means that nothing was asked for, not
    // that nothing was found.
    for (int sid : {1, 2, 3}) {
        host.SchuelerListe.insert(sid, TestSchueler(sid, 4, QStringLiteral("10")));
        host.Eltern.insert(sid, {teile({"Frau", "", "A", "B", "", "", "", "", "", ""}).join(kTrenner)});
    }
    const QList<tPrognoseDaten> auswahl = {TestPrognose(QStringLiteral("A"), QStringLiteral("a"), 1),
                                           TestPrognose(QStringLiteral("B"), QStringLiteral("b"), 2),
                                           TestPrognose(QStringLiteral("C"), QStringLiteral("c"), 3)};
    struct tFall
    {
        QString Text;
        int Abfragen;
    };
    // The first template has no section for parents and must cause no query. The second has one
    // inside the student section and needs one query for each of the three students.
    const QList<tFall> faelle = {
        {"<text:p>{{#LerngruppenSchueler}}{{Nachname}}{{/LerngruppenSchueler}}</text:p>", 0},
        {"<text:p>{{#LerngruppenSchueler}}</text:p><text:p>{{#SchuelerErzieher}}{{BriefAnrede}}{{/SchuelerErzieher}}"
         "</text:p><text:p>{{/LerngruppenSchueler}}</text:p>",
         3},
    };
    for (const tFall& f : faelle) {
        tReportVorlage v;
        QString fehler;
        ASSERT_TRUE(v.LadeBytes(OdtMit(f.Text), fehler));
        // The host is shared by both runs, so this counter starts again for each. SchulAbfragen is
        // not reset, which is why it stands at 2 in the end.
        host.ErzAbfragen = 0;
        // The template is handed over along with the host, so the run can see which sections are
        // used before it fetches data for them.
        tReportErzeugung erzeugung(v, tReportAuftrag(), host);
        const tReportDaten d = erzeugung.Daten(auswahl, 1);
        EXPECT_EQ(host.ErzAbfragen, f.Abfragen) << f.Text.toStdString();
        EXPECT_EQ(d.Wurzel.Wert(QStringLiteral("Schulbezeichnung1")), "Gesamtschule am Lindenhof");
        EXPECT_EQ(d.Wurzel.Pipelines.value(QStringLiteral("LERNGRUPPENSCHUELER")).size(), 3);
    }
    EXPECT_EQ(host.SchulAbfragen, 2); // once per run, not per student
}

} // namespace
