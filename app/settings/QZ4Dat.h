#pragma once

#include "hostdb/records/Admindaten.h"
#include "hostdb/records/Benutzerdaten.h"
#include "app/settings/Formular.h"
#include "hostdb/records/KlasseLeistungsdaten.h"
#include "hostdb/records/SchuelerLeistungsdaten.h"
#include "hostdb/records/Stammdaten.h"
#include "app/settings/ProgParameter.h"
#include "app/settings/PrognoseDaten.h"
#include "app/settings/ProxyVD.h"
#include "hostdb/records/Varnikdaten.h"
#include "engine/PrognoseBerechnung.h"

#include <QString>
#include <QStringList>

// Report settings.
struct tReportParameter
{
    bool NurFaecherMitNoten = true; // print only subjects that have grades

    bool operator==(const tReportParameter&) const = default;
};

// What all windows share for the whole run. The master-data dictionaries are
// filled by the host database layer when it first opens a database.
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
    tJahrgaenge dicJahrgaenge;
    tKlassen dicKlassen;
    tFaecher dicFaecher;
    tKurse dicKurse;
    tSchuelerListe dicSchueler;
    tLehrerListe dicLehrer;
    tPO_Optionen dicPO_Optionen;
    tAbteilungen dicAbteilungen; // filled on demand by the settings window
    QStringList slNoten;         // grade table: "Krz — Bezeichnung — Zeugnisnotenbez — Punkte"
    QStringList slZuweisungen;
    QString sAlleFaecherS1Sort; // visible subject codes, each followed by "|", lower-secondary order
    QString sAlleFaecherS2Sort; // the same in upper-secondary order
    QString Reportdatei; // last report template
    tUserLernabschnitte dicUserLernabschnitte;
    QStringList slUserLernabschnitte;
    QStringList slUserLAKlassen;

    tPrognoseBerechnung PrognoseBerechnung;     // the one shared calculator, refilled for every student
    tKlasseLeistungsdaten KlasseLeistungsdaten; // the host class shown in the class table
    tSchuelerLeistungsdaten SchuelerLeistungsdaten; // the history of the student read last
    tPrognoseDatenListe dicPrognoseDaten;       // the marked students handed to form printing
    tReportParameter ReportParameter;
    tProgParameter Parameter;
    tProxyVD ProxyVD;
};

// The one instance of the program run.
tQZ4Dat& QZ4Dat();
