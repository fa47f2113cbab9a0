#include "classview/KlassenTabelle.h"

#include "engine/Prognose.h"

// Change markers and the columns derived from the forecasts.
//
// The marker column "Ä" holds "X" or nothing in a file table. A host table
// keeps one marker per regulation version, "X/" or "/X" or "X/X" or "/": the
// write-back of one version must not clear the other's.

namespace {

// The parts before and after the first "/"; a text without one has two empty parts.
void TeileVermerk(const QString& Zelle, QString& Teil05, QString& Teil20)
{
    const qsizetype Pos = Zelle.indexOf(u'/');
    if (Pos < 0) {
        Teil05.clear();
        Teil20.clear();
        return;
    }
    Teil05 = Zelle.left(Pos);
    Teil20 = Zelle.mid(Pos + 1);
}

} // namespace

void tKlassenTabelle::SetzeAenderungsvermerk(const QString& Text, int R, bool AlleZeilen)
{
    const int C = CbH(QStringLiteral("Ä"), false);
    if (C < 0)
        return;
    auto Setze = [&](int Zeile) {
        QString Neu;
        if (Modus() == amDatei) {
            Neu = Text;
        } else if (Modus() == amVarnik) {
            QString Teil05;
            QString Teil20;
            TeileVermerk(Zelle(Zeile, C), Teil05, Teil20);
            Neu = IstVersion20() ? Teil05 + u'/' + Text : Text + u'/' + Teil20;
        }
        SetzeZelle(Zeile, C, Neu);
    };
    if (AlleZeilen) {
        for (int Zeile = 1; Zeile < Zeilenzahl(); ++Zeile)
            Setze(Zeile);
    } else if (const int Z = this->Zeile(R); IstDatenzeile(Z)) {
        Setze(Z);
    }
    GeaendertZA = false;
}

bool tKlassenTabelle::HatAenderungsvermerk(int R) const
{
    const int C = CbH(QStringLiteral("Ä"), false);
    if (C < 0)
        return false;
    QString Vermerk = Zelle(Zeile(R), C);
    if (const qsizetype Pos = Vermerk.indexOf(u'/'); Pos >= 0)
        Vermerk = IstVersion20() ? Vermerk.mid(Pos + 1) : Vermerk.left(Pos);
    return Vermerk == u"X";
}

bool tKlassenTabelle::HatAenderungen() const
{
    for (int R = 1; R < Zeilenzahl(); ++R)
        if (HatAenderungsvermerk(R))
            return true;
    return false;
}

bool tKlassenTabelle::HatUngesicherteAenderungen() const
{
    if (FVeraendert)
        return true;
    const int C = CbH(QStringLiteral("Ä"), false);
    if (C < 0)
        return false;
    for (int R = 1; R < Zeilenzahl(); ++R)
        if (Zelle(R, C).contains(u'X'))
            return true;
    return false;
}

void tKlassenTabelle::VergleichsspaltenAktualisieren(int R)
{
    R = Zeile(R);
    // "PD" is the difference column of the version in force ("D" is German).
    const int SpalteP = CbH(QStringLiteral("P"), false);
    const int SpalteR = CbH(QStringLiteral("PR"), false);
    const int SpalteD = CbH(QStringLiteral("PD"), false);
    if (SpalteP >= 0 && SpalteR >= 0 && SpalteD >= 0) {
        const QString Ref = ZellWert(R, SpalteR).trimmed();
        const QString Prognose = ZellWert(R, SpalteP).trimmed();
        if (!Ref.isEmpty() && !Prognose.isEmpty())
            SetzeZelle(R, SpalteD, Ref != Prognose ? QStringLiteral("X") : QString());
    }

    const int Spalte05 = CbH(QStringLiteral("P05"), false);
    const int Spalte20 = CbH(QStringLiteral("P20"), false);
    const int SpalteGP = CbH(QStringLiteral("GP"), false);
    if (Spalte05 >= 0 && Spalte20 >= 0 && SpalteGP >= 0) {
        const QString P05 = ZellWert(R, Spalte05).trimmed();
        const QString P20 = ZellWert(R, Spalte20).trimmed();
        if (!P05.isEmpty() && !P20.isEmpty())
            SetzeZelle(R, SpalteGP, TextToPrognose(P05) > TextToPrognose(P20) ? QStringLiteral("X") : QString());
    }
    GeaendertRU = false;
}
