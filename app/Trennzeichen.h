#pragma once

#include <QChar>
#include <QString>

// The field delimiter of a CSV line: of ";", ",", "|" and TAB the one that
// occurs most often, the earlier in this order on a tie, ";" when none occurs.
QChar RateTrennzeichen(const QString& Zeile);
