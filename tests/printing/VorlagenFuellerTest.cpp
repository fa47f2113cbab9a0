/*
 * Fills small templates from a fixed set of records and compares the resulting paragraphs, then
 * covers the form of the package, the page header, the logo frame, the error messages and the
 * files that are refused. The usual path is the same: OdtMit builds a template, LadeBytes reads
 * it, Pruefe lists its mistakes, Fuelle writes a new document, and OdtAbsaetze or the raw XML
 * shows the outcome. The records are made by hand without a host, so a failure points to the
 * template code and not to the computing of fields.
 */
#include "OdtTestDokument.h"
#include "engine/QStringDruck.h"

#include "printing/ReportErzeugung.h"
#include "printing/ReportVorlage.h"

#include <gtest/gtest.h>

namespace {

tReportDatensatz schueler(const QString& Nachname, const QString& Vorname, QList<QPair<QString, QString>> Noten,
                          QStringList Eltern)
{
    tReportDatensatz s;
    s.Setze(QStringLiteral("Nachname"), Nachname);
    s.Setze(QStringLiteral("Vorname"), Vorname);
    // The empty date lets a section on a plain field be tested both ways: {{#Geburtsdatum}} prints
    // its content for Albrecht and drops it for Bauer.
    s.Setze(QStringLiteral("Geburtsdatum"), Nachname == u"Bauer" ? QString() : QStringLiteral("13.10.2009"));
    // The text needs escaping in XML and contains a line break, so it exercises both conversions
    // wherever it is inserted.
    s.Setze(QStringLiteral("PrognoseErgebnis"), QStringLiteral("D<4 & M 5\nAusgleich: keiner"));
    for (const auto& [fach, note] : Noten) {
        tReportDatensatz l;
        l.Setze(QStringLiteral("FachKrz"), fach);
        l.Setze(QStringLiteral("NotenKrz"), note);
        s.Pipeline(QStringLiteral("SchuelerLeistungen")).append(l);
    }
    // Called for its effect: the list now exists even when Eltern is empty. Bauer thus has a
    // section with no entries, which {{^SchuelerErzieher}} turns into the words keine Eltern.
    s.Pipeline(QStringLiteral("SchuelerErzieher"));
    for (const QString& e : Eltern) {
        tReportDatensatz d;
        d.Setze(QStringLiteral("BriefAnrede"), e);
        s.Pipeline(QStringLiteral("SchuelerErzieher")).append(d);
    }
    return s;
}

tReportDaten daten()
{
    tReportDaten d;
    d.Wurzel.Setze(QStringLiteral("Schulbezeichnung1"), QStringLiteral("Gesamtschule am Lindenhof"));
    d.Wurzel.Setze(QStringLiteral("Schuljahr"), QStringLiteral("2024"));
    // Makes the school data reachable as {{Schuldaten.Schuljahr}} as well as {{Schuljahr}}. The
    // entry is a copy taken at this point, so values set on the root afterwards would be missing
    // from it.
    d.Wurzel.Pipeline(QStringLiteral("Schuldaten")).append(d.Wurzel);
    QList<tReportDatensatz>& s = d.Wurzel.Pipeline(QStringLiteral("LerngruppenSchueler"));
    s.append(schueler(QStringLiteral("Albrecht"), QStringLiteral("Amelie"),
                      {{QStringLiteral("D"), QStringLiteral("2")}, {QStringLiteral("M"), QStringLiteral("3")}},
                      {QStringLiteral("Frau Emilia Albrecht"), QStringLiteral("Herr Jonas Albrecht")}));
    s.append(
        schueler(QStringLiteral("Bauer"), QStringLiteral("Paul"), {{QStringLiteral("D"), QStringLiteral("4")}}, {}));
    return d;
}

// Text is raw markup, which lets a case put spans or a frame inside the paragraph.
QString p(const QString& Text)
{
    return QStringLiteral("<text:p text:style-name=\"Standard\">") + Text + QStringLiteral("</text:p>");
}

// Each cell gets a paragraph of its own, so a row reads back as one line per cell.
QString zeile(const QStringList& Zellen)
{
    QString z = QStringLiteral("<table:table-row>");
    for (const QString& c : Zellen)
        z += QStringLiteral("<table:table-cell office:value-type=\"string\">") + p(c) +
             QStringLiteral("</table:table-cell>");
    return z + QStringLiteral("</table:table-row>");
}

struct tFall
{
    // Becomes part of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* Name;
    QString Text;
    QStringList Erwartet; // the paragraphs of the filled document
};

class VorlagenFueller : public ::testing::TestWithParam<tFall>
{
};

TEST_P(VorlagenFueller, FuelltWieErwartet)
{
    tReportVorlage v;
    QString fehler;
    ASSERT_TRUE(v.LadeBytes(OdtMit(GetParam().Text), fehler)) << fehler.toStdString();
    // Checked before filling, so a template that Pruefe rejects by mistake is told apart from one
    // that is filled wrongly.
    EXPECT_TRUE(v.Pruefe().isEmpty()) << VorlagenFehlerText(v.Pruefe()).toStdString();
    QByteArray odt;
    QList<tVorlagenFehler> f;
    ASSERT_TRUE(v.Fuelle(daten(), odt, f)) << VorlagenFehlerText(f).toStdString();
    // Fields are looked up from the inner record outwards: inside a parent section {{Vorname}}
    // comes from the student and {{Schulbezeichnung1}} from the root. A prefix such as
    // LerngruppenSchueler.Nachname names the level directly.
    EXPECT_EQ(OdtAbsaetze(odt), GetParam().Erwartet);
}

// A paragraph that holds nothing but a section mark vanishes, so Absatzschleife turns three
// paragraphs into two lines, one per student. In Zeilenschleife the inner section opens in the
// first cell and closes in the last, which makes the row the repeated unit. The table itself lies
// in the student section, so its heading row appears once per student: two grade rows follow for
// Albrecht, one for Bauer. Marks are recognised even when spans cut through them, and their names
// match in any case.
INSTANTIATE_TEST_SUITE_P(
    Vorlagen, VorlagenFueller,
    ::testing::Values(
        tFall{"Absatzschleife",
              p("{{#LerngruppenSchueler}}") + p("{{Nachname}}, {{Vorname}}") + p("{{/LerngruppenSchueler}}"),
              {"Albrecht, Amelie", "Bauer, Paul"}},
        tFall{"Zeilenschleife",
              p("{{#LerngruppenSchueler}}") +
                  "<table:table table:name=\"T\"><table:table-column table:number-columns-repeated=\"2\"/>" +
                  zeile({"Fach", "Note"}) +
                  zeile({"{{#SchuelerLeistungen}}{{LerngruppenSchueler.Nachname}} {{FachKrz}}",
                         "{{NotenKrz}}{{/SchuelerLeistungen}}"}) +
                  "</table:table>" + p("{{/LerngruppenSchueler}}"),
              {"Fach", "Note", "Albrecht D", "2", "Albrecht M", "3", "Fach", "Note", "Bauer D", "4"}},
        tFall{"VerschachtelteAbschnitteMitAeusserenFeldern",
              p("{{#LerngruppenSchueler}}") + p("{{#SchuelerErzieher}}") +
                  p("{{BriefAnrede}} wegen {{Vorname}} ({{Schulbezeichnung1}}, {{Schuldaten.Schuljahr}})") +
                  p("{{/SchuelerErzieher}}") + p("{{/LerngruppenSchueler}}"),
              {"Frau Emilia Albrecht wegen Amelie (Gesamtschule am Lindenhof, 2024)",
               "Herr Jonas Albrecht wegen Amelie (Gesamtschule am Lindenhof, 2024)"}},
        tFall{"UmkehrAbschnittUndFeldbedingung",
              p("{{#LerngruppenSchueler}}") +
                  p("{{Vorname}}:{{^SchuelerErzieher}} keine Eltern{{/SchuelerErzieher}}{{#Geburtsdatum}} geb. "
                    "{{Geburtsdatum}}{{/Geburtsdatum}}") +
                  p("{{/LerngruppenSchueler}}"),
              {"Amelie: geb. 13.10.2009", "Paul: keine Eltern"}},
        tFall{"GeteilteSpannen",
              p("{{#LerngruppenSchueler}}") +
                  p("{{Nach<text:span text:style-name=\"T1\">name</text:span>}} "
                    "<text:span text:style-name=\"T2\">{{</text:span>Vor<text:span>name}}</text:span>") +
                  p("<text:span>{{/Lerngruppen</text:span>Schueler}}"),
              {"Albrecht Amelie", "Bauer Paul"}},
        tFall{"GrossUndKleinschreibung",
              p("{{#lerngruppenSCHUELER}}") + p("{{ nachname }}") + p("{{/LerngruppenSchueler}}"),
              {"Albrecht", "Bauer"}},
        tFall{"SonderzeichenUndZeilenumbruch",
              p("{{#LerngruppenSchueler}}") + p("{{PrognoseErgebnis}}") + p("{{/LerngruppenSchueler}}"),
              {"D<4 & M 5|Ausgleich: keiner", "D<4 & M 5|Ausgleich: keiner"}},
        tFall{"LeereSchleife",
              p("vor") + p("{{#LerngruppenSchueler}}") + p("{{#SchuelerErzieher}}") + p("{{BriefAnrede}}") +
                  p("{{/SchuelerErzieher}}") + p("{{/LerngruppenSchueler}}") + p("nach"),
              {"vor", "Frau Emilia Albrecht", "Herr Jonas Albrecht", "nach"}}),
    [](const ::testing::TestParamInfo<tFall>& Info) { return std::string(Info.param.Name); });

TEST(VorlagenFueller, SonderzeichenWerdenMaskiertUndUmbruecheSindZeilenumbrueche)
{
    tReportVorlage v;
    QString fehler;
    ASSERT_TRUE(v.LadeBytes(OdtMit(p("{{#LerngruppenSchueler}}{{PrognoseErgebnis}}{{/LerngruppenSchueler}}")), fehler));
    QByteArray odt;
    QList<tVorlagenFehler> f;
    ASSERT_TRUE(v.Fuelle(daten(), odt, f));
    tOdtPaket paket;
    ASSERT_TRUE(LiesOdtPaket(odt, paket, fehler));
    // The raw bytes are needed here, because OdtAbsaetze returns decoded text and would hide
    // missing escapes.
    const QByteArray inhalt = *paket.Teil(QStringLiteral("content.xml"));
    EXPECT_TRUE(inhalt.contains("D&lt;4 &amp; M 5<text:line-break/>Ausgleich: keiner")) << inhalt.toStdString();
    // The package keeps its form: "mimetype" first and stored, so that other readers recognise it.
    EXPECT_EQ(odt.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(odt.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
}

TEST(VorlagenFueller, KopfzeileNimmtDieSchuldaten)
{
    tReportVorlage v;
    QString fehler;
    // The header lies outside every student section, so it can use fields of the root and of
    // Schuldaten.
    ASSERT_TRUE(v.LadeBytes(OdtMit(p("Text"), p("{{Schulbezeichnung1}} · {{Schuldaten.Schuljahr}}")), fehler));
    QByteArray odt;
    QList<tVorlagenFehler> f;
    ASSERT_TRUE(v.Fuelle(daten(), odt, f)) << VorlagenFehlerText(f).toStdString();
    EXPECT_EQ(OdtAbsaetze(odt, QStringLiteral("styles.xml")), QStringList{"Gesamtschule am Lindenhof · 2024"});
}

TEST(VorlagenFueller, LogoRahmenZeigtDasLogoOderVerschwindet)
{
    // The frame holds embedded data and a second image besides the first. Both must go when the
    // logo is set, or a reader could still show the old picture. The word Kopf stands beside the
    // frame and has to survive in either case.
    const QString rahmen = p("<draw:frame draw:name=\"SchulLogo\" svg:width=\"3cm\"><draw:image "
                             "xlink:href=\"Pictures/alt.png\"><office:binary-data>AAAA</office:binary-data>"
                             "</draw:image><draw:image xlink:href=\"Pictures/alt.svm\"/></draw:frame>Kopf");
    tReportVorlage v;
    QString fehler;
    ASSERT_TRUE(v.LadeBytes(OdtMit(p("Text"), rahmen), fehler));
    tReportDaten d = daten();
    // These eight bytes are the PNG signature, and the expected .png ending goes with them. What
    // follows is no image data, so the test holds only while the picture is stored without being
    // decoded.
    d.SchulLogo = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray("rest");
    QByteArray odt;
    QList<tVorlagenFehler> f;
    ASSERT_TRUE(v.Fuelle(d, odt, f));
    tOdtPaket paket;
    ASSERT_TRUE(LiesOdtPaket(odt, paket, fehler));
    // Teil gives a null pointer for a part that is not there, so the test has to stop here before
    // the next line dereferences it.
    ASSERT_NE(paket.Teil(QStringLiteral("Pictures/QZ4SchulLogo.png")), nullptr);
    EXPECT_EQ(*paket.Teil(QStringLiteral("Pictures/QZ4SchulLogo.png")), d.SchulLogo);
    // The manifest lists the files of the package, so a newly added picture needs an entry as
    // well.
    EXPECT_TRUE(paket.Teil(QStringLiteral("META-INF/manifest.xml"))->contains("Pictures/QZ4SchulLogo.png"));
    const QByteArray stile = *paket.Teil(QStringLiteral("styles.xml"));
    EXPECT_TRUE(stile.contains("xlink:href=\"Pictures/QZ4SchulLogo.png\"")) << stile.toStdString();
    EXPECT_FALSE(stile.contains("alt.svm"));
    EXPECT_FALSE(stile.contains("binary-data"));

    d.SchulLogo.clear();
    // The same loaded template is filled a second time, so the first run must not have altered it.
    // With no logo the whole frame is removed, not just its image.
    ASSERT_TRUE(v.Fuelle(d, odt, f));
    ASSERT_TRUE(LiesOdtPaket(odt, paket, fehler));
    EXPECT_FALSE(paket.Teil(QStringLiteral("styles.xml"))->contains("draw:frame"));
    EXPECT_EQ(OdtAbsaetze(odt, QStringLiteral("styles.xml")), QStringList{"Kopf"});
}

TEST(VorlagenFueller, FehlerNennenNameUndAbsatz)
{
    struct tFehlerFall
    {
        QString Text;
        QStringList Meldungen;
    };
    // Paragraphs count from 1, and mistakes are reported in document order. A section that is not
    // closed gives its fields no record, so in the second case {{Nachname}} is reported as unknown
    // too. A parent section outside a student section gives a single message, with none for the
    // field inside it.
    const QList<tFehlerFall> faelle = {
        {p("Titel") + p("{{Nachnme}}"), {"Absatz 2: Unbekanntes Feld „{{Nachnme}}“"}},
        {p("{{#LerngruppenSchueler}}") + p("{{Nachname}}"),
         {"Absatz 1: Abschnitt „{{#LerngruppenSchueler}}“ wird nicht geschlossen",
          "Absatz 2: Unbekanntes Feld „{{Nachname}}“"}},
        {p("a") + p("{{/SchuelerErzieher}}"),
         {"Absatz 2: Abschnittsende „{{/SchuelerErzieher}}“ ohne passenden Anfang"}},
        {p("{{#SchuelerErzieher}}{{BriefAnrede}}{{/SchuelerErzieher}}"),
         {"Absatz 1: Abschnitt „SchuelerErzieher“ steht außerhalb eines Abschnitts „LerngruppenSchueler“"}},
        {p("{{#LerngruppenSchueler}}") + p("x") + p("{{#Klasse}}{{Klase}}{{/Klasse}}") + p("{{/LerngruppenSchueler}}"),
         {"Absatz 3: Unbekanntes Feld „{{Klase}}“"}},
    };
    for (const tFehlerFall& fall : faelle) {
        tReportVorlage v;
        QString fehler;
        ASSERT_TRUE(v.LadeBytes(OdtMit(fall.Text), fehler));
        QStringList meldungen;
        // Pruefe gets no data and judges by the names it knows: {{#Klasse}} passes although
        // daten() sets no such field, while {{Klase}} doesn't.
        for (const tVorlagenFehler& f : v.Pruefe())
            meldungen << f.Meldung();
        EXPECT_EQ(meldungen, fall.Meldungen) << fall.Text.toStdString();
        QByteArray odt;
        QList<tVorlagenFehler> f;
        // Filling must refuse the same templates, so a caller that skips Pruefe gets no faulty
        // letter.
        EXPECT_FALSE(v.Fuelle(daten(), odt, f)) << fall.Text.toStdString();
    }
}

TEST(VorlagenFueller, NurTextdokumenteWerdenAngenommen)
{
    tReportVorlage v;
    QString fehler;
    EXPECT_FALSE(v.LadeBytes("kein zip", fehler));
    EXPECT_EQ(fehler, "Die Datei ist kein OpenDocument-Textdokument (.odt).");
    // The message is about the ending, not about a file that can't be opened, so the name is
    // judged first.
    EXPECT_FALSE(v.Lade(QStringLiteral("/tmp/vorlage.docx"), fehler));
    EXPECT_EQ(fehler, "Die Reportdatei muss ein OpenDocument-Textdokument (.odt) sein.");
    // Loading accepts the section that is not closed; such mistakes are left to Pruefe and Fuelle.
    // The section is found below even though its name is given in lower case.
    EXPECT_TRUE(v.LadeBytes(OdtMit(p("{{#SchuelerErzieher}}")), fehler));
    EXPECT_TRUE(v.HatAbschnitt(QStringLiteral("schuelererzieher")));
    // Both the folder and the ending are cut off, and the ending need not be .odt.
    EXPECT_EQ(tReportVorlage::Basisname(QStringLiteral("/a/Prognosebrief.rQZ4")), "Prognosebrief");
}

} // namespace
