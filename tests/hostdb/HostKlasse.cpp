#include "HostKlasse.h"

#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/KlassenLauf.h"

tHostSitzung::tHostSitzung(const tDemoHostKopie& Kopie, const tHostRechte& Rechte) : Befehle(Tabelle, DM, Rechte, PB)
{
    Kopie.Konfiguriere(*Dat);
    Dat->Parameter.Steuerung.AnalyseModus = amND;
}

bool tHostSitzung::Lade(const QString& Klasse)
{
    if (!DM.IstVarnikDBOffen()) {
        if (!DM.OpenDBVarnik(*Dat, false))
            return false;
        if (Dat->Schuljahr < 0) {
            Dat->Schuljahr = Dat->VarnikDaten.Schuljahr;
            Dat->Abschnitt = Dat->VarnikDaten.Abschnitt;
        }
    }
    UebergibFachregeln(Dat->Parameter, PB);
    Dat->Parameter.Steuerung.VarnikKlasse = Klasse;
    return Befehle.VarnikKlasseLaden(false);
}

void tHostSitzung::BerechneUndMarkiere()
{
    QList<int> Zeilen;
    for (int R = 1; R < Tabelle.Zeilenzahl(); ++R) {
        Zeilen << R;
        Tabelle.SetzeMarke(R, tMarke::An);
    }
    tKlassenLauf Lauf(Tabelle);
    Lauf.BerechneZeilen(Zeilen);
}

int tHostSitzung::Zeile(const QString& Name) const
{
    for (int R = 1; R < Tabelle.Zeilenzahl(); ++R)
        if (Tabelle.GetCellByHeader(R, QStringLiteral("Name"), true) + QStringLiteral(", ") +
                Tabelle.GetCellByHeader(R, QStringLiteral("Vorname"), true) ==
            Name)
            return R;
    return -1;
}
