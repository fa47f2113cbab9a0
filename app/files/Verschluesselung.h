#pragma once

#include <QByteArray>
#include <QString>

// Encrypted grade files on disk. Every operation shows its own message on
// failure and then leaves both files as they were: targets are written
// atomically, so an old target survives any failure, and a source is never
// moved or replaced. Quelle and Ziel may name the same file.

// Encrypts Quelle into Ziel; Ziel takes the modification time of Quelle.
bool VerschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort);

// Decrypts Quelle into Ziel (plaintext on disk: only for an explicit
// "decrypt to file"); Ziel takes the modification time of Quelle.
bool EntschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort);

// Decrypts Quelle into memory; no plaintext ever reaches the disk. Klartext
// is only set on success.
bool EntschluesseleInSpeicher(const QString& Quelle, const QString& Passwort, QByteArray& Klartext);

// Encrypts a plaintext held in memory into Ziel.
bool VerschluesseleInDatei(const QByteArray& Klartext, const QString& Ziel, const QString& Passwort);
