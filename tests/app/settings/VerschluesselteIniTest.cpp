/*
 * Exercises the encrypted settings from three sides: the INI text handled by tIniDaten, the
 * encrypted file that tVerschluesselteIni puts around it, and the key that tEinstellungsSchluessel
 * keeps in a folder. A typical case fetches a key for a temporary folder, opens the INI with it,
 * changes values in memory, saves, and checks the result through a second object that reads the
 * file from disk. Damaged input and failing writes must be reported, and a failed save must leave
 * the previous file as it was.
 */
#include "app/settings/VerschluesselteIni.h"
#include "app/settings/EinstellungsSchluessel.h"
#include "app/settings/IniDaten.h"
#include "support/FehlerGeraet.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fetches the key for a folder. The first call there creates the key file and a later one loads
// it, so both results are accepted and repeated calls for one folder give the same key.
QByteArray Schluessel(const QTemporaryDir& dir)
{
    QByteArray s;
    const auto e = tEinstellungsSchluessel::Hole(dir.path(), s);
    EXPECT_TRUE(e == tEinstellungsSchluessel::tErgebnis::Erzeugt || e == tEinstellungsSchluessel::tErgebnis::Geladen);
    return s;
}

} // namespace

TEST(IniDaten, NamenOhneGrossKleinUndWerteMitZeilenumbruch)
{
    tIniDaten ini;
    ini.SetzeWert("Allgemein", "BildschirmFont", "Segoe UI");
    // Section and key differ from the line above in case alone, so this replaces the value instead
    // of adding a second entry.
    ini.SetzeWert("ALLGEMEIN", "bildschirmfont", "Arial");
    // The value mixes LF, CRLF, an equals sign, something that looks like a section header, and a
    // backslash followed by the letter n. The text form has to escape the breaks to keep the value
    // on one line, and must still tell the literal backslash-n from an escaped break.
    ini.SetzeWert("Varnik", "DB-Passwort", "a\nb=1\r\n[Admin]\\n");
    // Read back below as HÖHE, so folding the case of ASCII letters alone would not find it.
    ini.SetzeWert("Formular", "Höhe", "600");

    const tIniDaten gelesen = tIniDaten::AusText(ini.AlsText());
    EXPECT_EQ(gelesen.Wert("allgemein", "BILDSCHIRMFONT"), QString("Arial"));
    EXPECT_EQ(gelesen.Wert("varnik", "db-passwort"), QString("a\nb=1\r\n[Admin]\\n"));
    EXPECT_EQ(gelesen.Wert("formular", "HÖHE"), QString("600"));
    EXPECT_FALSE(gelesen.Wert("Admin", "Admin-Passwort")); // nothing leaked out of the value
    for (const QString& zeile : ini.AlsText().split(u'\n'))
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("[Admin")));
}

TEST(IniDaten, FremdeZeilen)
{
    // The split is at the first equals sign, and the key is trimmed while the value is not: " x =
    // y=z " gives the key "x" and the value " y=z ". A line before the first section header and a
    // comment line yield no entry.
    const tIniDaten ini = tIniDaten::AusText("vorher=1\r\n[A]\r\n;Kommentar=1\r\nohneGleich\r\n x = y=z \r\n"
                                             "x=zweiter\r\n[a]\r\nneu=2\r\n");
    EXPECT_FALSE(ini.Wert("A", "vorher"));
    EXPECT_FALSE(ini.Wert("A", ";Kommentar"));
    EXPECT_EQ(ini.Wert("A", "x"), QString(" y=z ")); // value as written, first key wins
    EXPECT_EQ(ini.Wert("A", "neu"), QString("2"));   // a repeated section continues the first
}

