/*
 * Tests the documentation that tPrognoseBerechnung builds piece by piece, and the functions that
 * later turn its markup into plain text, compare two results or prepare one for display and
 * export. The calculator works in one of two codings, HTML-like markup or plain text, chosen
 * before writing starts. Output is collected in a single string whose lines are parted by CR, so
 * the order of calls is the order in the text. The head is written with a placeholder for the
 * result, which the tail replaces once the result is known. A fixed clock makes the date line
 * predictable.
 */
#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include "QStringDruck.h"

#include <gtest/gtest.h>

namespace {

// The documentation parts its lines with a single carriage return, so tests split the result at
// this and not at a line feed.
const QString CR = QStringLiteral("\r");

// Shared ground for the tests: a stopped clock, a maker of fresh calculators and a sample
// documentation. GoogleTest builds a new fixture for each test, so a clock moved in one does not
// affect the next.
class Dokumentation : public ::testing::Test
{
protected:
    // Day, month, hour, minute and second have one digit each, so the expected "05.03.2024
    // 07:04:09" also proves the leading zeros.
    tFesteUhr FesteZeit{QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9))};

    // Sets nothing but the coding. Full documentation is on by default, while the one for
    // re-examinations is off and has to be switched on by the test that needs it.
    static tPrognoseBerechnung Rechner(bool Html)
    {
        tPrognoseBerechnung PB;
        PB.SetHTMLCodierung(Html);
        return PB;
    }

    // A documentation as a full ESA check writes it, built from the primitives only.
    static void SchreibeBeispiel(tPrognoseBerechnung& PB)
    {
        // Name and class have to be set before the head is written, because it copies them into
        // its first line.
        PB.SetNachname(QStringLiteral("Muster"));
        PB.SetVorName(QStringLiteral("Mia"));
        PB.SetKlasse(QStringLiteral("10a"));
        PB.DokuVorspannPrognose();
        PB.DokuUeberschrift(QStringLiteral("Prüfe ") +
                            PB.DokuLink(QStringLiteral("Uebersicht_ESA"), QStringLiteral("ESA")) + u':');
        PB.DokuAbschnitt(QStringLiteral("1. Fächergruppen:"));
        // DokuUmbruch separates the entries of a list: this single call gives two bullets, FG1 and
        // FG2.
        PB.DokuListe(PB.DokuFett(QStringLiteral("FG1: ")) + QStringLiteral("D(4),M(5)") + PB.DokuUmbruch() +
                     PB.DokuFett(QStringLiteral("FG2: ")) + QStringLiteral("E(5),BI(4)"));
        QString Ergebnis;
        // An empty list of codes leaves out its group; here both groups appear, M under FG1 and E
        // under FG2.
        PB.DokuDefizite(QStringLiteral("M"), QStringLiteral("E"), Ergebnis);
        PB.DokuAnalyse();
        PB.DokuListe(PB.MindestMarke(false) + QStringLiteral("FG1 mindestens \"4\"") + PB.DokuUmbruch() +
                     PB.DefizitMarke(true) + QStringLiteral("Erlaubt ist: FG1: 1x\"5\""));
        PB.ErgebnisZeile(PB.ErfolgsZeile(QStringLiteral("ESA gem. KLW-SI §40 (3)"), true));
        // Must come before DokuNachspann, which puts the current result into the place the head
        // has kept free.
        PB.SetPrognose(pESA);
        PB.DokuNachspann();
    }
};

