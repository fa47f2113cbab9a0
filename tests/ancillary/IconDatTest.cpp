/*
 * Checks how icons get from the database file to a caller. IconDBVorbereiten settles the path in a
 * tIconDat, LadeIconSet reads one set into slIcons, and GetIconData looks up a name in the set
 * loaded last. IconDBBereitstellen comes earlier in a program's run and puts the file into the
 * template folder. Errors are reported through the scripted presenter, so the tests can count
 * messages as well as results.
 */
#include "ancillary/IconDat.h"

#include "IconDBFixture.h"
#include "support/SkriptPresenter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// document-save has another colour in each set, so the picture returned tells which set was read.
// Set 1 lists save before open, so a result sorted by name cannot come from the order of
// insertion.
QList<tIconZeile> DreiSaetze()
{
    return {{QStringLiteral("document-save"), FarbSvg("blue"), 0},
            {QStringLiteral("document-save"), FarbSvg("red"), 1},
            {QStringLiteral("document-open"), FarbSvg("green"), 1},
            {QStringLiteral("document-save"), FarbSvg("black"), 2}};
}

// The result refers to the file by its path, so the fixture has to outlive it: its temporary
// folder is deleted with it.
tIconDat Vorbereitet(const tIconDBFixture& Fixture)
{
    tIconDat dat;
    IconDBVorbereiten(dat, Fixture.Vorlagen());
    return dat;
}

