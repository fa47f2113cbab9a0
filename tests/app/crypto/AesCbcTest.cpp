/*
 * Compares AES in CBC mode with published vectors for the three key lengths, then checks that
 * unsuitable keys, IVs and ciphertexts give an empty optional. Both directions are covered, since
 * the ciphertext of each vector test is decrypted again. The vectors are kept in hex and share one
 * IV and one plaintext.
 */
#include "app/crypto/AesCbc.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

const QByteArray NistIv = hex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, exactly four blocks, so the cipher has to add a whole block of padding.
const QByteArray NistKlartext = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

} // namespace

// NIST SP 800-38A, F.2.1, F.2.3 and F.2.5: four blocks without padding. With
// PKCS#7 the same four blocks come out, followed by one block of padding.
TEST(AesCbc, NistVektorenDerDreiSchluessellaengen)
{
    // clang-format off
    struct Fall { const char* name; QByteArray schluessel, chiffrat; };
    const Fall faelle[] = {
        {"AES-128", hex("2b7e151628aed2a6abf7158809cf4f3c"),
                    hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7")},
        {"AES-192", hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
                    hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                        "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd")},
        {"AES-256", hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                    hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b")},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<QByteArray> chiffrat = AesCbc::Verschluessele(f.schluessel, NistIv, NistKlartext);
        ASSERT_TRUE(chiffrat);
        // 64 + 16 = 80 bytes. The check stops the test here, before the parts of a result of the
        // wrong length are compared.
        ASSERT_EQ(chiffrat->size(), NistKlartext.size() + AesCbc::BlockLaenge);
        // In CBC a block depends only on those before it, so the padding block at the end leaves
        // the first four unchanged. Hex makes a mismatch readable.
        EXPECT_EQ(chiffrat->left(NistKlartext.size()).toHex(), f.chiffrat.toHex());
        // Decryption gets the full 80 bytes, because the 64 of the vector alone do not end in
        // padding.
        const std::optional<QByteArray> zurueck = AesCbc::Entschluessele(f.schluessel, NistIv, *chiffrat);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(*zurueck, NistKlartext);
    }
}

TEST(AesCbc, UngeeigneteEingabenWerdenAbgelehnt)
{
    const QByteArray schluessel(16, 'k');
    // Eight bytes of text become one block of 16, which is why left(15) below is no whole block.
    const std::optional<QByteArray> gut = AesCbc::Verschluessele(schluessel, NistIv, "Klartext");
    ASSERT_TRUE(gut);
    // clang-format off
    struct Fall { const char* name; QByteArray schluessel, iv, chiffrat; };
    // Each row spoils one input. 20 bytes lie between the permitted key lengths 16 and 24 and must
    // not be rounded to either. A wrong key can yield valid padding by chance, about once in 256
    // tries, so the last row uses a fixed key and block whose outcome never varies.
    const Fall faelle[] = {
        {"Schluessel zu kurz",     QByteArray(15, 'k'), NistIv,              *gut},
        {"Schluessel ohne Stufe",  QByteArray(20, 'k'), NistIv,              *gut},
        {"Schluessel zu lang",     QByteArray(33, 'k'), NistIv,              *gut},
        {"IV zu kurz",             schluessel,          NistIv.left(15),     *gut},
        {"IV zu lang",             schluessel,          NistIv + "x",        *gut},
        {"kein ganzer Block",      schluessel,          NistIv,              gut->left(15)},
        {"leer",                   schluessel,          NistIv,              QByteArray()},
        {"Fuellung falsch",        QByteArray(16, 'x'), NistIv,              hex("7649abac8119b246cee98e9b12e9197d")},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(AesCbc::Entschluessele(f.schluessel, f.iv, f.chiffrat));
        // Rows with the good ciphertext have a bad key or IV, which encryption must refuse too.
        // The remaining rows have a usable key and IV and would encrypt normally.
        if (f.chiffrat == *gut) {
            EXPECT_FALSE(AesCbc::Verschluessele(f.schluessel, f.iv, "Klartext"));
        }
    }
}
