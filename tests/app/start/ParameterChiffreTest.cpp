#include "app/start/ParameterChiffre.h"
#include "app/crypto/KdfX.h"
#include "app/crypto/NachsichtigesBase64.h"
#include "app/crypto/RijndaelCbcx.h"
#include "app/crypto/Whirlpool0.h"
#include "app/start/ParameterPassphrase.h"
#include "support/TestPfade.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of a vector file. Nummer counts from 1 and includes skipped lines, so a failure message
// points to the right line in an editor.
struct tTsvZeile
{
    int Nummer = 0;
    QStringList Felder;
};

// Reads a vector file into rows, leaving out empty lines and, with MitKopf, the header. A file
// that cannot be opened is recorded as a failure and gives an empty list, which the size checks of
// the callers then stop on.
QList<tTsvZeile> liesTsv(const QString& Datei, bool MitKopf)
{
    QFile f(DatenPfad(Datei));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Datei.toStdString();
    QList<tTsvZeile> zeilen;
    const QList<QByteArray> roh = f.readAll().split('\n');
    for (int i = MitKopf ? 1 : 0; i < roh.size(); ++i) {
        if (roh[i].isEmpty())
            continue;
        zeilen.append({i + 1, QString::fromUtf8(roh[i]).split(QLatin1Char('\t'))});
    }
    return zeilen;
}

QByteArray hex(const QString& Text)
{
    return QByteArray::fromHex(Text.toLatin1());
}

// The pass phrase of a vector line: empty means the installation's default.
QString passphrase(const QString& Feld)
{
    // An empty settings file in a folder of its own makes sure that the default is used, whatever
    // is configured on the machine running the test.
    QTemporaryDir ordner;
    const QSettings leer(ordner.filePath("leer.ini"), QSettings::IniFormat);
    return Feld.isEmpty() ? ParameterPassphrase(leer) : Feld;
}

} // namespace

TEST(ParameterChiffre, AlleVektorenDesHosts)
{
    // The columns are pass phrase, encoded parameter and expected text.
    const QList<tTsvZeile> zeilen = liesTsv("startparameter/vectors.tsv", false);
    ASSERT_EQ(zeilen.size(), 10);
    for (const tTsvZeile& z : zeilen) {
        SCOPED_TRACE(z.Nummer);
        ASSERT_GE(z.Felder.size(), 2);
        const QString erwartet = z.Felder.value(2); // an editor may strip the empty last field
        EXPECT_EQ(EntschluesseleParameter(z.Felder[1], passphrase(z.Felder[0])), erwartet);
    }
}

