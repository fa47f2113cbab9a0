/*
 * Copies grades, levels and the prognosis between the live fields and several snapshots, so that a
 * calculation can change them and return. Org, Init and ZS sit inside each subject row, while the
 * Bak fields hold the whole row table and the prognosis apart. Push and Save overwrite a snapshot,
 * Pop and Load write it back without checking that it was ever filled, so each restore needs its
 * matching save first.
 */
#include "engine/PrognoseBerechnung.h"

// The snapshot copies work on the rows in use, 1..AnzahlFaecher.

void tPrognoseBerechnung::PushNotenToOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Org.NoteVon(FFaecher[i]);
}

void tPrognoseBerechnung::PushNiveauToOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Org.Niveau = FFaecher[i].Niveau;
}

void tPrognoseBerechnung::PushToOrg()
{
    // Stand is the part of the row holding grade and level; the subject's code and text are not
    // part of the snapshot.
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Org = FFaecher[i].Stand();
    FPrognoseErgebnisOrg = FPrognoseErgebnis;
    FPrognoseOrg = FPrognose;
}

void tPrognoseBerechnung::PopNotenFromOrg()
{
    // Back to the loaded grades: a scratch copy of the single analysis is void
    // then. Its level stays; nothing reads it without its grade.
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        F.NoteVon(F.Org);
        F.ZS.NoteLeeren();
    }
}

void tPrognoseBerechnung::PopNiveauFromOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Niveau = FFaecher[i].Org.Niveau;
}

void tPrognoseBerechnung::PopFromOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        F.Stand() = F.Org;
        F.ZS.NoteLeeren(); // as in PopNotenFromOrg
    }
    FPrognoseErgebnis = FPrognoseErgebnisOrg;
    FPrognose = FPrognoseOrg;
}

void tPrognoseBerechnung::PushNotenToInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Init.NoteVon(FFaecher[i]);
}

void tPrognoseBerechnung::PopNotenFromInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].NoteVon(FFaecher[i].Init);
}

void tPrognoseBerechnung::PushNiveauToInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Init.Niveau = FFaecher[i].Niveau;
}

void tPrognoseBerechnung::PopNiveauFromInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Niveau = FFaecher[i].Init.Niveau;
}

void tPrognoseBerechnung::PushNotenUndNiveauToInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Init = FFaecher[i].Stand();
}

void tPrognoseBerechnung::PopNotenUndNiveauFromInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Stand().Uebernehmen(FFaecher[i].Init);
}

void tPrognoseBerechnung::PushPrognoseToZwischenspeicher(bool NurNoten)
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].ZS = FFaecher[i].Stand();
    // Push and Pop need the same NurNoten. A full Pop after a Push of grades only would bring back
    // the prognosis of an earlier Push.
    if (!NurNoten) {
        FPrognoseZS = FPrognose;
        FPrognoseErgebnisZS = FPrognoseErgebnis;
    }
}

void tPrognoseBerechnung::PopPrognoseFromZwischenspeicher(bool NurNoten)
{
    // An emptied scratch copy is not recognised here: after ClearZwischenspeicher this would blank
    // the grade and level texts of the rows.
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Stand() = FFaecher[i].ZS;
    if (!NurNoten) {
        FPrognose = FPrognoseZS;
        FPrognoseErgebnis = FPrognoseErgebnisZS;
    }
}

void tPrognoseBerechnung::ClearZwischenspeicher()
{
    // The grade value stays: the scratch copy counts as empty by its texts.
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        FFaecher[i].ZS.Note.clear();
        FFaecher[i].ZS.Niveau.clear();
    }
}

void tPrognoseBerechnung::SaveFaecherToBakUp()
{
    // Takes the complete rows, including their Org, Init and ZS copies, so loading the backup also
    // resets those snapshots.
    FFaecherBak = FFaecher;
}

void tPrognoseBerechnung::LoadFaecherFromBackup()
{
    FFaecher = FFaecherBak;
    // The restored rows may carry other codes or subjects, from which the rule-code lookup is
    // built, so it must be formed anew.
    FRegelZeilenGueltig = false;
}

void tPrognoseBerechnung::SavePrognoseToBakUp()
{
    SaveFaecherToBakUp();
    FPrognoseBak = FPrognose;
    FPrognoseErgebnisBak = FPrognoseErgebnis;
}

void tPrognoseBerechnung::LoadPrognoseFromBackUp()
{
    LoadFaecherFromBackup();
    FPrognose = FPrognoseBak;
    FPrognoseErgebnis = FPrognoseErgebnisBak;
}
