/*
 * Holds a single program-wide pointer, null until an implementation is installed, so callers must
 * test for null.
 */
#include "engine/ZwischenablageAnbindung.h"

namespace {
tZwischenablageAnbindung* gAnbindung = nullptr;
} // namespace

void SetzeZwischenablageAnbindung(tZwischenablageAnbindung* Anbindung)
{
    gAnbindung = Anbindung;
}

tZwischenablageAnbindung* AktuelleZwischenablageAnbindung()
{
    return gAnbindung;
}
