#include "app/start/ParameterChiffre.h"

#include "app/crypto/KdfX.h"
#include "app/crypto/NachsichtigesBase64.h"
#include "app/crypto/RijndaelCbcx.h"
#include "app/start/ParameterPassphrase.h"

#include <QSettings>
#include <QtEndian>

#include <openssl/crypto.h>

namespace {

constexpr int SaltLaenge = 16;
constexpr int PruefwertLaenge = 16;
constexpr int SchluesselLaenge = 32;

QByteArray utf16le(const QString& Text)
{
    // The byte order is fixed to little-endian so that the derived key does not depend on the
    // machine.
    QByteArray bytes(Text.size() * 2, '\0');
    qToLittleEndian<char16_t>(Text.utf16(), Text.size(), bytes.data());
    return bytes;
}

QString ausUtf16le(const QByteArray& Bytes)
{
    QString text(Bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(Bytes.constData(), text.size(), text.data());
    return text;
}

} // namespace

QString EntschluesseleParameter(const QString& Text, const QString& Passphrase)
{
    const QString ungueltig = QString::fromLatin1(UngueltigerParameter);
    const QString passphrase = Passphrase.isEmpty() ? ParameterPassphrase(QSettings()) : Passphrase;

    // Characters beyond 8 bits become '?', which the decoder skips like any
    // other character outside the alphabet.
    const QByteArray b = NachsichtigesBase64Dekodieren(Text.toLatin1());
    // Exactly 32 bytes pass with an empty cipher text; 40 bytes leave 8, which is four characters.
    if (b.size() < SaltLaenge + PruefwertLaenge)
        return ungueltig;
    const qsizetype laenge = b.size() - SaltLaenge - PruefwertLaenge;
    if (laenge % 2 != 0)
        return ungueltig;
    const QByteArray salt = b.left(SaltLaenge);
    const QByteArray chiffrat = b.mid(SaltLaenge, laenge);
    const QByteArray pruefwert = b.right(PruefwertLaenge);

    tRijndaelCbcx chiffre(KdfXWhirlpool0(utf16le(passphrase), salt, SchluesselLaenge));
    if (!chiffre.IstGueltig())
        return ungueltig;
    const QByteArray klartext = chiffre.Entschluessele(chiffrat);
    // BerechneMac is handed no data, so it has to follow Entschluessele on the same object.
    const QByteArray mac = chiffre.BerechneMac();
    // The sizes are tested first because CRYPTO_memcmp reads 16 bytes from both buffers.
    if (klartext.size() != laenge || mac.size() != PruefwertLaenge ||
        CRYPTO_memcmp(mac.constData(), pruefwert.constData(), PruefwertLaenge) != 0)
        return ungueltig;
    return ausUtf16le(klartext);
}
