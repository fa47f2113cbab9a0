#include "engine/PrognoseBerechnung.h"

namespace {
const QString Trenner = QStringLiteral(" — ");

// Case-insensitive equality of two codes of the same length. Codes are ASCII
// letters and digits almost always; anything else takes Qt's case folding.
bool GleicherCode(QStringView A, QStringView B)
{
    for (qsizetype i = 0; i < A.size(); ++i) {
        const char16_t a = A[i].unicode();
        const char16_t b = B[i].unicode();
        if (a == b)
            continue;
        if (a >= 128 || b >= 128)
            return A.compare(B, Qt::CaseInsensitive) == 0;
        const char16_t KleinA = a | 0x20;
        if (KleinA != (b | 0x20) || KleinA < u'a' || KleinA > u'z')
            return false;
    }
    return true;
}
} // namespace

void tPrognoseBerechnung::SetFachersetzungen(const QString& Wert)
{
    FFachersetzungen = Wert;
    FRegelZeilenGueltig = false;
    FFachersetzungsListe.clear();
    FFachersetzungsTabelle.clear();
    if (Wert.isEmpty())
        return;
    for (const QString& Eintrag : Wert.split(u';')) {
        const qsizetype Gleich = Eintrag.indexOf(u'=');
        if (Gleich < 0)
            continue;
        const QString Zeilencode = Eintrag.left(Gleich);
        const QString Codes = Eintrag.mid(Gleich + 1);
        if (Zeilencode.trimmed().isEmpty() || Codes.trimmed().isEmpty())
            continue;
        for (const QString& Code : Codes.split(u',')) {
            // An empty code would make every empty lookup hit this row.
            if (Code.trimmed().isEmpty())
                continue;
            FFachersetzungsListe.append(Code + Trenner + Zeilencode);
            FFachersetzungsTabelle.push_back({Code.trimmed(), Zeilencode});
        }
    }
}

int tPrognoseBerechnung::GetFachIndexByFK(QStringView FK, bool MitFachersetzung) const
{
    // Runs for nearly every step of the rules: compare without building texts.
    QStringView Gesucht = FK;
    if (MitFachersetzung && !FFachersetzungsTabelle.empty()) {
        // Codes rarely carry spaces: trimmed only when an end is one.
        const bool Rand = !Gesucht.isEmpty() && (Gesucht.front().isSpace() || Gesucht.back().isSpace());
        const QStringView Getrimmt = Rand ? Gesucht.trimmed() : Gesucht;
        for (const tFachersetzung& E : FFachersetzungsTabelle) {
            if (Getrimmt.size() == E.Code.size() && GleicherCode(Getrimmt, E.Code)) {
                Gesucht = E.Zeilencode;
                if (Gesucht.isEmpty())
                    return -1;
                break;
            }
        }
    }
    // Codes of another length never match (case folding keeps the length),
    // so most rows are passed over without the folding comparison.
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        const QString& Kuerzel = FFaecher[i].Kuerzel;
        if (Kuerzel.size() == Gesucht.size() && GleicherCode(Gesucht, Kuerzel))
            return i;
    }
    return -1;
}
