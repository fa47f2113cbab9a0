#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Passphrase-only OpenPGP messages (RFC 4880) in memory, through librnp.
// Nothing here touches the disk or shows a message: failures come back as a
// kind and a German text that the file operations put into their messages.
enum class tOpenPgpFehler {
    Keiner,
    KennwortFalsch,    // no session key opens with this passphrase
    UngueltigesFormat, // not an OpenPGP message at all
    Beschaedigt,       // truncated, altered, or failing its integrity check
    NichtMitKennwort,  // readable OpenPGP, but not protected by a passphrase
    KeinKennwort,      // encrypting without a passphrase
    ZuGross,           // the plaintext would exceed GroessterKlartext
    Bibliothek,        // any other error of the library
};

struct tOpenPgpErgebnis
{
    QByteArray Daten; // the message or the plaintext; empty on failure
    tOpenPgpFehler Fehler = tOpenPgpFehler::Keiner;
    QString Fehlertext;

    bool Ok() const { return Fehler == tOpenPgpFehler::Keiner; }
};

// Binary message: symmetric-key encrypted session key from the passphrase
// (UTF-8 bytes) with the library's normal iterated and salted string-to-key
// protection, AES-256, ZLIB at level 9, integrity-protected, literal data
// stamped with Zeitstempel.
tOpenPgpErgebnis VerschluesseleMitKennwort(const QByteArray& Klartext, const QString& Passwort,
                                           const QDateTime& Zeitstempel);

// The largest plaintext a message may unpack to. A grade file of a whole
// school holds a few megabytes of text; the compression inside a message lets
// a few kilobytes unpack to gigabytes, which must not fill the memory.
inline constexpr qsizetype GroessterKlartext = 64 * 1024 * 1024;

// Opens any message that the passphrase opens: every string-to-key form of
// RFC 4880, every cipher and compression the library knows, signatures
// ignored. A message that is not encrypted at all is refused, and so is one
// whose plaintext would exceed GroessterKlartext.
tOpenPgpErgebnis EntschluesseleMitKennwort(const QByteArray& Nachricht, const QString& Passwort);
