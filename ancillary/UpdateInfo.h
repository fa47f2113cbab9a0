#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The update description a server offers beside the program: a small UTF-8
// INI text (a byte-order mark is allowed)
//   [QZ4]
//   Version=1.2.0.0
//   Datum=01.08.2026
//   Hinweis=one line for the user
//   Info=https://... (a page with more about the version)
// Keys outside the section [QZ4], unknown keys and comment lines (";", "#")
// are ignored. Nothing of it is ever run: it only says whether there is a
// newer version.
struct tUpdateInfo
{
    QString Version;
    QString Datum;
    QString Hinweis;
    QUrl Info; // empty unless an http or https address
};

// False with a German reason when the text is not valid UTF-8, has no
// section [QZ4] or no valid version number.
bool LiesUpdateInfo(const QByteArray& Daten, tUpdateInfo& Info, QString& Fehler);

// Version numbers: up to four non-negative integers joined by "."; missing
// parts count as 0.
bool IstVersionsnummer(const QString& Version);
// <0, 0 or >0 as A is older than, the same as or newer than B. Both must be
// valid version numbers.
int VergleicheVersion(const QString& A, const QString& B);
