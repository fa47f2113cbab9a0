/*
 * Fills the caller's lists with two fixed catalogues whose fields are separated by a spaced em
 * dash.
 */
#include "engine/StandardListen.h"

void KursartenListe(QStringList& Liste)
{
    // Assignment replaces whatever the list held before, so repeated calls do not pile up entries.
    Liste = {
        QStringLiteral("E — E-Kurs"),
        QStringLiteral("G — G-Kurs"),
        QStringLiteral("FFU — Fachbezogener Förderunterricht"),
        QStringLiteral("FUF — Fachunabhängiger Förderunterricht"),
        QStringLiteral("EGS1 — Ergänzungsstunden"),
        QStringLiteral("EGSN — Ergänzungsstunden mit Benotung"),
    };
}

void StandardNotenliste(QStringList& Liste)
{
    Liste = {
        QStringLiteral("1 — sehr gut — sehr gut — 14"),        QStringLiteral("2 — gut — gut — 11"),
        QStringLiteral("3 — befriedigend — befriedigend — 8"), QStringLiteral("4 — ausreichend — ausreichend — 5"),
        QStringLiteral("5 — mangelhaft — mangelhaft — 2"),     QStringLiteral("6 — ungenügend — ungenügend — 0"),
    };
}