TEST(ParameterChiffre, ZwischenwerteJederStufe)
{
    const QList<tTsvZeile> zeilen = liesTsv("startparameter/primitives.tsv", true);
    // The columns are kind, input, parameter, expected result and note; the middle three are hex.
    ASSERT_GE(zeilen.size(), 20);
    // The vector_* rows describe one encoded parameter each, named by the note before ":".
    QMap<QString, QMap<QString, tTsvZeile>> ketten;
    int einzelPruefungen = 0;
    for (const tTsvZeile& z : zeilen) {
        SCOPED_TRACE(QStringLiteral("Zeile %1: %2").arg(z.Nummer).arg(z.Felder.value(4)).toStdString());
        ASSERT_EQ(z.Felder.size(), 5);
        const QString art = z.Felder[0];
        const QByteArray eingabe = hex(z.Felder[1]);
        const QByteArray parameter = hex(z.Felder[2]);
        const QByteArray erwartet = hex(z.Felder[3]);
        if (art == "whirlpool0") {
            EXPECT_EQ(tWhirlpool0::Hash(eingabe).toHex(), erwartet.toHex());
        } else if (art == "kdfx_whirlpool0_key32") {
            EXPECT_EQ(KdfXWhirlpool0(eingabe, parameter, 32).toHex(), erwartet.toHex());
        } else if (art == "aes256_ecb_block") {
            EXPECT_EQ(tRijndaelCbcx(parameter).VerschluesseleBlock(eingabe).toHex(), erwartet.toHex());
        } else if (art.startsWith("vector_")) {
            // Collects the rows of one chain under the note's text before the colon, with the kind
            // as inner key: "vector_key" is filed as "key". These rows depend on each other, so
            // they are checked together after the loop and not counted as single checks.
            ketten[z.Felder[4].section(':', 0, 0)][art.mid(7)] = z;
            continue;
        } else {
            ADD_FAILURE() << "unbekannte Art " << art.toStdString();
        }
        ++einzelPruefungen;
    }
    EXPECT_EQ(einzelPruefungen, 11);
    ASSERT_EQ(ketten.size(), 2);

    for (auto kette = ketten.cbegin(); kette != ketten.cend(); ++kette) {
        SCOPED_TRACE(kette.key().toStdString());
        // A kind missing from the chain gives empty bytes instead of an error. For the key, the
        // size check below catches that.
        const auto wert = [&](const char* Art) { return hex(kette.value().value(Art).Felder.value(3)); };
        const QByteArray schluessel = wert("key");
        ASSERT_EQ(schluessel.size(), 32);
        // Chains without a salt start from a given key, so there is no derivation to check. With
        // one, the pass phrase goes in as UTF-16 with the low byte first: "§" (U+00A7) becomes A7
        // 00.
        if (kette.value().contains("salt")) {
            const QString standard = StandardParameterPassphrase();
            QByteArray pass;
            for (const QChar c : standard)
                pass.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
            EXPECT_EQ(KdfXWhirlpool0(pass, wert("salt"), 32).toHex(), schluessel.toHex());
        }
        // The order of the calls matters, because the object carries the feedback register along.
        // It starts at the initial value, decrypting moves it on, and BerechneMac works from that
        // final state before resetting it, so Register has to be compared before the check value
        // is computed.
        tRijndaelCbcx cbcx(schluessel);
        EXPECT_EQ(cbcx.Anfangsregister().toHex(), wert("iv").toHex());
        EXPECT_EQ(cbcx.Entschluessele(wert("cipher")).toHex(), wert("plain_utf16le").toHex());
        EXPECT_EQ(cbcx.Register().toHex(), wert("final_feedback").toHex());
        EXPECT_EQ(cbcx.BerechneMac().toHex(), wert("mac").toHex());
        EXPECT_EQ(cbcx.Register(), cbcx.Anfangsregister()); // the check value resets the register
    }
}

TEST(ParameterChiffre, Base64WieDerHost)
{
    // clang-format off
    struct Fall { const char* name; QByteArray text; QByteArray bytes; };
    // Characters outside the alphabet are skipped, including "-" and "_", which therefore do not
    // act as the URL-safe digits. Three characters carry 18 bits and give two bytes; in "QUJDR"
    // the fifth character adds only 6 bits, too few for another byte, and is dropped. The first
    // "=" ends the text.
    const Fall faelle[] = {
        {"kanonisch",             "QUJD",          "ABC"},
        {"ein Fuellzeichen",      "QUI=",          "AB"},
        {"ohne Fuellzeichen",     "QUI",           "AB"},
        {"einzelnes Restzeichen", "QUJDR",         "ABC"},
        {"Fremdzeichen",          "Q U-J_D\r\n",   "ABC"},
        {"Ende beim ersten =",    "QUJD=QUJD",     "ABC"},
        {"nur Fremdzeichen",      "!!!",           ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(NachsichtigesBase64Dekodieren(f.text), f.bytes);
    }
}

TEST(ParameterChiffre, SchreibweisenDesParameters)
{
    // Line 3 of the host's vectors, written the ways the host's decoder still accepts.
    const QList<tTsvZeile> zeilen = liesTsv("startparameter/vectors.tsv", false);
    ASSERT_GE(zeilen.size(), 3);
    const QString text = zeilen[2].Felder[1];
    const QString klartext = zeilen[2].Felder[2];
    const QString pass = passphrase(QString());
    // Two cases below need the padding: one removes it, the other appends text behind it.
    ASSERT_TRUE(text.endsWith('='));
    QString mitUmbruechen = text;
    // Breaks the text after every 76 characters. The step is 78 because the two inserted
    // characters move the rest along.
    for (int i = 76; i < mitUmbruechen.size(); i += 78)
        mitUmbruechen.insert(i, "\r\n");
    // clang-format off
    struct Fall { const char* name; QString text; };
    const Fall faelle[] = {
        {"mit Zeilenumbruechen", mitUmbruechen},
        {"ohne Fuellzeichen",    text.chopped(1)},
        {"Rest nach dem =",      text + "QUJD"},
        {"Leerzeichen, Umlaute", " " + text.left(10) + "ä €" + text.mid(10) + " "},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EntschluesseleParameter(f.text, pass), klartext);
    }
}

