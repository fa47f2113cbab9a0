/*
 * Encrypts and decrypts byte arrays in memory with a passphrase, through librnp. Both entry points
 * keep their handles in a local tRnpSitzung and run a chain of calls in which the first error
 * stops the later steps. Encryption writes to a memory output that Speicherinhalt copies;
 * decryption asks KennwortLiefern for the passphrase and collects the plaintext through
 * KlartextSchreiben. Plaintext is returned after the run, the check of the protection and the
 * final flush have all succeeded; failures are built by Fehlschlag and carry no data.
 */
#include "app/files/OpenPgpSymmetrisch.h"

#include <rnp/rnp.h>
#include <rnp/rnp_err.h>

#include <cstring>

namespace {

// Owns the handles of one operation; librnp wants them released in reverse
// order of creation.
struct tRnpSitzung
{
    rnp_ffi_t Ffi = nullptr;
    rnp_input_t Eingabe = nullptr;
    rnp_output_t Ausgabe = nullptr;
    rnp_op_encrypt_t Verschluesselung = nullptr;
    rnp_op_verify_t Pruefung = nullptr;

    // Runs on every return path. A chain that stopped early leaves the later handles null, hence
    // the tests. The operations go first because they work on the input and output.
    ~tRnpSitzung()
    {
        if (Pruefung)
            rnp_op_verify_destroy(Pruefung);
        if (Verschluesselung)
            rnp_op_encrypt_destroy(Verschluesselung);
        if (Ausgabe)
            rnp_output_destroy(Ausgabe);
        if (Eingabe)
            rnp_input_destroy(Eingabe);
        if (Ffi)
            rnp_ffi_destroy(Ffi);
    }
};

struct tKennwortQuelle
{
    QByteArray Kennwort;
};

// The library expects a zero-terminated passphrase, so n bytes need room for n + 1: a buffer of
// 256 takes at most 255. A longer passphrase is refused, since a shortened one would be a
// different passphrase.
bool KennwortLiefern(rnp_ffi_t, void* Kontext, rnp_key_handle_t, const char*, char Puffer[], size_t Laenge)
{
    const QByteArray& kennwort = static_cast<tKennwortQuelle*>(Kontext)->Kennwort;
    if (size_t(kennwort.size()) + 1 > Laenge)
        return false;
    std::memcpy(Puffer, kennwort.constData(), size_t(kennwort.size()));
    Puffer[kennwort.size()] = '\0';
    return true;
}

QString Bibliotheksfehler(rnp_result_t Ergebnis)
{
    return QStringLiteral("OpenPGP-Fehler %1 (0x%2)")
        .arg(QString::fromUtf8(rnp_result_to_string(Ergebnis)))
        .arg(Ergebnis, 8, 16, QLatin1Char('0'));
}

tOpenPgpErgebnis Fehlschlag(tOpenPgpFehler Art, const QString& Text)
{
    tOpenPgpErgebnis ergebnis;
    ergebnis.Fehler = Art;
    ergebnis.Fehlertext = Text;
    return ergebnis;
}

// Supplies the fixed text of a kind. Bibliothek has none here: its callers use the other overload
// with the text from Bibliotheksfehler.
tOpenPgpErgebnis Fehlschlag(tOpenPgpFehler Art)
{
    switch (Art) {
    case tOpenPgpFehler::KennwortFalsch:
        return Fehlschlag(Art, QStringLiteral("Kennwort falsch"));
    case tOpenPgpFehler::UngueltigesFormat:
        return Fehlschlag(Art, QStringLiteral("Ungültiges Format"));
    case tOpenPgpFehler::Beschaedigt:
        return Fehlschlag(Art, QStringLiteral("Die Datei ist beschädigt oder unvollständig"));
    case tOpenPgpFehler::NichtMitKennwort:
        return Fehlschlag(Art, QStringLiteral("Die Datei ist nicht mit einem Kennwort verschlüsselt"));
    case tOpenPgpFehler::KeinKennwort:
        return Fehlschlag(Art, QStringLiteral("Kein Kennwort angegeben"));
    case tOpenPgpFehler::ZuGross:
        return Fehlschlag(Art, QStringLiteral("Der entschlüsselte Inhalt wäre größer als %1 MB; "
                                              "das ist keine Notendatei")
                                   .arg(GroessterKlartext / (1024 * 1024)));
    case tOpenPgpFehler::Keiner:
    case tOpenPgpFehler::Bibliothek:
        break;
    }
    return Fehlschlag(Art, QString());
}

// The last argument false leaves the buffer with the output handle, so the bytes are copied here
// and must be fetched before the session ends.
QByteArray Speicherinhalt(rnp_output_t Ausgabe)
{
    uint8_t* puffer = nullptr;
    size_t laenge = 0;
    if (rnp_output_memory_get_buf(Ausgabe, &puffer, &laenge, false) != RNP_SUCCESS || !puffer)
        return {};
    return QByteArray(reinterpret_cast<const char*>(puffer), qsizetype(laenge));
}

// Collects the plaintext and stops the library at GroessterKlartext: a
// refused write ends the operation with an error, and ZuGross tells that
// error from a damaged message.
struct tKlartextZiel
{
    QByteArray Daten;
    bool ZuGross = false;
};

bool KlartextSchreiben(void* Kontext, const void* Puffer, size_t Laenge)
{
    auto* ziel = static_cast<tKlartextZiel*>(Kontext);
    // Comparing with the room left avoids an overflow in a sum. The difference cannot go negative,
    // because no accepted write passes the limit: with 10 bytes left, 10 are taken and 11 refused.
    if (Laenge > size_t(GroessterKlartext - ziel->Daten.size())) {
        ziel->ZuGross = true;
        // The part collected so far is of no use and its memory is given back. The emptied buffer
        // would have room again, so the flag, not the size, tells that the limit was hit.
        ziel->Daten.clear();
        ziel->Daten.squeeze();
        return false;
    }
    ziel->Daten.append(static_cast<const char*>(Puffer), qsizetype(Laenge));
    return true;
}

// Nothing to close: the target is a local variable of EntschluesseleMitKennwort.
void KlartextSchliessen(void*, bool) {}

// rnp_ffi_create wants keyring formats although no keyring is ever used.
bool NeueSitzung(tRnpSitzung& Sitzung)
{
    return rnp_ffi_create(&Sitzung.Ffi, RNP_KEYSTORE_GPG, RNP_KEYSTORE_GPG) == RNP_SUCCESS;
}

} // namespace

