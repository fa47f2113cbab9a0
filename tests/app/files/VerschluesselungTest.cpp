/*
 * Encrypts and decrypts grade files with a password and uses GnuPG as an independent partner: it
 * must open files written here, and files it wrote with various algorithms must open here. Other
 * tests work in place on one file and check contents, modification time and leftover files. The
 * last two feed in bad passwords, damaged data and missing paths. Failures come back as a
 * tDateiErgebnis for the caller to show, and the presenter must stay empty throughout.
 */
#include "support/GnuPG.h"

#include "app/files/OpenPgpSymmetrisch.h"
#include "app/files/Verschluesselung.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts with a byte order mark, has CR LF line ends and characters beyond ASCII. Comparing
// against it shows that encryption carries bytes and does not convert text.
const QByteArray Klartext =
    QByteArray("\xEF\xBB\xBF") + QString("ID;Name;Vorname;D-Note\r\n1;Müller;Jörg;2\r\n").toUtf8();

class Verschluesselung : public tTestOrdner
{
protected:
    tSkriptPresenter m_skript;
};

} // namespace

TEST_F(Verschluesselung, GnuPGLiestUnsereDatei)
{
    // The message stores its creation time. With the clock fixed, the packet listing further down
    // can be compared with a known number.
    const tFesteUhr uhr(QDateTime::fromSecsSinceEpoch(1700000000));
    Schreibe(Pfad("klasse.qz4l"), Klartext);
    // The umlaut and the blank make sure that both programs turn the password into the same bytes.
    const QString passwort = QStringLiteral("Zeugnis-ä 2024");
    ASSERT_TRUE(VerschluesseleDatei(Pfad("klasse.qz4l"), Pfad("klasse.qz4c"), passwort));
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());

    const QByteArray nachricht = Inhalt(Pfad("klasse.qz4c"));
    EXPECT_FALSE(nachricht.startsWith("-----BEGIN")) << "binary, not armoured";

    tGnuPG gpg;
    ASSERT_EQ(gpg.Lauf(tGnuPG::Stapel(passwort) + QStringList{"--decrypt", Pfad("klasse.qz4c")}), 0)
        << gpg.Meldungen.toStdString();
    EXPECT_EQ(gpg.Ausgabe, Klartext);

    // Decrypting alone would also succeed with weaker settings, so the packet listing pins down
    // the cipher, the key derivation, the integrity protection and the compression.
    ASSERT_EQ(gpg.Lauf(tGnuPG::Stapel(passwort) + QStringList{"--list-packets", Pfad("klasse.qz4c")}), 0);
    const std::string pakete = gpg.Ausgabe.toStdString();
    EXPECT_NE(pakete.find(":symkey enc packet: version 4, cipher 9"), std::string::npos) << pakete;
    EXPECT_NE(pakete.find("s2k 3"), std::string::npos) << pakete;
    EXPECT_NE(pakete.find("mdc_method: 2"), std::string::npos) << pakete;
    EXPECT_NE(pakete.find(":compressed packet: algo=2"), std::string::npos) << pakete;
    EXPECT_NE(pakete.find("created 1700000000"), std::string::npos) << pakete;
    // No public key packet and no signature may occur: the password is the only way in, and the
    // file names no key.
    EXPECT_EQ(pakete.find(":pubkey enc packet:"), std::string::npos) << pakete;
    EXPECT_EQ(pakete.find(":signature packet:"), std::string::npos) << pakete;
}

