#pragma once

#include <QString>

#include <ostream>

// Lets failed expectations show texts readably instead of as code units, with
// the line ends of the documentation visible.
inline void PrintTo(const QString& Text, std::ostream* Aus)
{
    QString Sichtbar = Text;
    Sichtbar.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    *Aus << '"' << Sichtbar.toStdString() << '"';
}
