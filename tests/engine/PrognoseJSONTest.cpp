/*
 * Feeds compact grade sets into the calculator and checks the JSON document written from it, both
 * as raw lines and as parsed values. The lines prove the member order and layout, which a parsed
 * QJsonObject no longer shows; parsing proves the values and escapes. The writer works on the
 * calculator it is given and leaves its last evaluation there, so a test that needs the log of the
 * forecast reads it before writing. Further tests cover the escaping of single texts and the
 * writing to disk.
 */
#include "engine/PrognoseJSON.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// The forecast JSON document: fixed member order, one line per subject and
// per string array, CR LF, and the grades as entered.

namespace {

// The document ends in CR LF, so the last element is an empty text: two lines give three elements.
// A lone LF does not split.
QStringList Zeilen(const QByteArray& Dokument)
{
    return QString::fromUtf8(Dokument).split(QStringLiteral("\r\n"));
}

// A parse error is reported but does not stop the test; the object is then empty and the later
// lookups find nothing.
QJsonObject Gelesen(const QByteArray& Dokument)
{
    QJsonParseError Fehler;
    const QJsonDocument J = QJsonDocument::fromJson(Dokument, &Fehler);
    EXPECT_EQ(Fehler.error, QJsonParseError::NoError) << Fehler.errorString().toStdString();
    return J.object();
}

// Null or a missing member gives an empty list just as an empty array does, so tests that expect
// null ask isNull instead.
QStringList AlsListe(const QJsonValue& Wert)
{
    QStringList Liste;
    for (const QJsonValue& Eintrag : Wert.toArray())
        Liste << Eintrag.toString();
    return Liste;
}

class JSONDokument : public testing::Test
{
protected:
    // Declared before PB, so it is constructed before the calculator and destroyed after it.
    tFesteUhr FesteZeit{QDateTime(QDate(2025, 6, 20), QTime(10, 15, 0))};

    void SetUp() override
    {
        // With F6 in this list a WPU row with the subject F6 is marked as a foreign language in
        // the document; a WPU row without a subject code is not.
        PB.SetZusaetzlicheFS(QStringLiteral("F6,L6,S8"));
        PB.SetSchuljahr(2024);
        PB.SetAbschnitt(2);
    }