TEST(VerschluesselteIni, SchreibenUndLesen)
{
    QTemporaryDir dir;
    const QByteArray s = Schluessel(dir);
    const QString datei = dir.filePath("G_QZ4.INI");

    tVerschluesselteIni neu(datei, s);
    // A missing file is no error. Opening succeeds with empty settings, and Existierte tells this
    // case from a file that was read.
    ASSERT_TRUE(neu.Oeffne());
    EXPECT_FALSE(neu.Existierte());
    EXPECT_EQ(neu.LiesInteger("Allgemein", "FontSizeBF", 12), 12);
    neu.SchreibeString("Sonstiges", "Fachersetzungen", ";WPU=IF;");
    neu.SchreibeString("Sonstiges", "Fremd", "bleibt");
    neu.SchreibeInteger("Allgemein", "FontSizeBF", 14);
    neu.SchreibeBool("Allgemein", "ZeilenwechselModus", true);
    ASSERT_TRUE(neu.Speichere());

    const QByteArray roh = Inhalt(datei);
    EXPECT_FALSE(roh.contains("WPU"));
    EXPECT_FALSE(roh.contains('\n')); // the whole file is one line

    tVerschluesselteIni zweiter(datei, s);
    ASSERT_TRUE(zweiter.Oeffne());
    EXPECT_TRUE(zweiter.Existierte());
    // Changes one value under names in a different case. Saving rewrites the whole file, so
    // "Fremd", which this object does not touch, has to be carried over from what was loaded.
    zweiter.SchreibeString("SONSTIGES", "FACHERSETZUNGEN", ";D=DE;");
    ASSERT_TRUE(zweiter.Speichere());
    // Thirty Base64 characters carry 180 bits, so this compares the first 22 bytes of the decoded
    // file.
    EXPECT_NE(Inhalt(datei).left(30), roh.left(30)); // a fresh IV every time

    tVerschluesselteIni dritter(datei, s);
    ASSERT_TRUE(dritter.Oeffne());
    EXPECT_EQ(dritter.LiesString("Sonstiges", "Fachersetzungen", ""), ";D=DE;");
    EXPECT_EQ(dritter.LiesString("Sonstiges", "Fremd", ""), "bleibt");
    EXPECT_EQ(dritter.LiesInteger("allgemein", "fontsizebf", 12), 14);
    EXPECT_TRUE(dritter.LiesBool("Allgemein", "ZeilenwechselModus", false));
}

TEST(VerschluesselteIni, ZahlenUndSchalter)
{
    QTemporaryDir dir;
    // Neither opened nor saved here: the values are written and read back in memory.
    tVerschluesselteIni ini(dir.filePath("x.ini"), Schluessel(dir));
    // clang-format off
    struct Fall { const char* name; QString text; int zahl; bool schalter; };
    // The defaults passed below are 99 and true. Text that is not a whole number gives both of
    // them, so "ja" reads as true because of the default and not for its meaning. A number decides
    // the switch itself: "0" is false in spite of the default, and "-1" is true.
    const Fall faelle[] = {
        {"Null",           "0",     0,   false},
        {"Eins",           "1",     1,   true },
        {"andere Zahl",    "2",     2,   true },
        {"negativ",        "-1",    -1,  true },
        {"mit Blanks",     " 7 ",   7,   true },
        {"keine Zahl",     "ja",    99,  true },
        {"leer",           "",      99,  true },
        {"Kommazahl",      "1,5",   99,  true },
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ini.SchreibeString("S", "K", f.text);
        EXPECT_EQ(ini.LiesInteger("S", "K", 99), f.zahl);
        EXPECT_EQ(ini.LiesBool("S", "K", true), f.schalter);
    }
}

TEST(VerschluesselteIni, UnlesbareDateienWerdenAbgewiesen)
{
    QTemporaryDir dir;
    const QByteArray s = Schluessel(dir);
    const QString datei = dir.filePath("QZ4.INI");
    tVerschluesselteIni gut(datei, s);
    ASSERT_TRUE(gut.Oeffne());
    gut.SchreibeString("Admin", "Admin-Passwort", "Geheim1!");
    ASSERT_TRUE(gut.Speichere());
    const QByteArray echt = Inhalt(datei);

    QTemporaryDir andere;
    QByteArray gekippt = QByteArray::fromBase64(echt);
    // Byte 20 lies behind the first 16 bytes. Flipping its lowest bit keeps the length and the
    // Base64 form intact, so the change can be noticed only from the content.
    gekippt[20] = char(gekippt[20] ^ 0x01);

    // clang-format off
    struct Fall { const char* name; QByteArray inhalt; QByteArray schluessel; };
    // Cutting 24 characters removes at most 18 bytes. The next case drops exactly 16 bytes and
    // encodes again, so the Base64 stays valid and the block alignment is unchanged. An empty file
    // is refused, although a missing one counts as a fresh start.
    const Fall faelle[] = {
        {"anderer Schluessel",    echt,                          Schluessel(andere)},
        {"abgeschnitten",         echt.left(echt.size() - 24),   s},
        {"um einen Block kuerzer", QByteArray::fromBase64(echt).chopped(16).toBase64(), s},
        {"ein Bit gekippt",       gekippt.toBase64(),            s},
        {"Klartext-INI",          "[Admin]\r\nAdmin-Passwort=x", s},
        {"leere Datei",           "",                            s},
        {"kein Base64",           "@@@@",                        s},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(datei, f.inhalt);
        tVerschluesselteIni ini(datei, f.schluessel);
        EXPECT_FALSE(ini.Oeffne());
        // After a refused open, reading falls back to the caller's default, so no partly decoded
        // value gets out.
        EXPECT_EQ(ini.LiesString("Admin", "Admin-Passwort", "tumbra"), "tumbra");
    }
}

TEST(VerschluesselteIni, SpeichernOhneOrdnerScheitert)
{
    QTemporaryDir dir;
    tVerschluesselteIni ohneOrdner(dir.filePath("fehlt/QZ4.INI"), Schluessel(dir));
    // Opening succeeds because there is no file to read. The missing folder matters on saving,
    // which must fail and not create it.
    ASSERT_TRUE(ohneOrdner.Oeffne());
    EXPECT_FALSE(ohneOrdner.Speichere());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fehlt")));
}