TEST_F(Dokumentation, ElementeInBeidenCodierungen)
{
    // The same calls go to one calculator per coding, so each row shows the markup and its plain
    // counterpart side by side.
    const tPrognoseBerechnung H = Rechner(true);
    const tPrognoseBerechnung T = Rechner(false);
    struct tFall
    {
        const char* Name;
        QString Html;
        QString Text;
        const char* ErwartetHtml;
        const char* ErwartetText;
    };
    const auto X = QStringLiteral("x");
    // clang-format off
    const tFall Faelle[] = {
        {"Fett", H.DokuFett(X), T.DokuFett(X), "<B>x</B>", "x"},
        {"Bild", H.DokuBild(QStringLiteral("hint")), T.DokuBild(QStringLiteral("hint")),
         "<IMG src=\"hint\" align=\"middle\">", ""},
        {"Link", H.DokuLink(QStringLiteral("KLWVer"), X), T.DokuLink(QStringLiteral("KLWVer"), X),
         "<A href=\"KLWVer\">x</A>", ""},
        {"Farbe", H.DokuFarbig(X, QStringLiteral("clWhite"), QStringLiteral("clRed")),
         T.DokuFarbig(X, QStringLiteral("clWhite"), QStringLiteral("clRed")),
         "<FONT Color = \"clWhite\" bgcolor = \"clRed\">x</FONT>", "x"},
        {"Fehler", H.FehlerZeile(X), T.FehlerZeile(X),
         "<IMG src=\"delete\" align=\"middle\">Fehler: x", "Fehler: x"},
        {"Erfolg als Prognose", H.ErfolgsZeile(X, true), T.ErfolgsZeile(X, true),
         "<IMG src=\"check\" align=\"middle\"> <B>Prognose: x</B>", "==> Prognose: x"},
        {"Erfolg als Abschluss", H.ErfolgsZeile(X, false), T.ErfolgsZeile(X, false),
         "<IMG src=\"check\" align=\"middle\"> <B>Abschluss: x</B>", "==> Abschluss: x"},
        {"Misserfolg", H.MisserfolgsZeile(X), T.MisserfolgsZeile(X),
         "<IMG src=\"delete\" align=\"middle\"><B>Prognose: x</B>", "--> Prognose: x"},
        {"Mindestens erreicht", H.MindestMarke(true), T.MindestMarke(true),
         "<FONT Color = \"clWhite\" bgcolor = \"clGreen\">Mindest.!</FONT><IMG src=\"hand_up\" align=\"middle\"> ",
         "Mindestanforderungen erreicht:  "},
        {"Mindestens verfehlt", H.MindestMarke(false), T.MindestMarke(false),
         "<FONT Color = \"clWhite\" bgcolor = \"clRed\">Mindest.:</FONT><IMG src=\"hand_down\" align=\"middle\"> ",
         "Mindestanforderungen NICHT erreicht:  "},
        {"Defizite erlaubt", H.DefizitMarke(true), T.DefizitMarke(true),
         "<FONT Color = \"clWhite\" bgcolor = \"clGreen\">Defizite!</FONT><IMG src=\"hand_up\" align=\"middle\"> ",
         "Defizite erlaubt:  "},
        {"zu viele Defizite", H.DefizitMarke(false), T.DefizitMarke(false),
         "<FONT Color = \"clWhite\" bgcolor = \"clRed\">Defizite:</FONT><IMG src=\"hand_down\" align=\"middle\"> ",
         "zu viele Defizite:  "},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(F.Html, QString::fromUtf8(F.ErwartetHtml));
        // In plain text an image vanishes and so does a link together with its caption, while bold
        // and coloured text keep their content. Callers cannot rely on a link's caption being
        // readable in both codings.
        EXPECT_EQ(F.Text, QString::fromUtf8(F.ErwartetText));
    }
    EXPECT_EQ(tPrognoseBerechnung::MitPlural(QStringLiteral("Ausgleich"), QStringLiteral("E")), u"Ausgleich: E");
    // The comma in the list is the sign for more than one subject: "D,M" turns "Defizit" into
    // "Defizite", while a single "E" leaves the title alone.
    EXPECT_EQ(tPrognoseBerechnung::MitPlural(QStringLiteral("FG1: Defizit"), QStringLiteral("D,M")),
              u"FG1: Defizite: D,M");
}

