#pragma once

#include "app/start/ProgrammStopp.h"
#include "classview/StartAblauf.h"

#include <QFileInfo>
#include <QStringList>

// The main window as the start-up sees it: notes each call in Schritte (a
// grade file by its name); at the step named StoppBei the program stops
// inside it.
class tProtokollStartFenster : public tStartFenster
{
public:
    explicit tProtokollStartFenster(QStringList& Protokoll) : Schritte(Protokoll) {}
    void HostBefehleVerbergen() override { notiere("HostVerbergen"); }
    void BenutzereinstellungenAnwenden() override { notiere("Benutzereinstellungen"); }
    void EinzelanalyseOhneHauptfenster() override { notiere("Einzelanalyse"); }
    void HostKlasseLaden(const QString& Klasse) override { notiere("HostKlasse " + Klasse); }
    void NotendateiOeffnen(const QString& Pfad) override { notiere("Datei " + QFileInfo(Pfad).fileName()); }
    void StartAuswahl() override { notiere("StartAuswahl"); }
    void Zeigen() override { notiere("Zeigen"); }
    void Schliessen() override { notiere("Schliessen"); }

    QStringList& Schritte;
    QString StoppBei;

private:
    void notiere(const QString& Schritt)
    {
        Schritte << Schritt;
        if (Schritt == StoppBei)
            ProgrammStoppen(QString());
    }
};
