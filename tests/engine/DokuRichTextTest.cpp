/*
 * Checks DokuAlsRichText, which translates the calculator's stored markup into the HTML subset
 * shown in the result panes. The first test pins down single elements, both accepted and refused,
 * as pairs of input and output. The second runs the calculator with its documentation modes on and
 * sends the real result through the same function, so an element added to the calculator but
 * unknown to the translation is noticed.
 */
#include "engine/DokuRichText.h"
#include "engine/PrognoseBerechnung.h"
#include "support/FesteUhr.h"

#include "SchuelerFixture.h"

#include <gtest/gtest.h>

// Stored documentation reaches the result panes from grade files and the
// host database: only the calculator's own elements may act as markup.

TEST(DokuRichText, EigeneElementeUndFremdeAlsText)
{
    // clang-format off
    struct Fall { const char* name; QString markup; QString richText; };
    // Accepted elements are rebuilt, not copied: the onclick of <B> is dropped, and an unknown
    // colour leaves an empty style. Image names gain "bild:" and help topics "hilfe:", which keeps
    // them apart from real addresses. CR, LF and CRLF each give one <br>. When a link is refused
    // its closing </A> disappears too, and elements still open at the end are closed in reverse
    // order, </a> before </span>.
    const Fall faelle[] = {
        {"fett und Umbruch",     "Name     : <B>Muster, Eva</B><BR>x",      "Name     : <b>Muster, Eva</b><br>x"},
        {"Zeilen",               "a\r\nb\rc\nd",                           "a<br>b<br>c<br>d"},
        {"Liste mit Einzug",     "<UL><IND x=\"15\"><LI>a</UL>",             "<ul><li>a</ul>"},
        {"Trennlinie, Rumpf",    "<BODY bgcolor=\"clWhite\"> <HR>",          " <hr>"},
        {"Farbe des Rechners",   "<FONT Color = \"clWhite\" bgcolor = \"clRed\">Defizite:</FONT>",
                                 "<span style=\"color: #ffffff; background-color: #ff0000\">Defizite:</span>"},
        {"eigenes Bild",         "<IMG src=\"check\" align=\"middle\"> ok",  "<img src=\"bild:check\" style=\"vertical-align: middle\"> ok"},
        {"Hilfethema",           "<A href=\"KLWVer\">KLWVer</A>",            "<a href=\"hilfe:KLWVer\">KLWVer</a>"},
        {"fremdes Bild",         "<IMG src=\"http://x/y.png\">",             "&lt;IMG src=&quot;http://x/y.png&quot;&gt;"},
        {"Adresse statt Thema",  "<A href=\"https://x.example\">hier</A>",  "&lt;A href=&quot;https://x.example&quot;&gt;hier"},
        {"Skript",               "<script>alert(1)</script>",                "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Daten mit Zeichen",    "Müller & Söhne <3",                        "Müller &amp; Söhne &lt;3"},
        {"Attribut schmuggelt",  "<B onclick=\"x\">a</B>",                   "<b>a</b>"},
        {"unbekannte Farbe",     "<FONT Color = \"red;position:fixed\">a</FONT>", "<span style=\"\">a</span>"},
        {"offene Elemente",      "<FONT Color = \"clRed\"><A href=\"KLWVer\">a", "<span style=\"color: #ff0000\"><a href=\"hilfe:KLWVer\">a</a></span>"},
        {"überzähliges Ende",    "a</FONT></A>",                              "a"},
        {"Tag im Tag",           "<B<IMG src=\"check\">",                    "&lt;B<img src=\"bild:check\" style=\"vertical-align: middle\">"},
        {"unvollständig",        "a <B",                                     "a &lt;B"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DokuAlsRichText(f.markup), f.richText);
    }
}

TEST(DokuRichText, AllesWasDerRechnerSchreibtIstMarkup)
{
    // Full documentation with counselling, under both versions: not one of
    // the calculator's own elements may end up shown as text.
    tFesteUhr festeZeit{QDateTime(QDate(2025, 6, 20), QTime(10, 15, 0))};
    // Two sets of grades under two versions make four runs, so that different branches of the
    // calculator write their elements.
    for (const char* noten : {"D=5E E=3G M=3E WPU=4 LBNW=3 LBAL=3 BI=3 CH=3G GL=3 PH=4 SP=4",
                              "D=5G E=4G M=5G WPU=4 LBNW=4 LBAL=4 BI=4 CH=4G GL=4 SP=3 KU=4 RePP=4"}) {
        for (const int version : {0, 1}) {
            SCOPED_TRACE(std::string(noten) + " / " + std::to_string(version));
            tPrognoseBerechnung PB;
            // Without this the calculator writes plain text, and the test would have no elements
            // to examine.
            PB.SetHTMLCodierung(true);
            PB.SetFullDokuMode(true);
            PB.SetNPFullDokuMode(true);
            PB.SetNPAutoCalcMode(true);
            FuelleSchueler(PB, QString::fromUtf8(noten), version, QStringLiteral("10"));
            PB.SetNachname(QStringLiteral("Muster"));
            PB.BerechnePrognose();
            const QString richText = DokuAlsRichText(PB.PrognoseErgebnis());
            // The name and grades set here contain no "<", so an escaped one can only come from
            // something the calculator wrote.
            EXPECT_FALSE(richText.contains(u"&lt;")) << richText.toStdString();
            // Guards against an empty or plain result, which would satisfy the check above as
            // well.
            EXPECT_TRUE(richText.contains(u"<a href=\"hilfe:KLWVer\">"));
        }
    }
}