// A file that cannot be opened gives the checksum of no bytes, which differs from that of a real
// database.
QByteArray Pruefsumme(const QString& Datei)
{
    QFile f(Datei);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST(IconDat, VorbereitenNimmtDieDateiDesVorlagenordners)
{
    const tIconDBFixture db(DreiSaetze());
    tIconDat dat = Vorbereitet(db);
    EXPECT_EQ(dat.DBFN, db.Datei());
    EXPECT_TRUE(dat.DBExist);

    // A path in force that still names a file stays.
    const tIconDBFixture andere(DreiSaetze());
    // The second folder has a valid file too, so it is the existing path that decides, not a
    // failed search.
    IconDBVorbereiten(dat, andere.Vorlagen());
    EXPECT_EQ(dat.DBFN, db.Datei());

    // Folders not known yet change nothing.
    tIconDat leer;
    IconDBVorbereiten(leer, QString());
    EXPECT_TRUE(leer.DBFN.isEmpty());
    EXPECT_FALSE(leer.DBExist);
}

TEST(IconDat, EinSatzWirdEinmalGelesenUndNachNamenGefunden)
{
    tSkriptPresenter meldungen;
    const tIconDBFixture db(DreiSaetze());
    tIconDat dat = Vorbereitet(db);
    LadeIconSet(dat, 1);
    LadeIconSet(dat, 1); // the cache: the file is opened, the set not read again
    // Counts readings of a set, not calls: two calls for set 1 make one, and the change to set 2
    // below makes the second.
    EXPECT_EQ(dat.Lesevorgaenge, 1);
    EXPECT_EQ(dat.ColID, 1);
    // slIcons can be empty, as after a failed load, so it is tested before being dereferenced.
    ASSERT_TRUE(dat.slIcons);
    // In the order of the names, each line name, separator, source.
    EXPECT_EQ(*dat.slIcons, QStringList({QStringLiteral("document-open — ") + FarbSvg("green"),
                                         QStringLiteral("document-save — ") + FarbSvg("red")}));

    // clang-format off
    const struct { const char* Name; QString Erwartet; } faelle[] = {
        {"document-save",     FarbSvg("red")},
        {"DOCUMENT-SAVE",     FarbSvg("red")},
        {"  Document-Open  ", FarbSvg("green")},
        {"document-print",    QString()},
        {"",                  QString()},
    };
    // clang-format on
    for (const auto& f : faelle)
        EXPECT_EQ(GetIconData(dat, QString::fromLatin1(f.Name)), f.Erwartet) << f.Name;

    LadeIconSet(dat, 2);
    EXPECT_EQ(dat.Lesevorgaenge, 2);
    // The new set replaces the old one completely; a leftover from set 1 would give red here and
    // green for document-open.
    EXPECT_EQ(GetIconData(dat, QStringLiteral("document-save")), FarbSvg("black"));
    EXPECT_EQ(GetIconData(dat, QStringLiteral("document-open")), QString()); // set 2 lacks it
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

TEST(IconDat, EinBildMitDemTrennerInDerQuelleBleibtGanz)
{
    // The stored line becomes "x — <svg><title>a — b</title></svg>". It has to be split at the
    // first separator; splitting at the last would return "b</title></svg>".
    const QString quelle = QStringLiteral("<svg><title>a — b</title></svg>");
    const tIconDBFixture db({{QStringLiteral("x"), quelle, 1}});
    tIconDat dat = Vorbereitet(db);
    LadeIconSet(dat, 1);
    EXPECT_EQ(GetIconData(dat, QStringLiteral("x")), quelle);
}

TEST(IconDat, DieDateiWirdNurGelesen)
{
    tSkriptPresenter meldungen;
    const tIconDBFixture db(DreiSaetze());
    tIconDat dat = Vorbereitet(db);
    const QByteArray vorher = Pruefsumme(db.Datei());
    LadeIconSet(dat, 1);
    EXPECT_EQ(Pruefsumme(db.Datei()), vorher);
    // SQLite puts a rollback journal beside the database when it writes, so none may be left here.
    EXPECT_FALSE(QFileInfo::exists(db.Datei() + QStringLiteral("-journal")));

    // A file gone since the path was set is reported, not created empty.
    QFile::remove(db.Datei());
    // Opening a missing file with SQLite normally creates an empty one. The load therefore has to
    // notice the loss itself, although DBExist is still true from the preparation.
    LadeIconSet(dat, 2);
    EXPECT_FALSE(QFileInfo::exists(db.Datei()));
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung,
              QStringLiteral("Datenbank \"") + db.Datei() + QStringLiteral("\" NICHT gefunden!"));
    EXPECT_EQ(meldungen.Letzte().Icon, miFehler);
    EXPECT_FALSE(dat.DBExist);
}

TEST(IconDat, EineUnlesbareDateiMeldetSichEinmal)
{
    // clang-format off
    const struct { const char* Fall; bool Zerstoert; QList<tIconZeile> Zeilen; } faelle[] = {
        {"Zufallsbytes",       true,  DreiSaetze()},
        {"ohne tbl_Icons",     false, {}},
    };
    // clang-format on
    for (const auto& f : faelle) {
        // A new presenter for each case, because the single message is counted per damaged file.
        tSkriptPresenter meldungen;
        const tIconDBFixture db(f.Zeilen);
        if (f.Zerstoert)
            db.Zerstoeren();
        else {
            // The fixture creates the table even without rows, so it has to be dropped through a
            // connection of the test's own.
            QSqlDatabase s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leeren"));
            s.setDatabaseName(db.Datei());
            s.open();
            QSqlQuery(s).exec(QStringLiteral("DROP TABLE tbl_Icons"));
            s.close();
            // The handle has to let go of the connection before removeDatabase; the query above
            // was a temporary and is already gone.
            s = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("leeren"));
        }
        tIconDat dat = Vorbereitet(db);
        LadeIconSet(dat, 1);
        // Another set is asked for, so the silence cannot come from the cache: the file has failed
        // once and is not reported again.
        LadeIconSet(dat, 2);
        ASSERT_EQ(meldungen.Meldungen().size(), 1) << f.Fall;
        const tMeldung& m = meldungen.Letzte();
        EXPECT_TRUE(m.Titel.isEmpty()) << f.Fall;
        // SQLite may notice a damaged file on opening or not until the first query, so either
        // heading is accepted.
        EXPECT_TRUE(m.Anweisung == QStringLiteral("Fehler bei Datenbankabfrage") ||
                    m.Anweisung.startsWith(QStringLiteral("Die Datenbank \"")))
            << f.Fall << ": " << m.Anweisung.toStdString();
        EXPECT_TRUE(m.Inhalt.startsWith(QStringLiteral("Fehlermeldung:\r\r"))) << f.Fall;
        EXPECT_EQ(m.Icon, miFehler) << f.Fall;
        EXPECT_FALSE(dat.DBExist) << f.Fall;
        EXPECT_FALSE(dat.slIcons) << f.Fall;
    }
}

