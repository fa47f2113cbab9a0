#pragma once

#include <QStringList>

// Course kinds, each "key — text" ("E — E-Kurs", ...). Only E and G are
// levels in the sense of the rules.
void KursartenListe(QStringList& Liste);

// Grade catalogue used when the host supplies none: "grade — word — word — points".
void StandardNotenliste(QStringList& Liste);
