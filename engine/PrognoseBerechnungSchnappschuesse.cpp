#include "engine/PrognoseBerechnung.h"

// The snapshot copies work on the rows in use, 1..AnzahlFaecher.

void tPrognoseBerechnung::PushNotenToOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        FFaecher[i].NoteOrg = FFaecher[i].Note;
        FFaecher[i].FGNoteOrg = FFaecher[i].FGNote;
    }
}

void tPrognoseBerechnung::PushNiveauToOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].NiveauOrg = FFaecher[i].Niveau;
}

void tPrognoseBerechnung::PushToOrg()
{
    PushNotenToOrg();
    PushNiveauToOrg();
    FPrognoseErgebnisOrg = FPrognoseErgebnis;
    FPrognoseOrg = FPrognose;
}

void tPrognoseBerechnung::PopNotenFromOrg()
{
    // Back to the loaded grades: a scratch copy of the single analysis is void then.
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        F.Note = F.NoteOrg;
        F.FGNote = F.FGNoteOrg;
        F.NoteZS.clear();
        F.FGNoteZS = -1;
    }
}

void tPrognoseBerechnung::PopNiveauFromOrg()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Niveau = FFaecher[i].NiveauOrg;
}

void tPrognoseBerechnung::PopFromOrg()
{
    PopNotenFromOrg();
    PopNiveauFromOrg();
    FPrognoseErgebnis = FPrognoseErgebnisOrg;
    FPrognose = FPrognoseOrg;
}

void tPrognoseBerechnung::PushNotenToInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        FFaecher[i].NoteInit = FFaecher[i].Note;
        FFaecher[i].FGNoteInit = FFaecher[i].FGNote;
    }
}

void tPrognoseBerechnung::PopNotenFromInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        FFaecher[i].Note = FFaecher[i].NoteInit;
        FFaecher[i].FGNote = FFaecher[i].FGNoteInit;
    }
}

void tPrognoseBerechnung::PushNiveauToInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].NiveauInit = FFaecher[i].Niveau;
}

void tPrognoseBerechnung::PopNiveauFromInit()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        FFaecher[i].Niveau = FFaecher[i].NiveauInit;
}

void tPrognoseBerechnung::PushNotenUndNiveauToInit()
{
    PushNotenToInit();
    PushNiveauToInit();
}

void tPrognoseBerechnung::PopNotenUndNiveauFromInit()
{
    PopNotenFromInit();
    PopNiveauFromInit();
}

void tPrognoseBerechnung::PushPrognoseToZwischenspeicher(bool NurNoten)
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        F.NoteZS = F.Note;
        F.FGNoteZS = F.FGNote;
        F.NiveauZS = F.Niveau;
    }
    if (!NurNoten) {
        FPrognoseZS = FPrognose;
        FPrognoseErgebnisZS = FPrognoseErgebnis;
    }
}

void tPrognoseBerechnung::PopPrognoseFromZwischenspeicher(bool NurNoten)
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        F.Note = F.NoteZS;
        F.FGNote = F.FGNoteZS;
        F.Niveau = F.NiveauZS;
    }
    if (!NurNoten) {
        FPrognose = FPrognoseZS;
        FPrognoseErgebnis = FPrognoseErgebnisZS;
    }
}

void tPrognoseBerechnung::ClearZwischenspeicher()
{
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        FFaecher[i].NoteZS.clear();
        FFaecher[i].NiveauZS.clear();
    }
}

void tPrognoseBerechnung::SaveFaecherToBakUp()
{
    FFaecherBak = FFaecher;
}

void tPrognoseBerechnung::LoadFaecherFromBackup()
{
    FFaecher = FFaecherBak;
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
