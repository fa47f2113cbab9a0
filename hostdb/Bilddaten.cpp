/*
 * Cuts the picture out of a column's bytes by looking for known signatures, first at the very
 * start and then anywhere inside.
 */
#include "hostdb/Bilddaten.h"

#include <algorithm>
#include <array>

namespace {

// "BM" must stay the last entry, because the inner search stops one short of the end.
const std::array<QByteArray, 4> kSignaturen = {QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray("\xff\xd8\xff", 3),
                                               QByteArray("GIF8"), QByteArray("BM")};

} // namespace

QByteArray Bilddaten(const QByteArray& Spalte)
{
    for (const QByteArray& s : kSignaturen)
        if (Spalte.startsWith(s))
            return Spalte;
    // "BM" is too short to be looked for inside other bytes.
    qsizetype erste = -1;
    for (size_t i = 0; i + 1 < kSignaturen.size(); ++i) {
        const qsizetype pos = Spalte.indexOf(kSignaturen[i]);
        // Keeps the smallest position over all signatures searched.
        if (pos >= 0 && (erste < 0 || pos < erste))
            erste = pos;
    }
    return erste < 0 ? QByteArray() : Spalte.mid(erste);
}
