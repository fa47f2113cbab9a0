#pragma once

#include <QChar>
#include <QString>

// Item lists of the host ("3;1", "20,$,21", "5a;5b;"): the host writes them
// with different separators, so the separator is taken from the text.

// Whichever of ";", ",", "|" and TAB occurs most often; ";" on a tie and
// when none occurs.
QChar ErmittleTrenner(const QString& Liste);

// Eintrag is an item of Liste: both wrapped in the separator, compared
// without regard to letter case. An empty text is no item.
bool IstEintrag(const QString& Eintrag, const QString& Liste, QChar Trenner);
// The same with the separator taken from the list.
bool IstEintrag(const QString& Eintrag, const QString& Liste);