    tPrognoseBerechnung PB;
};

TEST_F(JSONDokument, Jahrgang10MitMSAQ)
{
    FuelleSchueler(PB, QStringLiteral("D=2E E=2E M=2E WPU(F6)=3 LBNW=3 LBAL=3 BI=3 CH=2G PH=3 GL=3 SP=2 KU=3 RePP=3"),
                   0, QStringLiteral("10"));
    PB.BerechnePrognose();
    ASSERT_EQ(PB.Prognose(), pMSAQ);
    // Has to be read before PrognoseJSON, which replaces the calculator's log with that of its
    // MSAQ evaluation.
    const QString Prognoselog = PB.PrognoseErgebnis();

    const QByteArray Dokument = PrognoseJSON(PB);
    EXPECT_FALSE(Dokument.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(Dokument.endsWith("}\r\n"));
    EXPECT_FALSE(QString::fromUtf8(Dokument).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    const QStringList Z = Zeilen(Dokument);
    // clang-format off
    const QStringList Anfang = {
        u"{"_qs,
        u"  \"input\": {"_qs,
        u"    \"schuljahr\": 2024,"_qs,
        u"    \"abschnitt\": 2,"_qs,
        u"    \"jahrgang\": \"10\","_qs,
        u"    \"klw-s1\": \"KLW-SI 05\","_qs,
        u"    \"faecher\": ["_qs,
        u"      {\"kuerzel\": \"D\", \"note\": 2, \"kursart\": \"E\", \"bezeichnung\": \"Deutsch\"},"_qs,
        u"      {\"kuerzel\": \"E\", \"note\": 2, \"kursart\": \"E\", \"bezeichnung\": \"Englisch\", \"istFremdsprache\": true},"_qs,
        // M was a third E course: MSA counted it as a G course 1, the document shows it as entered.
        u"      {\"kuerzel\": \"M\", \"note\": 2, \"kursart\": \"E\", \"bezeichnung\": \"Mathematik\"},"_qs,
        u"      {\"kuerzel\": \"WP1\", \"note\": 3, \"kursart\": \"Sonstige\", \"bezeichnung\": \"Fach im Wahlpflichtbereich\", \"istFremdsprache\": true},"_qs,
        u"      {\"kuerzel\": \"LBNW\", \"note\": 3, \"kursart\": \"Sonstige\", \"bezeichnung\": \"Lernbereich - Naturwissenschaften\"},"_qs,
    };
    // clang-format on
    ASSERT_GT(Z.size(), Anfang.size());
    EXPECT_EQ(Z.mid(0, Anfang.size()), Anfang);
    EXPECT_TRUE(Z.contains(u"      {\"kuerzel\": \"RePP\", \"note\": 3, \"kursart\": \"Sonstige\", \"bezeichnung\": "
                           u"\"Rel./Prak. Philo.\"},"_qs));
    // Anchor for the offsets below, so they do not depend on the number of subject lines. indexOf
    // gives -1 when the line is missing, and the ASSERT then stops before at() would leave the
    // list.
    const qsizetype Prognose = Z.indexOf(u"  \"Prognose\": {"_qs);
    ASSERT_GT(Prognose, 0);
    EXPECT_EQ(Z.at(Prognose - 2), u"    ]");
    EXPECT_EQ(Z.at(Prognose - 1), u"  },");
    EXPECT_EQ(Z.at(Prognose + 1), u"    \"abschluss\": \"MSA_Q\",");
    EXPECT_EQ(Z.at(Prognose + 2), u"    \"npFaecher\": null,");
    EXPECT_TRUE(Z.at(Prognose + 3).startsWith(u"    \"log\": [\"Name     : <B>"));
    EXPECT_EQ(Z.at(Prognose + 4), u"  },");
    EXPECT_EQ(Z.at(Prognose + 5), u"  \"ESA\": null,");
    EXPECT_EQ(Z.at(Prognose + 6), u"  \"EESA\": null,");
    EXPECT_EQ(Z.at(Prognose + 7), u"  \"MSA\": {");
    EXPECT_EQ(Z.at(Prognose + 8), u"    \"erworben\": true,");
    EXPECT_EQ(Z.at(Prognose + 9), u"    \"abschluss\": \"MSA\",");
    EXPECT_EQ(Z.at(Prognose + 10), u"    \"npFaecher\": null,");
    EXPECT_EQ(Z.at(Prognose + 12), u"  },");
    EXPECT_EQ(Z.at(Prognose + 13), u"  \"MSA_Q\": {");
    EXPECT_EQ(Z.at(Prognose + 15), u"    \"abschluss\": \"MSA_Q\",");
    EXPECT_EQ(Z.at(Prognose + 18), u"  }");
    EXPECT_EQ(Z.at(Prognose + 19), u"}");
    EXPECT_EQ(Z.at(Prognose + 20), u"");
    // The empty text after the final CR LF is at offset 20, so the size is the anchor plus 21 and
    // nothing may follow.
    EXPECT_EQ(Z.size(), Prognose + 21);

    const QJsonObject J = Gelesen(Dokument);
    EXPECT_EQ(AlsListe(J[u"Prognose"][u"log"]), Prognoselog.split(u'\r'));
    // The writer leaves the MSAQ evaluation in the calculator.
    EXPECT_EQ(AlsListe(J[u"MSA_Q"][u"log"]), PB.PrognoseErgebnis().split(u'\r'));
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"Überprüfung : <B>MSAQ</B>"));
    EXPECT_EQ(PB.Prognose(), pMSAQ);
}

TEST_F(JSONDokument, EingabeStattDerAnpassungenDerBerechnung)
{
    // CH is a third E course (MSA makes it a G course 4, the MSA trials an E
    // course 5 again), LBNW is computed for EESA, and the counselling tries
    // every grade: none of it is what the user entered.
    const QString Noten = QStringLiteral("D=4E E=4E M=3G WPU=4 BI=3 CH=5E PH=4 GL=3 SP=4 KU=4 RePP=4 LBAL=3");
    FuelleSchueler(PB, Noten);
    PB.SetLBNotenBerechnen(true);
    PB.SetBeratungsMode(true);
    PB.BerechnePrognose();
    // Proves that the calculation did set a grade for LBNW; only then does its absence from the
    // subjects below mean something.
    ASSERT_TRUE(PB.PrognoseErgebnis().contains(u"(LBNW=\"4\")"));

    const QJsonObject J = Gelesen(PrognoseJSON(PB));
    QStringList Faecher;
    // Writes each subject back in the input notation: note 5 with kursart E becomes CH=5E, while
    // Sonstige stands for no level and gives WP1=4.
    for (const QJsonValue& F : J[u"input"][u"faecher"].toArray())
        Faecher << F[u"kuerzel"].toString() + u'=' + QString::number(F[u"note"].toInt()) +
                       (F[u"kursart"].toString() == u"Sonstige" ? QString() : F[u"kursart"].toString());
    // The order is the document's: LBAL was entered last but comes before RePP. LBNW is left out
    // because only the calculation gave it a grade.
    EXPECT_EQ(Faecher.join(u' '), u"D=4E E=4E M=3G WP1=4 BI=3 CH=5E PH=4 GL=3 LBAL=3 RePP=4 SP=4 KU=4");

    // The Org snapshot holds the grades as entered, for the MSA trials of the evaluations too.
    const tPFach CH = PB.GetFach(PB.GetFachIndexByFK(QStringLiteral("CH"), false));
    EXPECT_EQ(CH.Org.Niveau, u"E");
    EXPECT_EQ(CH.Org.FGNote, 5);
    EXPECT_EQ(CH.Init.Niveau, u"E");
    const tPFach LBNW = PB.GetFach(PB.GetFachIndexByFK(QStringLiteral("LBNW"), false));
    // The snapshot keeps LBNW ungraded, with an empty text and the value -1, despite the computed
    // 4.
    EXPECT_TRUE(LBNW.Org.Note.isEmpty());
    EXPECT_EQ(LBNW.Org.FGNote, -1);
    EXPECT_EQ(AlsListe(J[u"MSA"][u"npFaecher"]), QStringList{u"CH"_qs});
}

TEST_F(JSONDokument, OhneBerechnungDieZeilenWieGeladen)
{
    FuelleSchueler(PB, QStringLiteral("D=3E E=6 M=3G WPU=3E EK=4"));
    const QByteArray Dokument = PrognoseJSON(PB);
    const QStringList Z = Zeilen(Dokument);
    // The version text is empty as long as nothing was calculated; after a calculation the first
    // test finds KLW-SI 05 here.
    EXPECT_EQ(Z.at(5), u"    \"klw-s1\": \"\",");
    EXPECT_EQ(Z.at(8), u"      {\"kuerzel\": \"E\", \"note\": 6, \"kursart\": \"Sonstige\", \"bezeichnung\": "
                       u"\"Englisch\", \"istFremdsprache\": true},");
    EXPECT_EQ(Z.at(10), u"      {\"kuerzel\": \"WP1\", \"note\": 3, \"kursart\": \"E\", \"bezeichnung\": "
                        u"\"Fach im Wahlpflichtbereich\"},");
    const QJsonObject J = Gelesen(Dokument);
    EXPECT_EQ(J[u"input"][u"faecher"].toArray().size(), 5);
    EXPECT_EQ(J[u"Prognose"][u"abschluss"].toString(), u"OA");
    EXPECT_TRUE(J[u"Prognose"][u"npFaecher"].isNull());
    EXPECT_TRUE(J[u"Prognose"][u"log"].isNull());
    EXPECT_EQ(J[u"input"][u"jahrgang"].toString(), u"09");
    // The forecast part above mirrors a calculator without a log, yet the writer evaluates ESA
    // itself, so this member is an object.
    EXPECT_TRUE(J[u"ESA"].isObject());
    EXPECT_TRUE(J[u"EESA"].isNull());
}

TEST_F(JSONDokument, NachpruefungsfaecherAlsListen)
{
    FuelleSchueler(PB, QStringLiteral("D=5G E=4G M=5G WPU=4 LBNW=4 LBAL=4 BI=4 CH=4G GL=4 SP=3 KU=4 RePP=4"));
    PB.BerechnePrognose();
    ASSERT_EQ(PB.GetNPFaecher(pOA), u"ESA: D,M");
    const QJsonObject J = Gelesen(PrognoseJSON(PB));
    EXPECT_EQ(J[u"Prognose"][u"abschluss"].toString(), u"OA");
    // The combined text is split at its own delimiter, here the comma.
    EXPECT_EQ(AlsListe(J[u"Prognose"][u"npFaecher"]), (QStringList{u"ESA: D"_qs, u"M"_qs}));
    const QJsonObject ESA = J[u"ESA"].toObject();
    // The default true makes a missing or non-boolean member fail the check instead of passing as
    // false.
    EXPECT_FALSE(ESA[u"erworben"].toBool(true));
    EXPECT_TRUE(ESA[u"abschluss"].isNull());
    EXPECT_EQ(AlsListe(ESA[u"npFaecher"]), (QStringList{u"D"_qs, u"M"_qs}));
    EXPECT_TRUE(J[u"MSA"][u"npFaecher"].isNull());
    EXPECT_FALSE(J[u"MSA_Q"][u"erworben"].toBool(true));
}

TEST_F(JSONDokument, TexteWerdenMaskiert)
{
    PB.SetNachname(QStringLiteral("Mül\"ler\\"));
    PB.SetVorName(QStringLiteral("A\tB"));
    FuelleSchueler(PB, QStringLiteral("D=3E E=3E M=3G WPU=3 BI=3 CH=3G GL=3"));
    PB.BerechnePrognose();
    const QString Doku = PB.PrognoseErgebnis();
    const QByteArray Dokument = PrognoseJSON(PB);
    // The letter ü is the bytes C3 BC; the quote, the backslash and the tab each appear as a
    // two-character escape.
    EXPECT_TRUE(Dokument.contains("M\xC3\xBCl\\\"ler\\\\, A\\tB"));
    EXPECT_EQ(AlsListe(Gelesen(Dokument)[u"Prognose"][u"log"]), Doku.split(u'\r'));
}

// The escaping of single texts: plain ASCII, the escapes, and text beyond
// ASCII exactly as Qt's UTF-8 conversion of the whole text gives it.
TEST(JSONText, MaskiertUndKodiertWieDieUtf8Umwandlung)
{
    // Together the two halves form U+1F600; as separate characters they can also be placed alone,
    // which is not valid UTF-16.
    const QChar Hoch(char16_t(0xD83D));
    const QChar Tief(char16_t(0xDE00));
    struct tFall
    {
        QString Text;
        QByteArray Erwartet; // empty: quotes around the text's own UTF-8
    };
    // A null text gives an empty JSON string, not null. The last cases cover surrogate halves: a
    // pair that must stay one character, a high and a low half each standing alone, and a high
    // half at the very end of the text, where no next character follows.
    const std::vector<tFall> Faelle = {
        {QString(), "\"\""},
        {QStringLiteral("Fach D(E,3)"), "\"Fach D(E,3)\""},
        {QStringLiteral("a\"b\\c"), "\"a\\\"b\\\\c\""},
        {QStringLiteral("\b\f\n\r\t"), "\"\\b\\f\\n\\r\\t\""},
        {QString(QChar(char16_t(0x01))) + QChar(char16_t(0x1F)), "\"\\u0001\\u001f\""},
        {QStringLiteral("Prüfe Fächer: Ä\u00DF"), {}},
        {QStringLiteral("x") + Hoch + Tief + QStringLiteral("\"y"), {}},
        {QStringLiteral("lose ") + Hoch + QStringLiteral("\n") + Tief + QStringLiteral(" Ende"), {}},
        {QStringLiteral("ü") + Hoch, {}},
    };
    for (const tFall& F : Faelle) {
        QByteArray Erwartet = F.Erwartet;
        // An expectation of two quotes is not empty, so the null text does not come here. Only
        // quote and LF are escaped because the derived cases hold no other character that needs
        // it; toUtf8 settles what a lone surrogate becomes.
        if (Erwartet.isEmpty()) {
            QString Maskiert = F.Text;
            Maskiert.replace(u'"', QStringLiteral("\\\"")).replace(u'\n', QStringLiteral("\\n"));
            Erwartet = '"' + Maskiert.toUtf8() + '"';
        }
        // Text already in the buffer must survive, as the function appends.
        QByteArray Aus = "vorher";
        JSONTextAnhaengen(Aus, F.Text);
        EXPECT_EQ(Aus, "vorher" + Erwartet) << F.Text.toStdString();
    }
}

TEST_F(JSONDokument, DateiAtomarGeschrieben)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QString Datei = Ordner.filePath(QStringLiteral("Muster_Anna_7.JSON"));
    FuelleSchueler(PB, QStringLiteral("D=3E E=3E M=3G WPU=3 BI=3 CH=3G GL=3"));
    PB.BerechnePrognose();
    const QByteArray Dokument = PrognoseJSON(PB);

    QString Fehler;
    ASSERT_TRUE(SchreibePrognoseJSON(Dokument, Datei, Fehler)) << Fehler.toStdString();
    QFile Gespeichert(Datei);
    ASSERT_TRUE(Gespeichert.open(QIODevice::ReadOnly));
    // Compared as bytes, so the CR LF must reach the disk unchanged.
    EXPECT_EQ(Gespeichert.readAll(), Dokument);

    // The folder does not exist, so the write must fail, name the path in its message and leave no
    // file behind.
    const QString Unmoeglich = Ordner.filePath(QStringLiteral("fehlt/Muster.JSON"));
    EXPECT_FALSE(SchreibePrognoseJSON(Dokument, Unmoeglich, Fehler));
    EXPECT_TRUE(Fehler.startsWith(u"Die Prognosedaten konnten nicht in die Datei '"_qs + Unmoeglich + u'\''));
    EXPECT_FALSE(QFile::exists(Unmoeglich));
}

} // namespace