TEST(IconDat, DieProgrammkopieKommtInDenVorlagenordner)
{
    const tIconDBFixture programm(DreiSaetze());
    QTemporaryDir schule;
    // The folder does not exist yet; providing the file has to create it.
    const QString vorlagen = schule.filePath(QStringLiteral("Vorlagen/"));
    EXPECT_TRUE(IconDBBereitstellen(vorlagen, programm.Vorlagen()));
    EXPECT_EQ(Pruefsumme(vorlagen + QStringLiteral("Icons.db3")), Pruefsumme(programm.Datei()));

    // The school's own file is never replaced.
    const tIconDBFixture eigene({{QStringLiteral("x"), FarbSvg("red"), 1}});
    // True means that a file is in place, not that one was copied: here nothing is written.
    EXPECT_TRUE(IconDBBereitstellen(eigene.Vorlagen(), programm.Vorlagen()));
    EXPECT_NE(Pruefsumme(eigene.Datei()), Pruefsumme(programm.Datei()));

    // A program update brings a new file: the copy the program made follows it,
    // the school's own file does not.
    const tIconDBFixture neu(
        {{QStringLiteral("document-save"), FarbSvg("red"), 1}, {QStringLiteral("view-filter"), FarbSvg("lime"), 1}});
    // The file in vorlagen is still exactly what the first call copied, which marks it as the
    // program's and lets the new one replace it.
    EXPECT_TRUE(IconDBBereitstellen(vorlagen, neu.Vorlagen()));
    EXPECT_EQ(Pruefsumme(vorlagen + QStringLiteral("Icons.db3")), Pruefsumme(neu.Datei()));
    EXPECT_TRUE(IconDBBereitstellen(eigene.Vorlagen(), neu.Vorlagen()));
    EXPECT_NE(Pruefsumme(eigene.Datei()), Pruefsumme(neu.Datei()));
    // Changed by the school after the copy: the school's now.
    {
        // One byte more is enough to make the content differ from the copy that was made.
        QFile f(vorlagen + QStringLiteral("Icons.db3"));
        f.open(QIODevice::Append);
        f.write("x");
    }
    const QByteArray geaendert = Pruefsumme(vorlagen + QStringLiteral("Icons.db3"));
    // The offered file differs from the one in place, so an unchanged copy would have been
    // replaced here.
    EXPECT_TRUE(IconDBBereitstellen(vorlagen, programm.Vorlagen()));
    EXPECT_EQ(Pruefsumme(vorlagen + QStringLiteral("Icons.db3")), geaendert);

    // No copy of the program's: nothing there, and no half file.
    QTemporaryDir ohne;
    // The source folder does not exist, so there is nothing to copy and the result is false.
    EXPECT_FALSE(IconDBBereitstellen(ohne.filePath(QStringLiteral("V/")), ohne.filePath(QStringLiteral("leer/"))));
    EXPECT_FALSE(QFileInfo::exists(ohne.filePath(QStringLiteral("V/Icons.db3"))));
}

// Compares the database made by the build with the list of names in the source tree, so a picture
// missing from one of the sets fails here.
TEST(IconDat, DieGebauteDateiHatJedenBildnamenInAllenDreiSaetzen)
{
    QFile liste(QStringLiteral(QZ4_SOURCE_DIR "/ancillary/bilder/Bildnamen.txt"));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList namen;
    while (!liste.atEnd()) {
        // Cuts off a comment from the # on and skips lines left empty. Of the rest the first word
        // is the name: "document-save disk # note" gives "document-save".
        const QString zeile = QString::fromUtf8(liste.readLine()).section(u'#', 0, 0).trimmed();
        if (!zeile.isEmpty())
            namen.append(zeile.section(u' ', 0, 0));
    }
    // Guards the loops below: with an empty list they would check nothing and pass.
    ASSERT_GT(namen.size(), 50);

    tSkriptPresenter meldungen;
    tIconDat dat;
    IconDBVorbereiten(dat, QStringLiteral(QZ4_BINARY_DIR "/share/qz4/"));
    ASSERT_TRUE(dat.DBExist) << dat.DBFN.toStdString();
    for (int satz = 0; satz < 3; ++satz) {
        LadeIconSet(dat, satz);
        ASSERT_TRUE(dat.slIcons);
        // Equal counts also catch a picture too many, which the lookup by name would not notice.
        EXPECT_EQ(dat.slIcons->size(), namen.size()) << "Satz " << satz;
        for (const QString& name : std::as_const(namen)) {
            const QString svg = GetIconData(dat, name);
            EXPECT_TRUE(svg.contains(QLatin1String("<svg"))) << "Satz " << satz << ": " << name.toStdString();
        }
    }
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}