TEST_F(Verschluesselung, GnuPGDateienOeffnen)
{
    // clang-format off
    struct Fall { const char* name; QString chiffre, kompression, s2k, hash; };
    // s2k says how the key is derived from the password: "0" is the plain hash, "1" adds a salt,
    // "3" adds salt and repetition. The rows mix this with ciphers, hashes and compression
    // methods, so that each row takes a different route through the reader.
    const Fall faelle[] = {
        {"AES256 ZLIB iteriert",         "AES256",      "zlib",         "3", "SHA256"},
        {"AES128 ohne Kompression",      "AES128",      "uncompressed", "3", "SHA1"},
        {"CAST5 ZIP gesalzen",           "CAST5",       "zip",          "1", "SHA1"},
        {"TWOFISH BZIP2 einfach",        "TWOFISH",     "bzip2",        "0", "SHA512"},
        {"CAMELLIA256 ZLIB einfach",     "CAMELLIA256", "zlib",         "0", "SHA256"},
        {"3DES ohne Kompression gesalzen","3DES",       "uncompressed", "1", "SHA256"},
        {"BLOWFISH ZIP iteriert",        "BLOWFISH",    "zip",          "3", "RIPEMD160"},
    };
    // clang-format on
    tGnuPG gpg;
    ASSERT_TRUE(gpg.Bereit());
    const QString passwort = QStringLiteral("Prüfung ß");
    Schreibe(Pfad("klartext"), Klartext);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case writes to a file named after it, so no run of GnuPG meets an existing target.
        const QString ziel = Pfad(QString::fromLatin1(f.name) + ".qz4c");
        const QStringList argumente =
            tGnuPG::Stapel(passwort) + QStringList{"--cipher-algo", f.chiffre, "--compress-algo",   f.kompression,
                                                   "--s2k-mode",    f.s2k,     "--s2k-digest-algo", f.hash,
                                                   "--output",      ziel,      "--symmetric",       Pfad("klartext")};
        ASSERT_EQ(gpg.Lauf(argumente), 0) << gpg.Meldungen.toStdString();
        QByteArray gelesen;
        EXPECT_TRUE(EntschluesseleInSpeicher(ziel, passwort, gelesen));
        EXPECT_EQ(gelesen, Klartext);
    }
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}

