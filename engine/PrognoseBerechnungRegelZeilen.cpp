#include "engine/PrognoseBerechnung.h"

// The rows' rule codes and the rows of the rule codes, built once after the
// rows, the replacements or the additional foreign languages changed.

void tPrognoseBerechnung::RegelZeilenBilden() const
{
    tRegelZeilen& R = FRegelZeilen;
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        const tPFach& F = FFaecher[i];
        R.Code[i] = RegelCodeVon(F.Kuerzel);
        // A row without subject text is no language, though an empty list would "contain" it.
        R.ZusatzFS[i] = !F.Fach.isEmpty() && IsZusaetzlicheFremdsprache(F.Fach);
    }
    // Each version ignores the subjects that only the other version's scheme has.
    static const QStringList IgnoriertKLW05 = {QStringLiteral("WP"), QStringLiteral("TC"), QStringLiteral("HW")};
    static const QStringList IgnoriertKLW20 = {QStringLiteral("LBAL"), QStringLiteral("AT"), QStringLiteral("AH"),
                                               QStringLiteral("AW"), QStringLiteral("PK")};
    for (int i = 1; i <= MaxFaecher; ++i) {
        const QString& K = FFaecher[i].Kuerzel;
        R.IgnoKLW05[i] = IgnoriertKLW05.contains(K, Qt::CaseInsensitive);
        R.IgnoKLW20[i] = IgnoriertKLW20.contains(K, Qt::CaseInsensitive);
    }
    R.Zeile[0] = -1;
    for (int C = 1; C < AnzahlRegelCodes; ++C)
        R.Zeile[C] = GetFachIndexByFK(Kz::RegelCodes[C].toString(), true);
    FRegelZeilenGueltig = true;
}
