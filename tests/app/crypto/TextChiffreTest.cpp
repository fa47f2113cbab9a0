/*
 * Checks the encryption of text into a Base64 string: the round trip, the container format as read
 * by the openssl program, and the refusal of wrong keys and damaged input. Results come back
 * through an output parameter beside a bool, so the tests look at both. The format test needs
 * openssl on the search path.
 */
#include "app/crypto/TextChiffre.h"

#include <QByteArray>
#include <QProcess>

#include <gtest/gtest.h>

TEST(TextChiffre, RundreiseMitZufaelligemIv)
{
    // The empty text matters: it still becomes an IV and a block of padding, 32 bytes or 44 Base64
    // characters, and must come back as empty with success.
    for (const QString& klartext :
         {QString(), QStringLiteral("Passwort"), QStringLiteral("Grüße € — 16 Zeichen lang!!")}) {
        QString a, b, zurueck;
        ASSERT_TRUE(VerschluesseleText(klartext, kStandardTextSchluessel, a));
        ASSERT_TRUE(VerschluesseleText(klartext, kStandardTextSchluessel, b));
        EXPECT_NE(a, b); // a fresh IV every time
        ASSERT_TRUE(EntschluesseleText(a, kStandardTextSchluessel, zurueck));
        EXPECT_EQ(zurueck, klartext);
    }
}

TEST(TextChiffre, OpenSslKommandozeileLiestDasFormat)
{
    // The container is plain: IV, then AES-128-CBC with PKCS#7, in Base64.
    QString chiffrat;
    ASSERT_TRUE(VerschluesseleText(QStringLiteral("Klartext für openssl"), kStandardTextSchluessel, chiffrat));
    const QByteArray roh = QByteArray::fromBase64(chiffrat.toLatin1());
    QProcess openssl;
    // The -K option takes the key in hex, the same form the functions here expect. The first 16
    // bytes go in as the IV, and only the rest is sent as ciphertext.
    openssl.start(QStringLiteral("openssl"), {"enc", "-d", "-aes-128-cbc", "-K", kStandardTextSchluessel, "-iv",
                                              QString::fromLatin1(roh.left(16).toHex())});
    openssl.write(roh.mid(16));
    // Only the end of input lets openssl finish the last block. Without it the process would wait
    // until the timeout.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(openssl.readAllStandardOutput()), QStringLiteral("Klartext für openssl"));
}

TEST(TextChiffre, FalscherSchluesselUndKaputteTexte)
{
    QString chiffrat, klartext = QStringLiteral("alt");
    ASSERT_TRUE(VerschluesseleText(QStringLiteral("geheim"), kStandardTextSchluessel, chiffrat));
    const QString andererSchluessel = QStringLiteral("00112233445566778899aabbccddeeff");
    // clang-format off
    struct Fall { const char* name; QString text; QString schluessel; };
    // 20 Base64 characters decode to 15 bytes, less than the IV alone. "abcdef" is valid hex but
    // only 3 bytes of key.
    const Fall faelle[] = {
        {"anderer Schlüssel", chiffrat,                  andererSchluessel},
        {"gekürzt",           chiffrat.left(20),         kStandardTextSchluessel},
        {"kein Base64",       "%%%%",                    kStandardTextSchluessel},
        {"leer",              "",                        kStandardTextSchluessel},
        {"Schlüssel zu kurz", chiffrat,                  "abcdef"},
        {"Schlüssel kein Hex", chiffrat,                 "zz112233445566778899aabbccddeeff"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Filled anew for each case, so that the empty text below proves that this very failure
        // cleared it.
        klartext = QStringLiteral("alt");
        EXPECT_FALSE(EntschluesseleText(f.text, f.schluessel, klartext));
        EXPECT_TRUE(klartext.isEmpty());
    }
    QString nichts;
    EXPECT_FALSE(VerschluesseleText(QStringLiteral("x"), QStringLiteral("kurz"), nichts));
}