tOpenPgpErgebnis VerschluesseleMitKennwort(const QByteArray& Klartext, const QString& Passwort,
                                           const QDateTime& Zeitstempel)
{
    if (Passwort.isEmpty())
        return Fehlschlag(tOpenPgpFehler::KeinKennwort);
    const QByteArray kennwort = Passwort.toUtf8();
    static const uint8_t leer = 0;
    // An empty plaintext is allowed. It passes the address of a static byte with length 0, so the
    // pointer is valid in either case.
    const auto* daten = Klartext.isEmpty() ? &leer : reinterpret_cast<const uint8_t*>(Klartext.constData());

    tRnpSitzung s;
    rnp_result_t r = NeueSitzung(s) ? RNP_SUCCESS : RNP_ERROR_GENERIC;
    // From here on each step runs only while r is still RNP_SUCCESS, so r keeps the first error
    // for the message. The input is not copied (last argument false); Klartext has to outlive the
    // session.
    if (r == RNP_SUCCESS)
        r = rnp_input_from_memory(&s.Eingabe, daten, size_t(Klartext.size()), false);
    if (r == RNP_SUCCESS)
        r = rnp_output_to_memory(&s.Ausgabe, 0);
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_create(&s.Verschluesselung, s.Ffi, s.Eingabe, s.Ausgabe);
    // Hash, iteration count and key cipher left to the library: its normal
    // protection, with the iterations measured on this machine.
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_add_password(s.Verschluesselung, kennwort.constData(), nullptr, 0, nullptr);
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_set_cipher(s.Verschluesselung, RNP_ALGNAME_AES_256);
    // No AEAD: older OpenPGP programs cannot read it.
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_set_aead(s.Verschluesselung, "None");
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_set_compression(s.Verschluesselung, "ZLIB", 9);
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_set_armor(s.Verschluesselung, false);
    // The message stores unsigned 32-bit seconds since 1970. An earlier time is raised to 0, as a
    // negative number would wrap round to a date far in the future.
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_set_file_mtime(s.Verschluesselung,
                                          uint32_t(qMax<qint64>(0, Zeitstempel.toSecsSinceEpoch())));
    if (r == RNP_SUCCESS)
        r = rnp_op_encrypt_execute(s.Verschluesselung);
    if (r != RNP_SUCCESS)
        return Fehlschlag(tOpenPgpFehler::Bibliothek, Bibliotheksfehler(r));

    tOpenPgpErgebnis ergebnis;
    ergebnis.Daten = Speicherinhalt(s.Ausgabe);
    // Even an empty plaintext yields a message with some bytes, so an empty result means that the
    // buffer could not be fetched.
    if (ergebnis.Daten.isEmpty())
        return Fehlschlag(tOpenPgpFehler::Bibliothek, Bibliotheksfehler(RNP_ERROR_OUT_OF_MEMORY));
    return ergebnis;
}

