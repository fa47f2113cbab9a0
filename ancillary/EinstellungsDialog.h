#pragma once

#include "ancillary/Abteilungsraster.h"
#include "ancillary/Fachersetzungen.h"
#include "app/settings/ProgParameter.h"

#include <QStringList>

class tEinstellungsHost;
class tEinstellungsSpeicher;
class tPrognoseBerechnung;

// What the controls of the settings window hold, as a plain value: the
// parameter groups as the controls show them, the subject-replacement grid,
// the list of additional foreign languages and the department grid.
struct tEinstellungsEingaben
{
    tAllgProgParameter Allgemein;
    tFarbProgParameter FarbWerte;
    tAnalyseProgParameter Analyse;
    tKlassenAnalyseProgParameter KlassenAnalyse;
    tEinzelAnalyseProgParameter EinzelAnalyse;
    QList<tFachersetzungsZeile> FachErsetzungen;
    QStringList ZusaetzlicheFS; // one subject a line
    QList<tAbteilungsZeile> Abteilungen;

    bool operator==(const tEinstellungsEingaben&) const = default;
};

// Record -> controls, by group.
void AllgParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E);
void FarbParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E);
void AnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E);
void KlassenAnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E);
void EinzelAnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E);
void FachErsetzungenParameter2EditControls(const tProgParameter& P, const tPrognoseBerechnung& PB,
                                           tEinstellungsEingaben& E);

// Controls -> record, by group; the departments only with MitAbteilungen.
void AllgEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P);
void FarbEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P);
void AnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P);
void KlassenAnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P);
void EinzelAnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P);
void EditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P, bool MitAbteilungen);

// The controls differ from P in a setting that counts (the departments, the
// versions shown and the zoomed font sizes do not).
bool AllgParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);
bool FarbParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);
bool AnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);
bool KlassenAnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);
bool EinzelAnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);
bool ParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P);

// The list editor's lines as the setting stores them: each followed by ",".
QString ZusaetzlicheFSText(const QStringList& Zeilen);
QStringList ZusaetzlicheFSZeilen(const QString& ZusaetzlicheFS);

// The settings dialog without its window: the working copy, the style at
// opening, the host database's state, the questions on closing and on
// loading a profile.
class tEinstellungsDialog
{
public:
    tEinstellungsDialog(const tProgParameter& Parameter, const tPrognoseBerechnung& PB, tEinstellungsHost& Host,
                        bool VarnikDBOpen);

    // Fills the controls; opens the host database where it can be (not
    // offline) and reads its departments then.
    tEinstellungsEingaben Parameter2EditControls();
    const tProgParameter& Parameter() const { return FParameter; }
    bool AbteilungenSichtbar() const;
    // The foreign-language subjects of the host, for the label of the page.
    QString VarnikFremdsprachen() const;

    // A style chosen in the dialog: it is in force at once and in the working copy.
    void DesignGewaehlt(int Design);
    bool DesignGewechselt() const { return FDesignWechsel; }
    int DesignBeimOeffnen() const { return FDesignBak; }

    // Closing: true = save. Without OK a change that counts asks whether to save.
    bool Schliessen(bool OK, const tEinstellungsEingaben& E) const;
    // After the window: with Speichern the caller's settings take the
    // controls (the departments only when the user is still a host
    // administrator). Returns whether the style of the opening must be
    // applied again. The database is closed again when the dialog opened it.
    bool Abschliessen(bool Speichern, const tEinstellungsEingaben& E, tProgParameter& Ziel, bool& DesignWechsel,
                      bool& VarnikDBOpen);

    // "Profil s&peichern" and "Profil &laden" through the file chooser; false:
    // nothing written or loaded.
    bool ProfilSpeichern(const tEinstellungsEingaben& E, tEinstellungsSpeicher& Speicher, const QString& Ordner);
    bool ProfilLaden(const tEinstellungsEingaben& E, tEinstellungsSpeicher& Speicher, const QString& Ordner,
                     tEinstellungsEingaben& Neu);

private:
    tEinstellungsEingaben Felder() const;

    tProgParameter FParameter;
    tProgParameter FPPTemp;
    const tPrognoseBerechnung& PB;
    tEinstellungsHost& FHost;
    int FDesignBak = 0;
    bool FDesignWechsel = false;
    bool FVarnikDBOpenBak = false;
    bool FVarnikDBOpen = false;
    tAbteilungen FAbteilungen;
};

inline const QString ProfilFilter = QStringLiteral("QZ4 - Profildateien (*.qzp)");
