#include "engine/PrognoseBerechnung.h"

namespace {
const QString Trenner = QStringLiteral(" — ");
}

void tPrognoseBerechnung::SetFachersetzungen(const QString& Wert)
{
    FFachersetzungen = Wert;
    slFFachersetzungen.clear();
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
            slFFachersetzungen.append(Code + Trenner + Zeilencode);
            FFachersetzungsTabelle.push_back({Code.trimmed(), Zeilencode});
        }
    }
}

int tPrognoseBerechnung::GetFachIndexByFK(const QString& FK, bool MitFachersetzung) const
{
    // Runs for nearly every step of the rules: compare without building texts.
    QStringView Gesucht(FK);
    if (MitFachersetzung) {
        const QStringView Getrimmt = Gesucht.trimmed();
        for (const tFachersetzung& E : FFachersetzungsTabelle) {
            if (Getrimmt.compare(E.Code, Qt::CaseInsensitive) == 0) {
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
        if (Kuerzel.size() == Gesucht.size() && Gesucht.compare(Kuerzel, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
