#pragma once

#include <QString>
#include <QStringList>

// The grid's font family as other programs understand it. Qt names its
// generic families "Sans Serif", "Serif" and "Monospace"; a browser or word
// processor takes those for a font of that name, finds none and falls back to
// its own default, which is often a serif.

// For a CSS font-family: the generic family (sans-serif, serif, monospace)
// for Qt's generic names, otherwise the quoted name with sans-serif behind it.
QString CssSchriftfamilie(const QString& Familie);

// For documents that name a concrete font (Word, RTF): the usual office font
// of the generic family, otherwise the name itself; empty gives Arial.
QString DokumentSchriftart(const QString& Familie);
