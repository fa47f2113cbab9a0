#pragma once

#include <QDateTime>
#include <QString>

struct tQZ4Dat;

// The heading of "Klassenübersicht drucken": a host class with its learning
// period, a grade file with its name, each with the time of printing.
QString KlassenuebersichtTitel(const tQZ4Dat& Dat, const QDateTime& Jetzt);
