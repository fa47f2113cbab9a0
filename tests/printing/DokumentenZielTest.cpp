/*
 * Pins how the storage path of a printed document is derived: a mapping text turns Windows drive
 * and share prefixes into local folders, the root goes through that mapping, and a mask or the
 * student's own folder supplies the rest. The tests follow that order, so a failure in an early
 * one usually explains those after it. The last test creates real folders, because a symbolic link
 * can't be recognised from the text of a path.
 */
#include "printing/DokumentenZiel.h"
#include "ZaehlenderReportHost.h"
#include "engine/QStringDruck.h"
#include "support/FesteUhr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DokumentenZiel, WindowsPfadeAufLokaleOrdner)
{
    // Entries end at a semicolon or a line break, so this text gives three. The lower-case drive
    // in the last one must still match S:\Dokumente.
    const tPfadZuordnung z =
        LiesPfadZuordnung(QStringLiteral("S:\\=/srv/s;\\\\server\\dms=/mnt/dms\ns:\\Dokumente=/srv/dok"));
    ASSERT_EQ(z.size(), 3);
    struct tFall
    {
        const char* Pfad;
        const char* Lokal;
    };
    // Doubled and trailing separators collapse. A path that matches no entry is no error: it just
    // gets forward slashes, so T:\x becomes T:/x.
    const QList<tFall> faelle = {
        {"S:\\Schueler\\10a", "/srv/s/Schueler/10a"},
        {"S:\\Dokumente\\\\Schueler\\", "/srv/dok/Schueler"}, // the longer prefix wins, any case
        {"\\\\server\\dms\\Schueler", "/mnt/dms/Schueler"},
        {"\\\\SERVER\\DMS", "/mnt/dms"},
        {"\\\\anderer\\dms\\x", "//anderer/dms/x"},
        {"T:\\x", "T:/x"},
        {"/srv/schon//lokal/", "/srv/schon/lokal"},
    };
    for (const tFall& f : faelle)
        EXPECT_EQ(LokalerPfad(QString::fromUtf8(f.Pfad), z), QString::fromUtf8(f.Lokal)) << f.Pfad;
    // The forward-slash form left over when no entry matches still counts as a Windows path, so a
    // missing mapping can be recognised after the conversion.
    EXPECT_TRUE(IstWindowsPfad(QStringLiteral("//anderer/dms/x")));
    EXPECT_TRUE(IstWindowsPfad(QStringLiteral("T:/x")));
    EXPECT_FALSE(IstWindowsPfad(QStringLiteral("/srv/s")));
}

TEST(DokumentenZiel, WurzelOhneZuordnungWirdAbgelehnt)
{
    tDokumentenAblage a;
    QString wurzel, fehler;
    EXPECT_FALSE(LokaleAblageWurzel(a, wurzel, fehler));
    EXPECT_EQ(fehler, "In der Dokumentenverwaltung der Schulverwaltung ist kein Dokumentenverzeichnis festgelegt.");
    a.Wurzel = QStringLiteral("S:\\Dokumente");
    EXPECT_FALSE(LokaleAblageWurzel(a, wurzel, fehler));
    EXPECT_TRUE(fehler.startsWith("Das Dokumentenverzeichnis „S:\\Dokumente“ ist kein Ordner dieses Rechners."));
    a.Wurzel = QStringLiteral("Dokumente/relativ");
    EXPECT_FALSE(LokaleAblageWurzel(a, wurzel, fehler));
    a.Wurzel = QStringLiteral("S:\\Dokumente\\..\\Dokumente");
    a.Zuordnung = LiesPfadZuordnung(QStringLiteral("S:\\=/srv/s"));
    EXPECT_TRUE(LokaleAblageWurzel(a, wurzel, fehler));
    EXPECT_EQ(wurzel, "/srv/s/Dokumente");
}