TEST_F(Verschluesselung, AmOrtHinUndZurueckMitAenderungszeit)
{
    const QString datei = Pfad("klasse.qz4c");
    Schreibe(datei, Klartext);
    const QDateTime zeit = QDateTime::fromSecsSinceEpoch(1600000000);
    {
        // A file time can only be set on an open file, and Append opens it without cutting off its
        // contents.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    // Source and target are the same path, so the source must be read completely before it is
    // replaced.
    ASSERT_TRUE(VerschluesseleDatei(datei, datei, "geheim"));
    EXPECT_NE(Inhalt(datei), Klartext);
    // Encrypting is not an edit of the grades, so the file keeps its old modification time. The
    // same holds after decrypting below.
    EXPECT_EQ(QFileInfo(datei).lastModified(), zeit);

    QByteArray gelesen;
    ASSERT_TRUE(EntschluesseleInSpeicher(datei, "geheim", gelesen));
    EXPECT_EQ(gelesen, Klartext);
    // Reading twice works: the file on disk stays encrypted.
    ASSERT_TRUE(EntschluesseleInSpeicher(datei, "geheim", gelesen));

    ASSERT_TRUE(EntschluesseleDatei(datei, datei, "geheim"));
    EXPECT_EQ(Inhalt(datei), Klartext);
    EXPECT_EQ(QFileInfo(datei).lastModified(), zeit);
    // Both rewrites in place must leave just the one file, with no helper file beside it.
    EXPECT_EQ(Dateien(), QStringList{"klasse.qz4c"});
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}

TEST_F(Verschluesselung, SchlechteDateienMeldenUndBleibenUnveraendert)
{
    Schreibe(Pfad("quelle"), Klartext);
    ASSERT_TRUE(VerschluesseleDatei(Pfad("quelle"), Pfad("gut.qz4c"), "richtig"));
    const QByteArray nachricht = Inhalt(Pfad("gut.qz4c"));
    QByteArray veraendert = nachricht;
    // Changes one byte close to the end, inside otherwise complete data. The password is right
    // here, so the damage has to be noticed by the integrity check and must not be reported as a
    // wrong password.
    veraendert[veraendert.size() - 10] = char(veraendert.at(veraendert.size() - 10) ^ 0x55);
    tGnuPG gpg;
    // --store packs the data into OpenPGP format without encrypting it. It has to run before the
    // table below, which reads offen.gpg while it is being built.
    ASSERT_EQ(gpg.Lauf(tGnuPG::Stapel("x") + QStringList{"--store", "--output", Pfad("offen.gpg"), Pfad("quelle")}), 0);

    // clang-format off
    struct Fall { const char* name; QByteArray daten; QString passwort, fehler; };
    // The message has to tell the causes apart: a wrong or empty password, damaged data, no
    // OpenPGP at all, and OpenPGP without a password. The first two rows use the intact message,
    // so only the password can be at fault.
    const Fall faelle[] = {
        {"falsches Kennwort",  nachricht,                 "falsch",  "Kennwort falsch"},
        {"leeres Kennwort",    nachricht,                 "",        "Kennwort falsch"},
        {"abgeschnitten",      nachricht.left(nachricht.size() / 2), "richtig", "Die Datei ist beschädigt oder unvollständig"},
        {"ein Byte veraendert", veraendert,               "richtig", "Die Datei ist beschädigt oder unvollständig"},
        {"Klartext",           Klartext,                  "richtig", "Ungültiges Format"},
        {"leer",               QByteArray(),              "richtig", "Ungültiges Format"},
        {"unverschluesseltes OpenPGP", Inhalt(Pfad("offen.gpg")), "x", "Die Datei ist nicht mit einem Kennwort verschlüsselt"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = Pfad("kaputt.qz4c");
        Schreibe(datei, f.daten);
        m_skript.Leeren();
        // The prefilled buffer shows that the output is assigned only after success; data
        // decrypted before an error was found must not reach the caller.
        QByteArray gelesen("vorher");
        const tDateiErgebnis m = EntschluesseleInSpeicher(datei, f.passwort, gelesen);
        EXPECT_FALSE(m);
        EXPECT_EQ(gelesen, "vorher");
        EXPECT_EQ(m.Titel, "Entschlüsseln");
        EXPECT_EQ(m.Anweisung, "Fehler beim Entschlüsseln");
        EXPECT_EQ(m.Inhalt, "'" + datei + "' konnte nicht entschlüsselt werden!\rFehlermeldung: " + f.fehler);
        EXPECT_TRUE(m_skript.Meldungen().isEmpty()); // the caller shows it

        // Decrypting in place leaves the file as it was.
        EXPECT_FALSE(EntschluesseleDatei(datei, datei, f.passwort));
        EXPECT_EQ(Inhalt(datei), f.daten);
    }
    // Fourteen failed attempts, two per case, have left no additional file behind.
    EXPECT_EQ(Dateien(), (QStringList{"gut.qz4c", "kaputt.qz4c", "offen.gpg", "quelle"}));
}

TEST_F(Verschluesselung, FehlendeQuellenUndMisslungenesSchreiben)
{
    // The missing source is reported with its path, and the listing at the end of the test shows
    // that no target was created.
    tDateiErgebnis e = VerschluesseleDatei(Pfad("fehlt"), Pfad("z.qz4c"), "pw");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Titel, "Verschlüsseln");
    EXPECT_EQ(e.Anweisung, "Zu verschlüsselende Datei existiert nicht !");
    EXPECT_EQ(e.Inhalt, "'" + Pfad("fehlt") + "' nicht gefunden");

    e = EntschluesseleDatei(Pfad("fehlt"), Pfad("z.qz4l"), "pw");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Titel, "Entschlüsseln");
    EXPECT_EQ(e.Anweisung, "Zu entschlüsselende Datei existiert nicht !");

    // The old target survives a failed save.
    Schreibe(Pfad("alt.qz4c"), "alter Inhalt");
    // Encrypting with an empty password is refused before the existing target is touched.
    e = VerschluesseleInDatei(Klartext, Pfad("alt.qz4c"), "");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Titel, "Fehler beim Verschlüsseln der Datei");
    EXPECT_EQ(e.Inhalt, "Fehlermeldung: Kein Kennwort angegeben");
    EXPECT_EQ(Inhalt(Pfad("alt.qz4c")), "alter Inhalt");

    // The folder "kein" does not exist and is not created. Only the start of the message is
    // compared, because the reason after the colon comes from the failed write.
    e = VerschluesseleInDatei(Klartext, Pfad("kein/ordner.qz4c"), "pw");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Anweisung, "'" + Pfad("kein/ordner.qz4c") + "'");
    EXPECT_TRUE(e.Inhalt.startsWith("Fehlermeldung: Die Datei kann nicht geschrieben werden: "));
    // Of all the targets named in this test only the old file exists, so the failed calls left
    // neither a partial target nor a helper file.
    EXPECT_EQ(Dateien(), QStringList{"alt.qz4c"});
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}
