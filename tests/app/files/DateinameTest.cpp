/*
 * Checks how a mask with tokens in angle brackets becomes a folder and a file name, which masks
 * are refused, and how characters that file names cannot hold are replaced. The cases start from
 * one set of values for a pupil, and date and time come from a fixed clock. BaueDateiname returns
 * a bool and fills either the result or an error text.
 */
#include "app/files/Dateiname.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include <gtest/gtest.h>

namespace {

tDateinamenWerte mueller()
{
    tDateinamenWerte w;
    w.Abschnitt = 2;
    w.Schuljahr = 2024;
    // The inner dot shows that only the last suffix is removed: the name becomes
    // "Zeugnis.Halbjahr".
    w.Datei = QStringLiteral("/vorlagen/Zeugnis.Halbjahr.rQZ4");
    w.Jahrgang = QStringLiteral("10");
    w.Klasse = QStringLiteral("10a");
    w.Name = QStringLiteral("Müller");
    w.Vorname = QStringLiteral("Lena");
    w.Geburtsdatum = QDate(2009, 3, 7);
    return w;
}

struct tUhrGestellt : tFesteUhr
{
    // Single-digit parts show the padding: 8:05:09 must appear as 08_05_09.
    tUhrGestellt() : tFesteUhr(QDateTime(QDate(2025, 1, 31), QTime(8, 5, 9))) {}
};

} // namespace

TEST(BaueDateiname, MaskenWerdenAufgeloest)
{
    tUhrGestellt uhr;
    // clang-format off
    struct Fall { const char* name; QString maske; QString datei, ordner, namensOrdner; };
    // Slash and backslash both separate folders, and what follows the last one is the file name,
    // which may be empty. NamensOrdner reaches up to the folder that carries the pupil's name:
    // with "<j>/<nvgd>/Zeugnisse/" it stops before "Zeugnisse/". It is empty if the name occurs
    // only in the file name. An unknown token becomes "?" and is no error.
    const Fall faelle[] = {
        {"Ordner je Klasse und Schüler", "<k>\\<nv>\\<d>_<f>",
            "2025_01_31_Zeugnis.Halbjahr", "10a/Müller, Lena/", "10a/Müller, Lena/"},
        {"Name nur im Dateinamen", "/doku/<KL>/<nv>_<z>",
            "Müller, Lena_08_05_09", "/doku/10a/", ""},
        {"nvgd mit Unterordner", "<j>/<nvgd>/Zeugnisse/<sj>-<ab>_<g>",
            "2024-2__", "10/Müller, Lena, 07_03_2009/Zeugnisse/", "10/Müller, Lena, 07_03_2009/"},
        {"ausgeschriebener Name, Initiale", "<in>/<n>, <v>/<gd>",
            "07_03_2009", "M/Müller, Lena/", "M/Müller, Lena/"},
        {"zweites nv als Token, unbekanntes Token", "<nv>/<NV>_<xyz>",
            "Müller, Lena_?", "Müller, Lena/", "Müller, Lena/"},
        {"endet mit Trenner", "<k>/<nv>/",
            "", "10a/Müller, Lena/", "10a/Müller, Lena/"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tDateinamenErgebnis e;
        QString fehler;
        ASSERT_TRUE(BaueDateiname(f.maske, QStringLiteral("_"), mueller(), e, fehler));
        EXPECT_TRUE(fehler.isEmpty());
        EXPECT_EQ(e.Dateiname, f.datei);
        EXPECT_EQ(e.Ordner, f.ordner);
        EXPECT_EQ(e.NamensOrdner, f.namensOrdner);
    }
}

TEST(BaueDateiname, UnvollstaendigeMasken)
{
    // clang-format off
    const char* masken[] = {
        "<k>/<d>_<f>",        // no name token
        "<k>/<n>_<v>",        // name and first name, but not as "<n>, <v>"
        "<k>/<nv>/<d",        // "<" without ">"
        "",
    };
    // clang-format on
    for (const char* maske : masken) {
        SCOPED_TRACE(maske);
        tDateinamenErgebnis e;
        QString fehler;
        // A mask must contain the name and first name in a recognised form, and all its brackets
        // must close. The several causes share one message.
        EXPECT_FALSE(BaueDateiname(QString::fromUtf8(maske), {}, mueller(), e, fehler));
        EXPECT_EQ(fehler, QStringLiteral("Unvollständige Dateimaske!"));
    }
}

TEST(BaueDateiname, WerteKoennenKeineOrdnerAnlegenOderVerlassen)
{
    tDateinamenWerte w = mueller();
    w.Klasse = QStringLiteral("..");
    w.Name = QStringLiteral("../../etc");
    w.Vorname = QStringLiteral("A:B*\n");
    tDateinamenErgebnis e;
    QString fehler;
    ASSERT_TRUE(BaueDateiname(QStringLiteral("<k>/<nv>/brief"), {}, w, e, fehler));
    // Only separators in the mask make folders, as those inside values become underscores:
    // "../../etc" turns into ".._.._etc", a single plain folder name. A value of just ".." would
    // still lead upwards, so its dots are replaced as well.
    EXPECT_EQ(e.Ordner, QStringLiteral("__/.._.._etc, A_B__/"));
    EXPECT_EQ(e.Dateiname, QStringLiteral("brief"));
}

TEST(Dateiname, BereinigenUndPruefen)
{
    // Nine forbidden characters give nine underscores, one each, so the length stays the same.
    EXPECT_EQ(BereinigeDateiname(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j.pdf")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j.pdf"));
    EXPECT_EQ(BereinigeDateiname(QStringLiteral("Müller, Lena")), QStringLiteral("Müller, Lena"));
    EXPECT_TRUE(IstGueltigerDateiname(QStringLiteral("Klasse 10a.csv")));
    // The check refuses where the cleaning would replace. A blank name and the two dot names are
    // refused although their characters are allowed.
    for (const char* name : {"", " ", ".", "..", "a?b", "a/b", "a\tb"})
        EXPECT_FALSE(IstGueltigerDateiname(QString::fromUtf8(name))) << name;
}