TEST(DokumentenZiel, PfadNachMaskeUndEigenemOrdner)
{
    // The fixed clock supplies the date in the file name, here 2027_01_03.
    tFesteUhr uhr(QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
    tDokumentenAblage a;
    a.Wurzel = QStringLiteral("S:\\Dokumente\\Schueler");
    a.Maske = QStringLiteral("<k>\\<n>, <v>\\<d>_<f>");
    a.Zuordnung = LiesPfadZuordnung(QStringLiteral("S:\\=/srv/s"));
    a.Schuljahr = 2024;
    a.Abschnitt = 2;
    const QString w = QStringLiteral("/srv/s/Dokumente/Schueler");
    const tPrognoseDaten p = TestPrognose(QStringLiteral("Becker"), QStringLiteral("Ida"), 1001);
    struct tFall
    {
        const char* Ordner; // the student's own folder in the host
        const char* Pfad;   // empty: no document
        bool Unsicher;
    };
    // An own folder replaces the folder part of the mask, while the file name still comes from the
    // mask's last part. What counts is the cleaned path: a\..\b ends inside the root and is
    // allowed. ../Schueler2 gives /srv/s/Dokumente/Schueler2, which begins with the same
    // characters as the root but is its sibling, so a plain prefix comparison would wrongly accept
    // it.
    const QList<tFall> faelle = {
        {"", "/srv/s/Dokumente/Schueler/10a/Becker, Ida/2027_01_03_Prognosebrief.pdf", false},
        {"1001", "/srv/s/Dokumente/Schueler/1001/2027_01_03_Prognosebrief.pdf", false},
        {"Jg10\\\\1001\\", "/srv/s/Dokumente/Schueler/Jg10/1001/2027_01_03_Prognosebrief.pdf", false},
        {"S:\\Dokumente\\Schueler\\Eigen", "/srv/s/Dokumente/Schueler/Eigen/2027_01_03_Prognosebrief.pdf", false},
        {"a\\..\\b", "/srv/s/Dokumente/Schueler/b/2027_01_03_Prognosebrief.pdf", false},
        {"..\\..\\..\\etc", "", true},
        {"../Schueler2", "", true},
        {"S:\\Fremd", "", true},
        {"..", "", true},
    };
    for (const tFall& f : faelle) {
        const tVarnikSchueler s = TestSchueler(1001, 4, QStringLiteral("10"), QString::fromUtf8(f.Ordner));
        const tDokumentZiel z = DokumentZiel(a, w, &s, p, QStringLiteral("Prognosebrief.odt"));
        EXPECT_EQ(z.Pfad, QString::fromUtf8(f.Pfad)) << f.Ordner;
        EXPECT_EQ(z.Unsicher, f.Unsicher) << f.Ordner;
    }
    // No host id, or a mask without the student's name in a folder: no document.
    EXPECT_TRUE(
        DokumentZiel(a, w, nullptr, TestPrognose(QStringLiteral("B"), QStringLiteral("I"), -1), QStringLiteral("x.odt"))
            .Pfad.isEmpty());
    a.Maske = QStringLiteral("<nv>_<f>");
    EXPECT_TRUE(DokumentZiel(a, w, nullptr, p, QStringLiteral("x.odt")).Pfad.isEmpty());
}

TEST(DokumentenZiel, VerknuepfungAusDerWurzelHinausWirdErkannt)
{
    QTemporaryDir d;
    const QString wurzel = d.filePath(QStringLiteral("wurzel"));
    ASSERT_TRUE(QDir().mkpath(wurzel + QStringLiteral("/10a")));
    ASSERT_TRUE(QDir().mkpath(d.filePath(QStringLiteral("draussen"))));
    // The link lies inside the root but leads to its sibling, so the target has to be resolved
    // before it is accepted.
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("draussen")), wurzel + QStringLiteral("/10a/Becker, Ida")));
    tDokumentZiel z;
    z.Ordner = wurzel + QStringLiteral("/10a/Becker, Ida");
    EXPECT_FALSE(LegeZielordnerAn(z, wurzel));
    // Neither of the last two folders exists yet, so both must be created and the check has to
    // cope with a missing target.
    z.Ordner = wurzel + QStringLiteral("/10a/Berger, Linus/neu");
    EXPECT_TRUE(LegeZielordnerAn(z, wurzel));
    EXPECT_TRUE(QFileInfo(z.Ordner).isDir());
}

} // namespace
