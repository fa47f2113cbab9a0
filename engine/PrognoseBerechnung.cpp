#include "engine/PrognoseBerechnung.h"

#include "engine/FachListe.h"
#include "engine/Note.h"

tPrognoseBerechnung::tPrognoseBerechnung() : FFaecher(StandardFaecher()), FFaecherBak(FFaecher)
{
    ClearFGNoten();
    SetZusaetzlicheFS(QString());
}

tPFach tPrognoseBerechnung::GetFach(int Index) const
{
    Q_ASSERT(Index >= 1 && Index <= FAnzahlFaecher);
    if (Index < 1 || Index > FAnzahlFaecher)
        return {};
    return FFaecher[Index];
}

void tPrognoseBerechnung::SetFach(int Index, const tPFach& Fach)
{
    Q_ASSERT(Index >= 1 && Index <= FAnzahlFaecher);
    if (Index < 1 || Index > FAnzahlFaecher)
        return;
    tPFach& Zeile = FFaecher[Index];
    Zeile = Fach;
    FRegelZeilenGueltig = false;
    // A row filled anew is as entered; an earlier Init snapshot no longer is.
    FInitIstEingabe = false;
    // Support courses (FFU, FUF, ...) are no levels in the sense of the rules.
    if (!Zeile.Niveau.isEmpty() && Zeile.Niveau.at(0) != u'E' && Zeile.Niveau.at(0) != u'G')
        Zeile.Niveau.clear();
}

void tPrognoseBerechnung::SetZInfo(int FI, const QString& aZInfo)
{
    if (FI >= 1 && FI <= MaxFaecher)
        FFaecher[FI].ZInfo = aZInfo;
}

int tPrognoseBerechnung::GetFachIndexByZeile(int Z) const
{
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        if (FFaecher[i].Zeile == Z)
            return i;
    return -1;
}

QString tPrognoseBerechnung::GetFachGruppeByFK(const QString& FK) const
{
    const int FI = GetFachIndexByFK(FK, true);
    return FI > 0 ? FFaecher[FI].Gruppe : QString();
}

int tPrognoseBerechnung::GetFachFGNote(const QString& FK) const
{
    const int FI = GetFachIndexByFK(FK, true);
    // -1 stands both for a missing row and for a row without a grade.
    return FI > 0 ? FFaecher[FI].FGNote : -1;
}

QString tPrognoseBerechnung::GetFachNiveau(const QString& FK) const
{
    const int FI = GetFachIndexByFK(FK, true);
    return FI > 0 ? FFaecher[FI].Niveau : QString();
}

bool tPrognoseBerechnung::HatFachFGNote(const QString& FK) const
{
    const int FI = GetFachIndexByFK(FK, true);
    return FI > 0 && FFaecher[FI].FGNote != -1;
}

QString tPrognoseBerechnung::GetFachNiveauAndFGNote(const QString& FK) const
{
    const int FI = GetFachIndexByFK(FK, true);
    if (FI < 1)
        return {};
    return FFaecher[FI].Niveau + u':' + QString::number(FFaecher[FI].FGNote);
}

void tPrognoseBerechnung::SetFachSpalten(const QString& Header)
{
    for (tPFach& F : FFaecher) {
        F.FachSpalte = -1;
        F.NotenSpalte = -1;
        F.NivSpalte = -1;
    }
    const QStringList Felder = Header.split(TrennzeichenErmitteln(Header));
    // Columns count from 1, and -1 means absent: "D-Niv;D-Note;WPU-Fach" gives D the NivSpalte 1
    // and NotenSpalte 2, and WPU the FachSpalte 3. If two columns of one kind lead to the same
    // row, the later one stays.
    for (int i = 1; i <= Felder.size(); ++i) {
        const QString& Feld = Felder.at(i - 1);
        // The grade column names the row itself; level and subject columns may
        // name a replaced subject.
        if (const qsizetype Pos = Feld.indexOf(u"-Note"); Pos >= 0) {
            if (const int FI = GetFachIndexByFK(Feld.left(Pos), false); FI > 0)
                FFaecher[FI].NotenSpalte = i;
        } else if (const qsizetype Pos = Feld.indexOf(u"-Niv"); Pos >= 0) {
            if (const int FI = GetFachIndexByFK(Feld.left(Pos), true); FI > 0)
                FFaecher[FI].NivSpalte = i;
        } else if (const qsizetype Pos = Feld.indexOf(u"-Fach"); Pos >= 0) {
            if (const int FI = GetFachIndexByFK(Feld.left(Pos), true); FI > 0)
                FFaecher[FI].FachSpalte = i;
        }
    }
}

void tPrognoseBerechnung::SetKLWIgnoFaecher()
{
    // Asked at the start of every calculation; the answer changes only with
    // the rows' codes, so it is kept with the rule codes.
    const tRegelZeilen& R = RegelZeilen();
    for (int i = 1; i <= MaxFaecher; ++i)
        FFaecher[i].KLWIgno = FPruefOrdID == 0 ? R.IgnoKLW05[i] : FPruefOrdID == 1 && R.IgnoKLW20[i];
}

void tPrognoseBerechnung::ClearFGNoten()
{
    FInitIstEingabe = false;
    // The scratch copy of the single analysis survives.
    for (tPFach& F : FFaecher) {
        F.Stand() = {};
        F.Org = {};
        F.Init = {};
    }
}

void tPrognoseBerechnung::ClearFaecherNotenNiveauPrognose()
{
    ClearFGNoten();
    // The forecast restarts at pOA, not pND; the ZS, Org and Bak forecasts are left alone.
    FPrognose = pOA;
    FPrognoseErgebnis.clear();
}

// With NB2N the levels return together with the grades; without it, levels changed by an earlier
// check stay changed.
void tPrognoseBerechnung::InitFGNoten(bool NB2N)
{
    // Every check starts here: both parts in one pass over the rows.
    if (NB2N)
        PopNotenUndNiveauFromInit();
    else
        PopNotenFromInit();
}
