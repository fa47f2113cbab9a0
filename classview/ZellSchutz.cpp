/*
 * Decides which columns a bulk command may write, checks a value for its cell and writes it. A
 * caller finds the column, asks SpalteGeschuetzt(), passes the value through ZielwertPruefen(),
 * which may change it, and gives the result to ZielwertSchreiben(), which checks nothing itself.
 */
#include "classview/ZellSchutz.h"

#include "classview/KlassenTabelle.h"

namespace {

bool IstPrognoseOderReferenz(const QString& Kopf)
{
    return Kopf == u"Prognose/05" || Kopf == u"Prognose/20" || Kopf == u"Ref/05" || Kopf == u"Ref/20";
}

} // namespace

bool SpalteGeschuetzt(const tKlassenTabelle& Tabelle, int Spalte, bool FesteSpaltenErlaubt)
{
    // Column 0 and numbers outside the table count as protected, so the -1 of SpalteDesFeldes() is
    // refused here too.
    if (Spalte <= 0 || Spalte >= Tabelle.Spaltenzahl())
        return true;
    const QString Kopf = Tabelle.AnzeigeKopfDerSpalte(Spalte);
    if (Kopf == u"ID" || Kopf == u"Ä" || Kopf == u"Varnik" || Kopf == u"PE/05" || Kopf == u"PE/20")
        return true;
    // With 4 fixed columns, column 3 needs the option and a grade file, while column 4 is free.
    if (Spalte < Tabelle.FesteSpalten())
        return !(FesteSpaltenErlaubt && Tabelle.Modus() == amDatei);
    return false;
}

bool ZielwertPruefen(tKlassenTabelle& Tabelle, int R, int Spalte, QString& Wert, QString& Grund)
{
    const QString Roh = Tabelle.RohKopf(Spalte);
    if (Wert.trimmed() == u"-" && (Roh.contains(QLatin1String("-Note")) || Roh.contains(QLatin1String("-Niv")) ||
                                   Roh.contains(QLatin1String("-Fach")))) {
        Wert = QStringLiteral("-");
        return true;
    }
    // The check also notes what the edit would set afterwards; that is ours here.
    const bool ZA = Tabelle.GeaendertZA;
    const bool RU = Tabelle.GeaendertRU;
    tEingabeFehler Fehler;
    const bool Gueltig = Tabelle.CellValidate(R, Spalte, Wert, &Fehler);
    Tabelle.GeaendertZA = ZA;
    Tabelle.GeaendertRU = RU;
    Grund = Fehler.Text;
    return Gueltig;
}

void ZielwertSchreiben(tKlassenTabelle& Tabelle, int R, int Spalte, const QString& Wert)
{
    Tabelle.SetzeZelle(R, Spalte, Wert);
    Tabelle.SetzeVeraendert(true);
    if (IstPrognoseOderReferenz(Tabelle.AnzeigeKopfDerSpalte(Spalte)))
        Tabelle.VergleichsspaltenAktualisieren(R);
}

int SpalteDesFeldes(const tKlassenTabelle& Tabelle, const QString& Feld)
{
    if (Feld.isEmpty())
        return -1;
    // A raw header "A//B" is found as "A". With equal names the leftmost column wins.
    for (int C = 1; C < Tabelle.Spaltenzahl(); ++C)
        if (Tabelle.RohKopf(C).section(QStringLiteral("//"), 0, 0) == Feld)
            return C;
    return -1;
}
