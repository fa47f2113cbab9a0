/*
 * Turns the compact grade notation into calculator rows for the rule tests and reads the outcome
 * back. Filling clears the calculator, sets version, level and half-year, writes the rows and
 * marks the ignored ones last. The readers leave the calculator unchanged and look at its rows or
 * its documentation text.
 */
#include "SchuelerFixture.h"

#include "engine/Note.h"

#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

void FuelleSchueler(tPrognoseBerechnung& PB, const tSchueler& Schueler)
{
    FuelleSchueler(PB, Schueler.Noten, Schueler.PruefOrdID, Schueler.Jahrgang, Schueler.Halbjahr);
}

void FuelleSchueler(tPrognoseBerechnung& PB, const QString& Noten, int PruefOrdID, const QString& Jahrgang,
                    int Halbjahr)
{
    PB.ClearFaecherNotenNiveauPrognose();
    PB.SetPruefOrdID(PruefOrdID);
    PB.SetASDJahrgang(Jahrgang);
    PB.SetHalbjahr(Halbjahr);

    QString Text = Noten;
    Text.replace(u';', u' ');
    for (const QString& Eintrag : Text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype Gleich = Eintrag.indexOf(u'=');
        // Greater than 0 also rejects an entry without a code, such as "=3". The assertion leaves
        // only this function, so the calling test goes on with a partly filled calculator.
        ASSERT_GT(Gleich, 0) << "Eintrag ohne '=': " << Eintrag.toStdString();
        QString Kuerzel = Eintrag.left(Gleich);
        std::optional<QString> Fach;
        // For "WPU(F6)" the bracket is at 3 and the size is 7, so two characters from position 4
        // give F6. "WPU()" sets an empty subject, while a code without brackets leaves the row's
        // subject alone.
        if (const qsizetype Klammer = Kuerzel.indexOf(u'('); Klammer > 0 && Kuerzel.endsWith(u')')) {
            Fach = Kuerzel.mid(Klammer + 1, Kuerzel.size() - Klammer - 2);
            Kuerzel = Kuerzel.left(Klammer);
        }
        QString Note = Eintrag.mid(Gleich + 1);
        QString Niveau;
        // "3E" becomes grade 3 with level E, and a lone "E" leaves the grade empty.
        if (Note.endsWith(u'E') || Note.endsWith(u'G')) {
            Niveau = Note.right(1);
            Note.chop(1);
        }

        // Rows count from 1, so 0 or less means not found.
        const int FI = PB.GetFachIndexByFK(Kuerzel, false);
        ASSERT_GT(FI, 0) << "Keine Zeile für " << Kuerzel.toStdString();
        // A copy: the changes reach the calculator only through SetFach below.
        tPFach F = PB.GetFach(FI);
        if (Fach)
            F.Fach = *Fach;
        F.Note = F.Org.Note = F.Init.Note = Note;
        F.FGNote = F.Org.FGNote = F.Init.FGNote = NoteToFGNote(Note);
        F.Niveau = F.Org.Niveau = F.Init.Niveau = Niveau;
        PB.SetFach(FI, F);
    }
    PB.SetKLWIgnoFaecher();
}

// A changed subject goes unreported, and one row can add up to three entries.
QStringList AbweichungenVonInit(const tPrognoseBerechnung& PB)
{
    QStringList Abweichungen;
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i) {
        const tPFach F = PB.GetFach(i);
        if (F.Note != F.Init.Note)
            Abweichungen << QStringLiteral("%1: Note %2/%3").arg(F.Kuerzel, F.Note, F.Init.Note);
        if (F.FGNote != F.Init.FGNote)
            Abweichungen << QStringLiteral("%1: FGNote %2/%3").arg(F.Kuerzel).arg(F.FGNote).arg(F.Init.FGNote);
        if (F.Niveau != F.Init.Niveau)
            Abweichungen << QStringLiteral("%1: Niveau %2/%3").arg(F.Kuerzel, F.Niveau, F.Init.Niveau);
    }
    return Abweichungen;
}

QStringList DokuZeilen(const tPrognoseBerechnung& PB)
{
    // Plain text breaks lines inside a line with CR LF; both count as a line here.
    return PB.PrognoseErgebnis().split(QRegularExpression(QStringLiteral("\r\n?")));
}

bool DokuEnthaelt(const tPrognoseBerechnung& PB, const QString& Text)
{
    return PB.PrognoseErgebnis().contains(Text);
}
