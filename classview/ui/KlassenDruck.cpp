#include "classview/ui/KlassenDruck.h"

#include "classview/KlassenTabelle.h"
#include "classview/ui/KlassenExportAnsicht.h"

namespace {

// The export view without the change marker: a printed overview is read on
// paper, where "X" for "changed since loading" means nothing.
class tKlassenDruckAnsicht : public tKlassenExportAnsicht
{
public:
    explicit tKlassenDruckAnsicht(const tKlassenTabelle& Tabelle)
        : tKlassenExportAnsicht(Tabelle, false), m_aenderung(Tabelle.CbH(QStringLiteral("Ä"), false))
    {
    }
    bool SpalteSichtbar(int Spalte) const override
    {
        return Spalte != m_aenderung && tKlassenExportAnsicht::SpalteSichtbar(Spalte);
    }

private:
    int m_aenderung;
};

// Forty columns of short values: a cell breaks only where its text does.
tGitterDruckAuftrag KlassenDruckAuftrag(const QString& Titel)
{
    return {.Titel = Titel, .Vorspann = {}, .Dokumentname = QStringLiteral("Klassenübersicht"), .OhneUmbruch = true};
}

} // namespace

QString KlassenuebersichtHtml(const tKlassenTabelle& Tabelle, const tGitterDruckEinstellungen& Einstellungen)
{
    return GitterDruckHtml(tKlassenDruckAnsicht(Tabelle), Einstellungen, KlassenDruckAuftrag(QString()));
}

void KlassenuebersichtDrucken(const tKlassenTabelle& Tabelle, const QString& Titel, QWidget* Eltern)
{
    if (Tabelle.KlasseIstLeer(true))
        return;
    GitterDrucken(tKlassenDruckAnsicht(Tabelle), KlassenDruckAuftrag(Titel), Eltern);
}
