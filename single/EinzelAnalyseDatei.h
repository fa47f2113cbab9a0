#pragma once

#include "engine/Prognose.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A single-analysis file (".pea"): the shown student's names, the version
// shown, the grade text, the result with its documentation, and the comment,
// as lines with the prefixes "~Nachname:", "~Vorname:", "~KLWID:",
// "~Leistungsdaten:", "~Prognose:", "~Prognoseergebnis:" and "~Kommentar:".
struct tEinzelAnalyseDatei
{
    QString Nachname;
    QString Vorname;
    int KLWID = 0; // version of the result
    QString Leistungsdaten;
    tPrognose Prognose = pND;
    QString Doku;
    QString Kommentar;
};

// The file's bytes: Windows-1252 when every character fits, otherwise UTF-8
// with a byte-order mark, so that names such as "Petrović" survive; lines end in CR LF.
QByteArray EinzelAnalyseDateiInhalt(const tEinzelAnalyseDatei& Datei);

// The lines of a file read under the shown version: a "~KLWID:" that is no
// number reads as 0, a number other than 0 and 1 as the shown version. The
// fields of the head count only before the documentation; documentation and
// comment drop their empty lines and are joined with CR.
tEinzelAnalyseDatei LiesEinzelAnalyseZeilen(const QStringList& Zeilen, int AngezeigteVersion);

// True for the extension ".pea" in any letter case.
bool IstEinzelAnalyseDatei(const QString& Pfad);
