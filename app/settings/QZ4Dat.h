#pragma once

#include "app/settings/Admindaten.h"
#include "app/settings/Benutzerdaten.h"
#include "app/settings/Formular.h"
#include "app/settings/KlasseLeistungsdaten.h"
#include "app/settings/ProgParameter.h"
#include "app/settings/PrognoseDaten.h"
#include "app/settings/ProxyVD.h"
#include "app/settings/Varnikdaten.h"
#include "engine/PrognoseBerechnung.h"

#include <QString>
#include <QStringList>

// Report settings.
struct tReportParameter
{
    bool NurFaecherMitNoten = true; // print only subjects that have grades

    bool operator==(const tReportParameter&) const = default;
};

// What all windows share for the whole run. The master-data dictionaries and
// the loaded class data join this record with the parts of the program that
// fill them.
struct tQZ4Dat
{
    int Schuljahr = -1; // chosen learning period; -1 until chosen
    int Abschnitt = -1;
    tVarnikdaten VarnikDaten;

    tFormular Formularfenster;       // main window
    tFormular PrognoseFenster;       // single analysis
    tFormular LDUebersichtFenster;   // grade overview
    tFormular PDUebersichtFenster;   // forecast overview
    tFormular NSAFenster;            // bulk grade changes
    tFormular ReportExplorerfenster; // printing
    tFormular AuswahlFenster;        // selection dialog

    tAdmindaten AdminDaten;
    bool CheckVarnikUser = false; // a login accepted while the host database was closed, still to verify
    tBenutzerdaten BenutzerDaten;
    QStringList slNoten;
    QStringList slZuweisungen;
    QString sAlleFaecherS1Sort;
    QString sAlleFaecherS2Sort;
    QString Reportdatei; // last report template
    QStringList slUserLernabschnitte;
    QStringList slUserLAKlassen;

    tPrognoseBerechnung PrognoseBerechnung;     // the one shared calculator, refilled for every student
    tKlasseLeistungsdaten KlasseLeistungsdaten; // the host class shown in the class table
    tPrognoseDatenListe dicPrognoseDaten;       // the marked students handed to form printing
    tReportParameter ReportParameter;
    tProgParameter Parameter;
    tProxyVD ProxyVD;
};

// The one instance of the program run.
tQZ4Dat& QZ4Dat();
