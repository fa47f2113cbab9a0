#pragma once

#include <QDate>
#include <QString>

// Values a file-name mask draws on (see BaueDateiname).
struct tDateinamenWerte
{
    int Abschnitt = -1; // <a>, <ab>
    int Schuljahr = -1; // <s>, <sj>
    QString Datei;      // <f>: inserted without folder and extension
    QString Jahrgang;   // <j>
    QString Klasse;     // <k>, <kl>
    QString Name;       // <n>, <in>
    QString Vorname;    // <v>
    QDate Geburtsdatum; // <gd>
};

struct tDateinamenErgebnis
{
    QString Dateiname;    // last part of the resolved path
    QString Ordner;       // the path before it, with a trailing "/"; empty without folder
    QString NamensOrdner; // the folder up to and including the part that names the student,
                          // with a trailing "/"; empty when the name is only in the file name
};

// Resolves a mask such as "<k>\<nv>\<d>_<f>" (separators "\" or "/", tokens
// case-insensitive) for one student; TextG is the caller's text for <g>.
// Fails with Fehler = "Unvollständige Dateimaske!" when the mask names no
// student (<nv>, <nvgd> or "<n>, <v>") or a "<" lacks its ">". Inserted values
// are made safe for file names, so a value can neither add nor climb folders.
bool BaueDateiname(const QString& Maske, const QString& TextG, const tDateinamenWerte& Werte,
                   tDateinamenErgebnis& Ergebnis, QString& Fehler);

// Replaces each of \ / : * ? " < > | by "_".
QString BereinigeDateiname(const QString& Text);
// A name built from cells, which may hold anything, that stays one visible
// file in its folder: as BereinigeDateiname, control characters and leading
// dots also become "_".
QString SichererDateiname(const QString& Name);

// A name (no folder) the file systems the program writes to all accept.
bool IstGueltigerDateiname(const QString& Name);
