#pragma once

#include <QString>

// The documentation markup the calculator writes, as rich text for Qt's text
// views. Stored documentation comes from grade files and the host database,
// so it is outside input: only the elements the calculator itself writes get
// through (bold, line breaks, lists, rules, its colours, its own images and
// links to help topics); every other "<...>" is shown as text, and every
// character of the data is escaped.
//
// Images become "bild:<name>" and links "hilfe:<topic>", so a view resolves
// them from the program's own resources and never from outside.
QString DokuAlsRichText(const QString& Markup);

inline constexpr char DokuBildSchema[] = "bild";
inline constexpr char DokuHilfeSchema[] = "hilfe";

// The help topic a link of the documentation opens: the link "KLWVer" the
// page on the regulation versions, every other link the topic of its name.
QString HilfethemaDesVerweises(const QString& Verweis);