// A text without a break is one entry and gets no break behind it. As soon as it contains one,
// every entry ends in a break: "a<BR>b" yields two bullets and two <BR>. An empty entry in the
// middle keeps its bullet, but a break at the end opens no further entry. In plain text the break
// is CRLF, not CR.
TEST_F(Dokumentation, ListenAusgabe)
{
    struct tFall
    {
        const char* Name;
        bool Html;
        bool MitPunkten;
        const char* Text;
        const char* Zeile;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"ein Eintrag",           true,  true,  "a",            "<UL><IND x=\"15\"><LI>a</UL>"},
        {"zwei Eintraege",        true,  true,  "a<BR>b",       "<UL><IND x=\"15\"><LI>a<BR><IND x=\"15\"><LI>b<BR></UL>"},
        {"leerer Eintrag bleibt", true,  true,  "a<BR><BR>b",   "<UL><IND x=\"15\"><LI>a<BR><IND x=\"15\"><LI><BR><IND x=\"15\"><LI>b<BR></UL>"},
        {"Umbruch am Ende",       true,  true,  "a<BR>",        "<UL><IND x=\"15\"><LI>a<BR></UL>"},
        {"ohne Punkte",           true,  false, "a<BR>b",       "a<BR>b<BR>"},
        {"Text, ein Eintrag",     false, true,  "a",            "  - a"},
        {"Text, zwei Eintraege",  false, true,  "a\r\nb",       "  - a\r\n  - b\r\n"},
        {"Text ohne Punkte",      false, false, "a\r\nb",       "a\r\nb\r\n"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        tPrognoseBerechnung PB = Rechner(F.Html);
        const QString Text = QString::fromUtf8(F.Text);
        // With bullets the text goes through DokuListe, without them through DokuText; both split
        // it into entries in the same way.
        F.MitPunkten ? PB.DokuListe(Text) : PB.DokuText(Text);
        EXPECT_EQ(PB.PrognoseErgebnis(), QString::fromUtf8(F.Zeile));
    }
}

TEST_F(Dokumentation, ZeilenTrennlinieUeberschriftAbschnitt)
{
    tPrognoseBerechnung PB = Rechner(true);
    // A line brings its CR in front, not behind, and the first one has none. The empty line
    // therefore leaves "a" and one CR, and "b" adds the second.
    PB.ErgebnisZeile(QStringLiteral("a"));
    PB.ErgebnisZeile(QString());
    PB.ErgebnisZeile(QStringLiteral("b"));
    EXPECT_EQ(PB.PrognoseErgebnis(), u"a\r\rb");

    // Clears the collected text but keeps the coding, so the same calculator can serve for the
    // next part.
    PB.SetPrognoseErgebnis({});
    PB.DokuUeberschrift(QStringLiteral("Titel"));
    // The colon moves out of the bold part, and a title without one gains it. Outer blanks are
    // removed, and the empty title further down writes nothing, not even a line end.
    PB.DokuAbschnitt(QStringLiteral("1. Fächergruppen:"));
    PB.DokuAbschnitt(QStringLiteral(" Ohne Doppelpunkt "));
    PB.DokuAbschnitt(QString());
    EXPECT_EQ(PB.PrognoseErgebnis(),
              u"\r\r<BODY bgcolor=\"clWhite\"> <FONT color=\"clBlack\"><B>Titel</B></FONT>\r<HR>\r"
              u"<B>1. Fächergruppen</B>: \r<B>Ohne Doppelpunkt</B>: ");

    tPrognoseBerechnung T = Rechner(false);
    T.DokuTrennlinie();
    // The rule is 50 underscores and carries its own CR behind it, unlike an ordinary line.
    EXPECT_EQ(T.PrognoseErgebnis(), QString(50, u'_') + CR);
    T.SetPrognoseErgebnis({});
    // The link of a check's heading vanishes in plain text.
    T.DokuUeberschrift(QStringLiteral("Prüfe ") + T.DokuLink(QStringLiteral("Uebersicht_ESA"), QStringLiteral("ESA")) +
                       u':');
    // The two blanks after the colon are reduced to one in the title.
    T.DokuAbschnitt(QStringLiteral("2. Defizite:  keine"));
    // An empty line on an empty documentation is one CR; the next line adds its own.
    EXPECT_EQ(T.PrognoseErgebnis(), u"\r\rPrüfe :\r=======\r2. Defizite: keine\r-------------------");
}