TEST(VerschluesselteIni, FehlgeschlagenesSpeichernBehaeltDieAlteDatei)
{
    QTemporaryDir dir;
    const QByteArray s = Schluessel(dir);
    ASSERT_TRUE(dir.isValid());
    const QString datei = dir.filePath("QZ4.INI");
    tVerschluesselteIni ini(datei, s);
    ASSERT_TRUE(ini.Oeffne());
    ini.SchreibeString("A", "k", "alt");
    ASSERT_TRUE(ini.Speichere());
    const QByteArray alt = Inhalt(datei);
    // Hidden files are listed as well, so a temporary file left behind by a failed save would show
    // up in the comparison below.
    const QStringList dateien = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

    // clang-format off
    struct Fall { const char* name; qint64 nachBytes; };
    const Fall faelle[] = {
        {"vor dem ersten Byte", 0},
        {"mitten im Schreiben", 20},
        {"beim Uebernehmen",    tSpeicherFehler::BeimUebernehmen},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ini.SchreibeString("A", "k", "neu");
        {
            // The failure lasts for this block. Saving has to work again once the object is gone,
            // which the last save of the test relies on.
            tSpeicherFehler fehler(f.nachBytes);
            EXPECT_FALSE(ini.Speichere());
            EXPECT_EQ(fehler.Speicherungen(), 1);
            // With a limit of 20, exactly 20 bytes must have gone out before the failure, which
            // proves that the write broke off midway.
            if (f.nachBytes > 0) {
                EXPECT_EQ(fehler.Geschrieben(), f.nachBytes);
            }
        }
        EXPECT_EQ(Inhalt(datei), alt);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), dateien);
        tVerschluesselteIni danach(datei, s);
        ASSERT_TRUE(danach.Oeffne());
        EXPECT_EQ(danach.LiesString("A", "k", ""), "alt");
    }
    // The failed saves did not discard the value in memory, so the same object can write it now
    // without setting it again.
    ASSERT_TRUE(ini.Speichere());
    tVerschluesselteIni danach(datei, s);
    ASSERT_TRUE(danach.Oeffne());
    EXPECT_EQ(danach.LiesString("A", "k", ""), "neu");
}

TEST(EinstellungsSchluessel, ErsterStartErzeugtPrivateSchluesseldatei)
{
    QTemporaryDir dir;
    QByteArray erster;
    QByteArray zweiter;
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.path(), erster), tEinstellungsSchluessel::tErgebnis::Erzeugt);
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.path(), zweiter), tEinstellungsSchluessel::tErgebnis::Geladen);
    EXPECT_EQ(erster, zweiter);
    EXPECT_EQ(erster.size(), 32);
    const QString datei = tEinstellungsSchluessel::Datei(dir.path());
    // None of these bits may be set on a new key file, because reading the key is enough to
    // decrypt the settings.
    const auto fremdeRechte = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(datei) & fremdeRechte, 0);
    EXPECT_TRUE(QFile::permissions(datei) & QFileDevice::ReadOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QZ4.key"}); // no temporary file left

    QTemporaryDir andere;
    QByteArray fremd;
    tEinstellungsSchluessel::Hole(andere.path(), fremd);
    EXPECT_NE(fremd, erster);

    // Opened up to others: closed again on the next use.
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.path(), zweiter), tEinstellungsSchluessel::tErgebnis::Geladen);
    EXPECT_EQ(QFile::permissions(datei) & QFileDevice::ReadOther, 0);
}

TEST(EinstellungsSchluessel, OhneOrdnerUndBeschaedigt)
{
    QTemporaryDir dir;
    QByteArray s;
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.filePath("ini"), s), tEinstellungsSchluessel::tErgebnis::KeinOrdner);
    EXPECT_EQ(tEinstellungsSchluessel::Hole("", s), tEinstellungsSchluessel::tErgebnis::KeinOrdner);

    // Seven bytes instead of 32. Hole reports the damaged key and does not quietly create another,
    // since settings saved under the old key could not be read with a new one. Erneuere is the
    // explicit way to replace it.
    Schreibe(tEinstellungsSchluessel::Datei(dir.path()), "zu kurz");
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.path(), s), tEinstellungsSchluessel::tErgebnis::Fehler);
    EXPECT_EQ(tEinstellungsSchluessel::Erneuere(dir.path(), s), tEinstellungsSchluessel::tErgebnis::Erzeugt);
    QByteArray wieder;
    EXPECT_EQ(tEinstellungsSchluessel::Hole(dir.path(), wieder), tEinstellungsSchluessel::tErgebnis::Geladen);
    EXPECT_EQ(wieder, s);
}
