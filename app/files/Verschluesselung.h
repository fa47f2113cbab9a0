#pragma once

#include "app/files/DateiErgebnis.h"

#include <QByteArray>
#include <QString>

// Encrypted grade files on disk. Every operation reports the message of its
// failure, titled by itself, and then leaves both files as they were: targets are written
// atomically, so an old target survives any failure, and a source is never
// moved or replaced. Quelle and Ziel may name the same file.

// Encrypts Quelle into Ziel; Ziel takes the modification time of Quelle.
tDateiErgebnis VerschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort);

// Decrypts Quelle into Ziel (plaintext on disk: only for an explicit
// "decrypt to file"); Ziel takes the modification time of Quelle.
tDateiErgebnis EntschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort);

// Decrypts Quelle into memory; no plaintext ever reaches the disk. Klartext
// is only set on success.
tDateiErgebnis EntschluesseleInSpeicher(const QString& Quelle, const QString& Passwort, QByteArray& Klartext);

// The decryption failed only because the password does not open the file:
// another password may.
bool IstFalschesKennwort(const tDateiErgebnis& Ergebnis);

// Encrypts a plaintext held in memory into Ziel.
tDateiErgebnis VerschluesseleInDatei(const QByteArray& Klartext, const QString& Ziel, const QString& Passwort);