// A group without deficits is left out, and only when both are empty does the title itself say
// "keine", followed by the raised hand. The break between the groups exists only when both are
// shown.
TEST_F(Dokumentation, Defizite)
{
    struct tFall
    {
        const char* Name;
        const char* FKs1;
        const char* FKs2;
        const char* Doku;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"beide Gruppen", "M", "E,BI",
         "<B>2. Defizite</B>: \r<UL><IND x=\"15\"><LI>FG1: M<BR><IND x=\"15\"><LI>FG2: E,BI</UL><BR>"},
        {"nur FG2", "", "E",
         "<B>2. Defizite</B>: \r<UL><IND x=\"15\"><LI>FG2: E</UL>"},
        {"keine", "", "",
         "<B>2. Defizite</B>: keine<IMG src=\"hand_up\" align=\"middle\">"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        tPrognoseBerechnung PB = Rechner(true);
        // Filled beforehand to show that the call leaves this argument alone and writes to the
        // documentation only.
        QString Ergebnis = QStringLiteral("bleibt");
        PB.DokuDefizite(QString::fromUtf8(F.FKs1), QString::fromUtf8(F.FKs2), Ergebnis);
        EXPECT_EQ(PB.PrognoseErgebnis(), QString::fromUtf8(F.Doku));
        EXPECT_EQ(Ergebnis, u"bleibt");
    }
}

// Switching full documentation off silences the lists, texts, sections, deficits and analysis, but
// not the result itself: error lines and headings are still written.
TEST_F(Dokumentation, AbschnitteNurInVollerDokumentation)
{
    tPrognoseBerechnung PB = Rechner(true);
    PB.SetFullDokuMode(false);
    QString Ergebnis;
    PB.DokuListe(QStringLiteral("a"));
    PB.DokuText(QStringLiteral("a"));
    PB.DokuAbschnitt(QStringLiteral("a:"));
    PB.DokuDefizite(QStringLiteral("D"), QString(), Ergebnis);
    PB.DokuAnalyse();
    PB.DokuNachpruefung();
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
    PB.ErgebnisZeile(PB.FehlerZeile(QStringLiteral("x")));
    PB.DokuUeberschrift(QStringLiteral("T"));
    EXPECT_FALSE(PB.PrognoseErgebnis().isEmpty());

    tPrognoseBerechnung NP = Rechner(true);
    NP.NPDokuListe(QStringLiteral("a"));
    NP.NPDokuText(QStringLiteral("a"));
    EXPECT_TRUE(NP.PrognoseErgebnis().isEmpty());
    // The re-examination writers need both switches. With this one on, "a" is written; after full
    // documentation is switched off below, "b" is dropped and the text stays "a".
    NP.SetNPFullDokuMode(true);
    NP.NPDokuText(QStringLiteral("a"));
    EXPECT_EQ(NP.PrognoseErgebnis(), u"a");
    NP.SetFullDokuMode(false);
    NP.NPDokuListe(QStringLiteral("b"));
    EXPECT_EQ(NP.PrognoseErgebnis(), u"a");
}

// Silent mode goes further than switching off full documentation: heads, headings, rules and
// result lines are suppressed too.
TEST_F(Dokumentation, SilentModeSchreibtNichts)
{
    tPrognoseBerechnung PB = Rechner(true);
    // A text present before the calls shows that silent mode neither appends to it nor clears it.
    PB.SetPrognoseErgebnis(QStringLiteral("vorher"));
    PB.SetSilentMode(true);
    SchreibeBeispiel(PB);
    PB.DokuVorspannPruefung(pMSA);
    PB.DokuTrennlinie();
    // Normally this call replaces the whole documentation, so it is the one most likely to destroy
    // the old text.
    PB.GetManuellesPrognoseErgebnis();
    EXPECT_EQ(PB.PrognoseErgebnis(), u"vorher");
}

