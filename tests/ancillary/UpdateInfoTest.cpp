/*
 * Checks the pure functions behind the update notice: comparing and validating version numbers,
 * reading the description file into a tUpdateInfo, and formatting the build time for the splash
 * text. Tables of inputs run through each function, without network or files.
 */
#include "ancillary/UpdateInfo.h"
#include "ancillary/ProgrammErstellung.h"

#include <gtest/gtest.h>

TEST(UpdateInfo, Versionsvergleich)
{
    // clang-format off
    struct tFall { const char* a; const char* b; int vergleich; };
    const tFall faelle[] = {
        {"2.1",        "2.0.5.0",  1},
        {"2.0.5",      "2.0.5.0",  0},
        {"2.0.4.99",   "2.0.5.0", -1},
        {"2.0.10",     "2.0.9",    1}, // numbers, not text
        {"10",         "9.9.9.9",  1},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        const int v = VergleicheVersion(f.a, f.b);
        // Reduces the result to -1, 0 or 1, since the test relies on its sign and not on its size.
        EXPECT_EQ((v > 0) - (v < 0), f.vergleich);
    }
    // Refused are empty text, letters, a fifth part, signs, a blank, an empty part and a number of
    // ten digits.
    for (const char* keine : {"", "2.x", "1.2.3.4.5", "-1", "+1", " ", "1..2", "1234567890"})
        EXPECT_FALSE(IstVersionsnummer(QString::fromUtf8(keine))) << keine;
}

TEST(UpdateInfo, BeschreibungLesen)
{
    tUpdateInfo info;
    QString fehler;
    // The input packs several tolerances together: a byte-order mark, a comment, a foreign section
    // whose Version=9 must not win, the section name in lower case, and blanks around key and
    // value.
    ASSERT_TRUE(LiesUpdateInfo("\xEF\xBB\xBF; Beschreibung\r\n[Andere]\r\nVersion=9\r\n[qz4]\r\n Version = 2.1 \r\n"
                               "Datum=01.08.2026\r\nHinweis=Neue Fächer\r\nInfo=https://example.org/neu\r\n",
                               info, fehler));
    EXPECT_EQ(info.Version, "2.1");
    EXPECT_EQ(info.Datum, "01.08.2026");
    EXPECT_EQ(info.Hinweis, "Neue Fächer");
    EXPECT_EQ(info.Info, QUrl("https://example.org/neu"));

    // Only web pages reach the browser.
    for (const char* info2 : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x", "neu.html"}) {
        // A refused link does not fail the reading; it leaves Info empty. As info still holds the
        // web address from above, this also shows that old content is replaced.
        ASSERT_TRUE(LiesUpdateInfo(QByteArray("[QZ4]\nVersion=3\nInfo=") + info2, info, fehler));
        EXPECT_TRUE(info.Info.isEmpty()) << info2;
    }
    // clang-format off
    struct tFall { const char* name; QByteArray daten; const char* fehler; };
    // In the first row \xE4 is a lone Latin-1 byte and thus invalid UTF-8. The null byte row needs
    // its explicit length, since a QByteArray built from a plain literal ends at the first null:
    // 15 characters, the written null and the literal's own terminator make 17.
    const tFall faelle[] = {
        {"kein UTF-8",      QByteArray("[QZ4]\nVersion=3\nHinweis=F\xE4") + "cher", "kein UTF-8-Text"},
        {"ohne Abschnitt",  "Version=3",                                   "keinen Abschnitt [QZ4]"},
        {"ohne Version",    "[QZ4]\nDatum=1.1.2026",                       "keine gültige Versionsnummer"},
        {"Nullbyte",        QByteArray("[QZ4]\nVersion=3\0", 17),          "kein UTF-8-Text"},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(LiesUpdateInfo(f.daten, info, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.fehler))) << fehler.toStdString();
    }
}

TEST(ProgrammErstellung, SplashTextMitDatumUndUhrzeit)
{
    // Single-digit hour, minute and second show that each is padded to two places.
    const QDateTime zeit(QDate(2026, 8, 1), QTime(7, 5, 9));
    EXPECT_EQ(ErstellungsZeitText(zeit), "01.08.2026 07:05:09");
    EXPECT_EQ(SplashText("2.0.5.0", zeit), "Programmversion: 2.0.5.0 - Erstellt am 01.08.2026 07:05:09");
}
