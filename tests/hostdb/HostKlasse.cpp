/*
 * Runs a class session on a copied host database without a window: it takes the copy's settings,
 * loads one class through the host commands, then computes and marks its rows. The free functions
 * read stored values through the copy itself, past the session's data module, so table and
 * database can be compared. A class must be loaded before rows are computed or looked up.
 */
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
        // A negative year means no period is chosen yet; one set before the call is kept.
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
    // Row 0 is the header, so student rows start at 1.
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

QString GespeicherterWert(const tDemoHostKopie& Kopie, const QString& Spalte, const QString& Nachname,
                          const QString& Vorname)
{
    // Spalte goes in as a bare column name; "ID" gives the period row's id, which NotenZeile
    // builds on.
    return Kopie.Lies(QStringLiteral("SELECT la.") + Spalte +
                      QStringLiteral(" FROM SchuelerLernabschnittsdaten la JOIN Schueler s ON s.ID = la.Schueler_ID "
                                     "WHERE la.Jahr = 2024 AND la.Abschnitt = 2 AND la.Klasse = '10a' AND s.Name = '") +
                      Nachname + QStringLiteral("' AND s.Vorname = '") + Vorname + u'\'');
}

QString NotenZeile(const tDemoHostKopie& Kopie, const QString& Fach, const QString& Nachname, const QString& Vorname)
{
    return Kopie.Lies(QStringLiteral("SELECT ld.ID FROM SchuelerLeistungsdaten ld JOIN EigeneSchule_Faecher f ON f.ID "
                                     "= ld.Fach_ID WHERE f.FachKrz = '") +
                      Fach + QStringLiteral("' AND ld.Abschnitt_ID = ") +
                      GespeicherterWert(Kopie, QStringLiteral("ID"), Nachname, Vorname));
}

int NotenSpalte(const tKlassenTabelle& T, const QString& Fach)
{
    // With "-Note" in the prefix, "D" does not match a longer subject name that starts with D.
    for (int C = 1; C < T.Spaltenzahl(); ++C)
        if (T.RohKopf(C).startsWith(Fach + QStringLiteral("-Note")))
            return C;
    return -1;
}