TEST_F(Dokumentation, VorspannUndNachspann)
{
    tPrognoseBerechnung PB = Rechner(true);
    // The blanks must not reach the head, which is expected to read "Muster, Mia".
    PB.SetNachname(QStringLiteral(" Muster "));
    PB.SetVorName(QStringLiteral("Mia"));
    PB.SetPruefOrdID(1);
    PB.DokuVorspannPrognose();
    const QStringList Zeilen = PB.PrognoseErgebnis().split(CR);
    // Name, result, date and version. The later lines are read by index, so a different count ends
    // the test here.
    ASSERT_EQ(Zeilen.size(), 4);
    EXPECT_EQ(Zeilen[0], u"Name     : <B>Muster, Mia</B>");
    // The result is not known while the head is written; this mark holds its place.
    EXPECT_EQ(Zeilen[1], u"Prognose : <B>~Prognose~</B>");
    // German short date and long time (the zone name depends on the machine).
    EXPECT_TRUE(Zeilen[2].startsWith(u"Datum    : <B>05.03.2024 07:04:09")) << Zeilen[2].toStdString();
    EXPECT_EQ(Zeilen[3], u"<A href=\"KLWVer\">KLWVer</A>   : <B>KLW-SI20</B>");

    // The result is set after the head and before the tail, the order the replacement depends on.
    PB.SetPrognose(pMSAQ);
    PB.DokuNachspann();
    // Compared without regard to case, so a leftover in another spelling is found as well.
    EXPECT_FALSE(PB.PrognoseErgebnis().contains(u"~Prognose~", Qt::CaseInsensitive));
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"Prognose : <B>MSAQ</B>"));
    EXPECT_TRUE(PB.PrognoseErgebnis().endsWith(
        u"<HR>\r<IMG src=\"hint\" align=\"middle\"><B>Hinweise:</B>\r<UL><IND x=\"15\"><LI>Das Programm befreit nicht "
        u"von einer auf der geltenden Rechtslage basierenden Entscheidungsfindung!<BR><IND x=\"15\"><LI><A "
        u"href=\"KLWVer\">KLWVer:</A>KLW-SI20: KLW-SI, mit den Regelungen für Abschlüsse/Berechtigungen, die ab "
        u"01.08.2020 neu ab Klasse gelten</UL>"));

    tPrognoseBerechnung T = Rechner(false);
    T.SetKlasse(QStringLiteral("9b"));
    T.DokuVorspannPruefung(pEESA);
    const QStringList TZeilen = T.PrognoseErgebnis().split(CR);
    // Four head lines, the rule, and the empty piece behind the CR that ends the rule.
    ASSERT_EQ(TZeilen.size(), 6);
    // Without surname and first name the comma in front of the bracket still stays.
    EXPECT_EQ(TZeilen[0], u"Name        : , (Kl:9b)");
    EXPECT_EQ(TZeilen[1], u"Überprüfung : EESA");
    EXPECT_TRUE(TZeilen[2].startsWith(u"Datum       : 05.03.2024 07:04:09"));
    // The word is still printed in the plain head, although DokuLink returns nothing in this
    // coding.
    EXPECT_EQ(TZeilen[3], u"KLWVer      : KLW-SI05");
    EXPECT_EQ(TZeilen[4], QString(50, u'_'));
}

// Values of -1, as number or as text, count as not set and are left out. A missing term next to a
// known school year is shown as "--", as in "2023.--", whereas a term without a year is dropped:
// with year group 09 and term 1 only "(Jg:09)" remains.
TEST_F(Dokumentation, NamenszusatzDesVorspanns)
{
    struct tFall
    {
        const char* Name;
        const char* Klasse;
        const char* Jahrgang;
        int Schuljahr;
        int Abschnitt;
        const char* Zeile;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"alles",                "10a", "10", 2023, 2,  "Name     : Muster, Mia, (Kl:10a,Jg:10,Sj:2023.2)"},
        {"nichts gesetzt",       "-1",  "-1", -1,   -1, "Name     : Muster, Mia"},
        {"Abschnitt fehlt",      "",    "-1", 2023, -1, "Name     : Muster, Mia, (Sj:2023.--)"},
        {"ohne Schuljahr",       "",    "09", -1,   1,  "Name     : Muster, Mia, (Jg:09)"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        tPrognoseBerechnung PB = Rechner(false);
        PB.SetNachname(QStringLiteral("Muster"));
        PB.SetVorName(QStringLiteral("Mia"));
        PB.SetKlasse(QString::fromUtf8(F.Klasse));
        PB.SetASDJahrgang(QString::fromUtf8(F.Jahrgang));
        PB.SetSchuljahr(F.Schuljahr);
        PB.SetAbschnitt(F.Abschnitt);
        PB.DokuVorspannPrognose();
        // Only the first line is compared, since the date line further down includes the name of
        // the machine's time zone.
        EXPECT_EQ(PB.PrognoseErgebnis().section(CR, 0, 0), QString::fromUtf8(F.Zeile));
    }
}

