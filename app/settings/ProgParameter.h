#pragma once

#include "app/settings/ProgModus.h"

#include <QString>

// The settings of the module. The member initialisers are the defaults: every
// key of a settings file that is missing reads as the value given here.
// Colours are 32-bit values with red in the low byte, green in the second and
// blue in the third.

// Run-time control data: never stored, reset at every start.
struct tProgSteuerParameter
{
    tProgModus AnalyseModus = amND;
    QString AnalyseHeader;    // ";"-separated column headers of the loaded class data
    QString VarnikKlasse;     // host class chosen
    int POIDVarnikKlasse = 0; // regulation id determined for that class
    QString ASDJahrgang;      // grade level of the loaded class
    QString DateiFN;          // path of the open grade file
    bool ReferenzModus = false;
    QString QZ4CryptPW; // password of the open encrypted grade file

    bool operator==(const tProgSteuerParameter&) const = default;
};

// Section "Allgemein".
struct tAllgProgParameter
{
    QString BildschirmFont = QStringLiteral("Segoe UI");
    QString ErgebnisFont = QStringLiteral("Courier New");
    int FontSizeBF = 12;
    int FontSizeEF = 12;
    int ErgebnisCodierung1 = 0; // result shown as 0 markup, 1 plain text
    int ErgebnisCodierung2 = 0; // result exported as 0 markup, 1 plain text
    int Design = 0;             // index into the list of visual styles
    bool GruppenProzesseBestaetigen = true;
    int HelpModus = 0; // 0 help file, 1 browser
    int Iconset = 0;   // 0 coloured, 1 office, 2 monochrome
    bool LoeschenBestaetigen = true;
    int MarkierungsbalkenFarbe = 11271930; // #fafeab
    int ZeilenwechselFarbe = 16448250;     // #fafafa
    bool ZeilenwechselModus = false;
    bool ZeigeSchuelerFoto = true;
    bool ZielDifferentesLernen = true;
    bool GPSpalteEinblenden = false;

    bool operator==(const tAllgProgParameter&) const = default;
};

// Section "Farbwerte".
struct tFarbProgParameter
{
    bool ColorMode = false;
    bool PEColorMode = true;
    int HFFarbe = 13499130; // #fafacd
    int NWFarbe = 16773055; // #bfefff
    int GLFarbe = 12713921; // #c1ffc1
    int ALFarbe = 12903679; // #ffe4c4
    int SFFarbe = 16769712; // #b0e2ff
    int EFFarbe = 16769482; // #cae1ff
    int ENFarbe = 12713921; // #c1ffc1
    int GNFarbe = 12903679; // #ffe4c4
    bool NivWieFG = true;
    int F1Farbe = 13499130;  // #fafacd
    int F2Farbe = 16769712;  // #b0e2ff
    int P05Farbe = 12910034; // #d2fdc4
    int P20Farbe = 12905213; // #fdeac4

    bool operator==(const tFarbProgParameter&) const = default;
};

// Section "Analyse".
struct tAnalyseProgParameter
{
    bool FullDokuMode = true;
    bool NPAutoCalcMode = true;
    bool NPFullDokuMode = false;
    bool LBNotenBerechnen = false;
    int PrognoseReihenfolge = 0; // 0 ESA > EESA > MSA > MSAQ, 1 the reverse
    int StartModus = 0;          // configured start mode (tProgModus values)
    bool Vorspannausgeben = true;

    bool operator==(const tAnalyseProgParameter&) const = default;
};

// Section "KlassenAnalyse".
struct tKlassenAnalyseProgParameter
{
    bool AutoFilterZeigen = false;
    bool EditMode = false;
    bool EinzelAnalyseImmerZeigen = false;
    bool LeerSpaltenAusblenden = false;
    bool PrognoseErgebnisZeigen = false;
    int PruefOrdID = 0;
    bool SuchFensterZeigen = false;
    bool VergleichsAnsicht = false;
    int EingabeReihenfolge = 0; // 0 left to right, 1 top to bottom
    int AktFontSizeEF = 12;     // run-time only: FontSizeEF + 2 x zoom position

    bool operator==(const tKlassenAnalyseProgParameter&) const = default;
};

// Section "EinzelAnalyse".
struct tEinzelAnalyseProgParameter
{
    int PruefOrdID = 0; // written, not read back
    bool LeerZeilenAusblenden = true;
    bool BeratungsModus = true;
    bool KommentarModus = false;
    bool NotenSchnellEingabe = true;
    int AktFontSizeEF = 12; // run-time only

    bool operator==(const tEinzelAnalyseProgParameter&) const = default;
};

struct tProgParameter
{
    tProgSteuerParameter Steuerung;
    tAllgProgParameter Allgemein;
    tFarbProgParameter FarbWerte;
    tAnalyseProgParameter Analyse;
    tKlassenAnalyseProgParameter KlassenAnalyse;
    tEinzelAnalyseProgParameter EinzelAnalyse;
    QString FachErsetzungen; // ";" + pairs module-subject "=" host-subject, each followed by ";"
    QString FSFachListe;     // not used
    QString ZusaetzlicheFS;  // additional foreign-language subjects, each followed by ","
    QString IgnoALs;         // department ids to ignore, each followed by ";"
    QString PMALs;           // id "=" login pairs of alternative department heads, each followed by ";"

    bool operator==(const tProgParameter&) const = default;
};

// Reset of the control data at every start.
inline void SetzeSteuerungZurueck(tProgParameter& Parameter)
{
    Parameter.Steuerung = {};
}
