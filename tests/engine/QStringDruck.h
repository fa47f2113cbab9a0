#pragma once

#include <QString>

#include <ostream>

// Lets failed expectations show texts readably instead of as code units.
inline void PrintTo(const QString& Text, std::ostream* Aus)
{
    *Aus << '"' << Text.toStdString() << '"';
}