// For a result assigned by hand the documentation is a short note in place of the calculated
// reasons; the assigned result itself is not changed.
TEST_F(Dokumentation, ManuellePrognose)
{
    tPrognoseBerechnung PB = Rechner(false);
    PB.SetNachname(QStringLiteral("Muster"));
    PB.SetKlasse(QStringLiteral("10a"));
    PB.SetPrognose(pEESA);
    PB.SetPrognoseErgebnis(QStringLiteral("alte Doku"));
    PB.GetManuellesPrognoseErgebnis();
    const QStringList Zeilen = PB.PrognoseErgebnis().split(CR);
    ASSERT_EQ(Zeilen.size(), 10);
    // The class follows the name directly in brackets, without the "Kl:" that the calculated head
    // uses.
    EXPECT_EQ(Zeilen[0], u"Name     : Muster (10a)");
    EXPECT_EQ(Zeilen[1], u"Prognose : EESA");
    // Here the label is written as a link, so in plain text only the blanks and the colon are left
    // of it.
    EXPECT_EQ(Zeilen[3], u"   : KLW-SI05");
    EXPECT_EQ(Zeilen[4], u"");
    EXPECT_EQ(Zeilen[5], QString(50, u'_'));
    EXPECT_EQ(Zeilen[8], u"Hinweis: Die Prognose wurde manuell zugeordnet!");
    // The underline has the length of the note above it, 47 characters.
    EXPECT_EQ(Zeilen[9], QString(47, u'='));
    EXPECT_EQ(PB.Prognose(), pEESA);

    // The class placeholder of the settings is no class.
    PB.SetKlasse(QStringLiteral("-1"));
    // The second call starts again from nothing, so the text begins with the new name line and not
    // with the old one.
    PB.GetManuellesPrognoseErgebnis();
    EXPECT_TRUE(PB.PrognoseErgebnis().startsWith(u"Name     : Muster\r"));
}

TEST_F(Dokumentation, PruefOrdInfo)
{
    struct tFall
    {
        int ID;
        int Modus;
        const char* Text;
    };
    // An unknown number such as 2 answers "n.d." in both modes tried. For known numbers mode 0
    // gives the short name, and mode 1, checked below, the long one.
    const tFall Faelle[] = {{0, 0, "KLW-SI05"}, {1, 0, "KLW-SI20"}, {2, 0, "n.d."}, {2, 5, "n.d."}, {0, 2, ""}};
    tPrognoseBerechnung PB;
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Text);
        // One calculator serves the whole table, because the number is looked up anew with each
        // call.
        PB.SetPruefOrdID(F.ID);
        EXPECT_EQ(PB.GetPruefOrdInfo(F.Modus), QString::fromUtf8(F.Text));
    }
    PB.SetPruefOrdID(0);
    EXPECT_TRUE(PB.GetPruefOrdInfo(1).contains(u"15.02.2005"));
}