// The outcome is judged in a fixed order: size limit, missing passphrase protection, the library's
// error code, then whether the message was encrypted at all. An empty passphrase is not refused
// here as it is for encrypting.
tOpenPgpErgebnis EntschluesseleMitKennwort(const QByteArray& Nachricht, const QString& Passwort)
{
    // librnp cannot take an empty buffer; an empty file is no message anyway.
    if (Nachricht.isEmpty())
        return Fehlschlag(tOpenPgpFehler::UngueltigesFormat);
    // This and klartext are declared before the session and so destroyed after it: the library
    // holds pointers to both while its handles live.
    tKennwortQuelle quelle{Passwort.toUtf8()};
    tKlartextZiel klartext;

    tRnpSitzung s;
    rnp_result_t r = NeueSitzung(s) ? RNP_SUCCESS : RNP_ERROR_GENERIC;
    if (r == RNP_SUCCESS)
        r = rnp_ffi_set_pass_provider(s.Ffi, KennwortLiefern, &quelle);
    if (r == RNP_SUCCESS)
        r = rnp_input_from_memory(&s.Eingabe, reinterpret_cast<const uint8_t*>(Nachricht.constData()),
                                  size_t(Nachricht.size()), false);
    if (r == RNP_SUCCESS)
        r = rnp_output_to_callback(&s.Ausgabe, KlartextSchreiben, KlartextSchliessen, &klartext);
    if (r == RNP_SUCCESS)
        r = rnp_op_verify_create(&s.Pruefung, s.Ffi, s.Eingabe, s.Ausgabe);
    // No keyring is loaded, so signatures could not be checked; a signed message should still open
    // with its passphrase.
    if (r == RNP_SUCCESS)
        r = rnp_op_verify_set_flags(s.Pruefung, RNP_VERIFY_IGNORE_SIGS_ON_DECRYPT);
    if (r != RNP_SUCCESS)
        return Fehlschlag(tOpenPgpFehler::Bibliothek, Bibliotheksfehler(r));

    r = rnp_op_verify_execute(s.Pruefung);
    size_t kennwortPakete = 0;
    size_t empfaenger = 0;
    // Both counts are read before r is judged, because the same error code means different things
    // with and without passphrase packets.
    rnp_op_verify_get_symenc_count(s.Pruefung, &kennwortPakete);
    rnp_op_verify_get_recipient_count(s.Pruefung, &empfaenger);
    // Whatever the library made of the refused write.
    if (klartext.ZuGross)
        return Fehlschlag(tOpenPgpFehler::ZuGross);
    if (r != RNP_SUCCESS) {
        // Encrypted to public keys only, for example 0 passphrase packets and 1 recipient: no
        // passphrase could open it, whatever the error code says.
        if (kennwortPakete == 0 && empfaenger > 0)
            return Fehlschlag(tOpenPgpFehler::NichtMitKennwort);
        switch (r) {
        case RNP_ERROR_BAD_PASSWORD:
        case RNP_ERROR_NO_SUITABLE_KEY:
        case RNP_ERROR_DECRYPT_FAILED:
            // With a passphrase packet present these codes mean that the passphrase did not fit.
            // Without one there was nothing for it to open, so the message counts as damaged.
            return Fehlschlag(kennwortPakete > 0 ? tOpenPgpFehler::KennwortFalsch : tOpenPgpFehler::Beschaedigt);
        case RNP_ERROR_BAD_FORMAT:
        case RNP_ERROR_NOT_SUPPORTED:
            // Here a passphrase packet proves that the data began as an OpenPGP message, so a
            // later format error is damage; without one the data is taken for something else.
            return Fehlschlag(kennwortPakete > 0 ? tOpenPgpFehler::Beschaedigt : tOpenPgpFehler::UngueltigesFormat);
        case RNP_ERROR_READ:
        case RNP_ERROR_EOF:
        case RNP_ERROR_NOT_ENOUGH_DATA:
        case RNP_ERROR_UNKNOWN_TAG:
        case RNP_ERROR_PACKET_NOT_CONSUMED:
        case RNP_ERROR_MAC_INVALID:
        case RNP_ERROR_SIGNATURE_INVALID:
        case RNP_ERROR_BAD_STATE:
            return Fehlschlag(tOpenPgpFehler::Beschaedigt);
        default:
            return Fehlschlag(tOpenPgpFehler::Bibliothek, Bibliotheksfehler(r));
        }
    }

    char* modus = nullptr;
    rnp_op_verify_get_protection_info(s.Pruefung, &modus, nullptr, nullptr);
    // An unencrypted message also runs through without error, so success alone proves nothing. If
    // no mode was delivered, modus is still null and counts as unencrypted. The comparison has to
    // come before the string is released.
    const bool verschluesselt = modus && std::strcmp(modus, "none") != 0;
    rnp_buffer_destroy(modus);
    if (!verschluesselt || kennwortPakete == 0)
        return Fehlschlag(tOpenPgpFehler::NichtMitKennwort);
    // The library gathers small writes before it hands them on: the last
    // ones reach the plaintext only now.
    r = rnp_output_finish(s.Ausgabe);
    // The flush can be the write that crosses the limit, so the flag is tested a second time,
    // ahead of the error code that the refusal causes.
    if (klartext.ZuGross)
        return Fehlschlag(tOpenPgpFehler::ZuGross);
    if (r != RNP_SUCCESS)
        return Fehlschlag(tOpenPgpFehler::Bibliothek, Bibliotheksfehler(r));

    tOpenPgpErgebnis ergebnis;
    ergebnis.Daten = std::move(klartext.Daten);
    return ergebnis;
}