TEST(ParameterChiffre, KeinParameterErgibtFragezeichen)
{
    const QString pass = passphrase(QString());
    // A cipher text of odd length with a valid check value: without the length
    // check it would decode to one and a half characters.
    const QByteArray salt(16, '\x11');
    // The length is passed explicitly, giving three bytes, which is not a whole number of 16-bit
    // characters.
    const QByteArray chiffrat("\x01\x02\x03", 3);
    QByteArray ungerade = salt + chiffrat;
    {
        QByteArray p;
        for (const QChar c : pass)
            p.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
        tRijndaelCbcx richtig(KdfXWhirlpool0(p, salt, 32));
        // The decrypted bytes are not needed. The call moves the register to the state after these
        // three bytes, from which BerechneMac then forms the matching check value.
        richtig.Entschluessele(chiffrat);
        ungerade += richtig.BerechneMac();
    }
    // clang-format off
    struct Fall { const char* name; QString text; };
    // Salt and check value take 16 bytes each, so 32 bytes is the least a parameter can have and
    // 31 is one short.
    const Fall faelle[] = {
        {"leer",                  ""},
        {"kein Base64",           "!!!???***"},
        {"31 Bytes",              QString::fromLatin1(QByteArray(31, 'x').toBase64())},
        {"ungerade Chiffratlaenge", QString::fromLatin1(ungerade.toBase64())},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EntschluesseleParameter(f.text, pass), "???");
    }
}

TEST(ParameterChiffre, PassphraseAusDenEinstellungen)
{
    QTemporaryDir ordner;
    QSettings einstellungen(ordner.filePath("qz4.ini"), QSettings::IniFormat);
    // Without the setting the default applies; the value stored next replaces it. The pass phrase
    // contains non-ASCII characters, so the way it is turned into bytes is tested too.
    EXPECT_EQ(ParameterPassphrase(einstellungen), StandardParameterPassphrase());
    einstellungen.setValue("Sicherheit/ParameterPassphrase", QStringLiteral("Schlüssel §42-Weg"));
    const QList<tTsvZeile> zeilen = liesTsv("startparameter/vectors.tsv", false);
    ASSERT_GE(zeilen.size(), 5);
    EXPECT_EQ(EntschluesseleParameter(zeilen[4].Felder[1], ParameterPassphrase(einstellungen)), zeilen[4].Felder[2]);
}

TEST(ParameterChiffre, ZufaelligeEingabenErgebenFragezeichen)
{
    // Arbitrary bytes in Base64 and arbitrary text: never a crash, never a text.
    QRandomGenerator zufall(4711);
    // The fixed seed makes each run use the same inputs, so a failing index can be repeated.
    const QString pass = passphrase(QString());
    for (int i = 0; i < 200; ++i) {
        // Lengths run from 0 to 119, on both sides of the 32-byte minimum. Shorter input fails on
        // its length, longer input has to be rejected by the check value.
        QByteArray bytes(zufall.bounded(0, 120), '\0');
        for (char& b : bytes)
            b = static_cast<char>(zufall.bounded(256));
        QString text;
        for (int k = zufall.bounded(0, 60); k > 0; --k)
            text += QChar(static_cast<char16_t>(zufall.bounded(1, 0x3000)));
        SCOPED_TRACE(i);
        EXPECT_EQ(EntschluesseleParameter(QString::fromLatin1(bytes.toBase64()), pass), "???");
        EXPECT_EQ(EntschluesseleParameter(text, pass), "???");
    }
}