// Runs the whole sample through the conversion and compares line by line. The result is close to
// what the plain coding writes, but not equal to it: link captions survive, so the heading reads
// "Prüfe ESA:"; the rule has 40 underscores and not 50; and the allowed deficits are worded
// "Defizite sind erlaubt". Quotation marks disappear, which turns 1x"5" into 1x5.
TEST_F(Dokumentation, MarkupAlsTextGibtDieTextform)
{
    tPrognoseBerechnung PB = Rechner(true);
    SchreibeBeispiel(PB);
    const QStringList Zeilen = ErgebnisAlsText(PB.PrognoseErgebnis(), false).split(CR);
    // clang-format off
    const QStringList Erwartet = {
        u"Name     : Muster, Mia, (Kl:10a)"_qs,
        u"Prognose : ESA"_qs,
        Zeilen.value(2), // date and time
        u"KLWVer   : KLW-SI05"_qs,
        u" "_qs,
        u"Prüfe ESA:"_qs,
        u"========="_qs,
        u"1. Fächergruppen:"_qs,
        u"---------------- "_qs,
        u"  - FG1: D(4),M(5)"_qs,
        u"  - FG2: E(5),BI(4)"_qs,
        u"2. Defizite:"_qs,
        u"------------ "_qs,
        u"  - FG1: M"_qs,
        u"  - FG2: E"_qs,
        u"3. Analyse:"_qs,
        u"----------- "_qs,
        u"  - Mindestanforderungen NICHT erreicht:  FG1 mindestens 4"_qs,
        u"  - Defizite sind erlaubt:  Erlaubt ist: FG1: 1x5"_qs,
        u" ==> Prognose: ESA gem. KLW-SI §40 (3)"_qs,
        QString(40, u'_'),
        u"Hinweise:"_qs,
        u"========"_qs,
        u"  - Das Programm befreit nicht von einer auf der geltenden Rechtslage basierenden Entscheidungsfindung!"_qs,
        u"  - KLWVer:KLW-SI05: KLW-SI, Ausbildungs- und Prüfungsordnung für die Sekundarstufe I vom 15.02.2005"_qs,
    };
    // clang-format on
    EXPECT_EQ(Zeilen, Erwartet);
    // The expected list takes its date line from the output, so that line is compared with itself
    // there; this is the check that counts.
    EXPECT_TRUE(Zeilen.value(2).startsWith(u"Datum    : 05.03.2024 07:04:09"));
}

// "Defizite:" occurs in several roles, and only the coloured marks may be reworded. The failing
// mark becomes "zu viele Defizite:", while the section title, the plain words "Defizite: keine"
// inside an entry and "Defizit(e):" stay as they are.
TEST_F(Dokumentation, DefizitMarkenUndAbschnittstitelGetrennt)
{
    tPrognoseBerechnung PB = Rechner(true);
    QString Versuch;
    // With nothing to report, "keine" belongs to the title's line but lands behind the underline
    // after the conversion.
    PB.DokuDefizite(QString(), QString(), Versuch); // section title "2. Defizite: keine"
    PB.DokuDefizite(QStringLiteral("D"), QString(), Versuch);
    // Puts both marks and two lookalike texts into a single list, so a replacement that reaches
    // too far would show up in the neighbouring entry.
    PB.DokuListe(PB.DefizitMarke(false) + QStringLiteral("Erlaubt ist: A") + PB.DokuUmbruch() + PB.DefizitMarke(true) +
                 QStringLiteral("Erlaubt ist: B") + PB.DokuUmbruch() + QStringLiteral("Defizite: keine") +
                 PB.DokuUmbruch() + QStringLiteral("Defizit(e): FG1: D"));
    PB.ErgebnisZeile(PB.DokuFett(QStringLiteral("Ende")));
    // clang-format off
    const QString Erwartet =
        u"2. Defizite:\r------------ keine\r"
        u"2. Defizite:\r------------ \r"
        u"  - FG1: D\r"
        u"  - zu viele Defizite:  Erlaubt ist: A\r"
        u"  - Defizite sind erlaubt:  Erlaubt ist: B\r"
        u"  - Defizite: keine\r"
        u"  - Defizit(e): FG1: D\r"
        u"Ende"_qs;
    // clang-format on
    EXPECT_EQ(ErgebnisAlsText(PB.PrognoseErgebnis(), false), Erwartet);
}

// Text without recognised markup is returned unchanged, even with a lone <FONT> in it. Once markup
// is found, line feeds, quotation marks and apostrophes are dropped. A "<" between quotation marks
// opens no tag, so the letter behind it is kept: "a<b" becomes ab. Leaving out the date shortens
// its line to "Datum" but keeps the line, so the line count is the same with and without it.
TEST_F(Dokumentation, AlsTextSonderfaelle)
{
    struct tFall
    {
        const char* Name;
        const char* Text;
        bool OhneDatum;
        const char* Erwartet;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"Text bleibt Text",          "a\r\rb <FONT>",                      false, "a\r\rb <FONT>"},
        {"Text ohne Datum",           "Datum    : 05.03.24 07:04\rx",       true,  "Datum\rx"},
        {"leer",                      "",                                   false, ""},
        {"nur ein Link",              "<A href=\"X\">X</A>y",               false, "Xy"},
        {"LI am Anfang",              "<LI>a<LI>b<B></B>",                  false, "  - a\r  - b"},
        {"LF faellt weg",             "<B>a</B>\r\nb",                      false, "a\rb"},
        {"Tag in Anfuehrung bleibt",  "<B>x</B> \"a<b\" c",                 false, "x ab c"},
        {"Apostroph wirkt je Zeile",  "<B>D'Angelo</B>\r<I>kursiv</I>",     false, "DAngelo\rkursiv"},
        {"Markup ohne Datum",         "<B>a</B>\rDatum : <B>1.1.24</B>\rb", true,  "a\rDatum\rb"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(ErgebnisAlsText(QString::fromUtf8(F.Text), F.OhneDatum), QString::fromUtf8(F.Erwartet));
    }
}

TEST_F(Dokumentation, ErgebnisGeaendert)
{
    tPrognoseBerechnung A = Rechner(true);
    SchreibeBeispiel(A);
    // Moves the clock between two otherwise equal documentations, so that A and B differ in their
    // date line alone.
    FesteZeit.Stelle(QDateTime(QDate(2025, 1, 2), QTime(12, 0)));
    tPrognoseBerechnung B = Rechner(true);
    SchreibeBeispiel(B);
    tPrognoseBerechnung AndererName = Rechner(true);
    AndererName.SetNachname(QStringLiteral("Anders"));
    SchreibeBeispiel(AndererName);
    tPrognoseBerechnung AndereDoku = Rechner(true);
    SchreibeBeispiel(AndereDoku);
    // One more line behind the tail is the smallest real difference, and it has to be noticed.
    AndereDoku.ErgebnisZeile(QStringLiteral("Zusatz"));
    const tPrognoseBerechnung Text = Rechner(false);

    struct tFall
    {
        const char* Name;
        QString A;
        QString B;
        bool Geaendert;
    };
    // Both sides are brought to a comparable form first, which is why markup equals its own text
    // version. What follows "//" is ignored, so "Prüfe x // a" and "Prüfe x // b" are the same. A
    // result against none is a change, none against none is not.
    const tFall Faelle[] = {
        {"nur das Datum", A.PrognoseErgebnis(), B.PrognoseErgebnis(), false},
        {"nur vor Pruefe", A.PrognoseErgebnis(), AndererName.PrognoseErgebnis(), false},
        {"Markup gegen seine Textform", A.PrognoseErgebnis(), ErgebnisAlsText(B.PrognoseErgebnis(), false), false},
        {"andere Doku", A.PrognoseErgebnis(), AndereDoku.PrognoseErgebnis(), true},
        {"eine leer", A.PrognoseErgebnis(), QString(), true},
        {"beide leer", QString(), QString(), false},
        {"hinter // zaehlt nicht", QStringLiteral("Prüfe x // a"), QStringLiteral("Prüfe x // b"), false},
    };
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(ErgebnisGeaendert(F.A, F.B), F.Geaendert);
    }
}

TEST_F(Dokumentation, AnzeigeUndExportNachEinstellung)
{
    // The words "Prognose:" in bold are enough for the conversion to add the arrow "==>" that
    // plain text uses for a result.
    const QString Markup = QStringLiteral("<B>Prognose:</B> ESA");
    // With the HTML setting, display and export hand the markup through untouched; the conversion
    // belongs to the text setting alone.
    EXPECT_EQ(ErgebnisAnzeige(Markup, ErgebnisCodierungHTML), Markup);
    EXPECT_EQ(ErgebnisAnzeige(Markup, ErgebnisCodierungText), u"==> Prognose: ESA");
    EXPECT_EQ(ErgebnisExport(Markup, ErgebnisCodierungHTML), Markup);
    EXPECT_EQ(ErgebnisExport(Markup, ErgebnisCodierungText), u"==> Prognose: ESA");
    // The display keeps the date.
    EXPECT_EQ(ErgebnisAnzeige(QStringLiteral("<B>Datum : 1.1.</B>"), ErgebnisCodierungText), u"Datum : 1.1.");
}

} // namespace
