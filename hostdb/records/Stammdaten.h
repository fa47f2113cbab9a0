#pragma once

#include <QMap>
#include <QString>

// The host's master data as the readers keep them for the whole run; every
// lookup afterwards is served from these dictionaries.

struct tFach
{
    int ID = 0;
    QString FachKrz;
    QString StatistikKrz;
    QString Bezeichnung;
    QString Zeugnisbez;
    int Sortierung = 0;
    int SortierungS2 = 0;
    QString AufZeugnis;
    int Fachgruppe_ID = 0;
    bool IstS2Fach = false;
    bool IstFremdSprache = false;
    int Gewichtung = 0;    // not read
    int GewichtungFHR = 0; // not read
    bool Sichtbar = false;

    bool operator==(const tFach&) const = default;
};

struct tKlasse
{
    int ID = 0;
    QString Kuerzel;
    QString ASDKuerzel;
    QString Bezeichnung;
    QString FKlasse; // following class
    QString VKlasse; // previous class
    QString KlassenlehrerKrz;
    QString StvKlassenlehrerKrz;
    int Jahrgang_ID = 0;
    QString ASDJahrgang;
    bool Sichtbar = false;

    bool operator==(const tKlasse&) const = default;
};

struct tJahrgang
{
    int ID = 0;
    QString InternKrz;
    QString ASDJahrgang; // official two-character grade code, e.g. "08"
    QString ASDBezeichnung;
    QString SekStufe; // contains "SII" for upper secondary
    bool Sichtbar = false;

    bool operator==(const tJahrgang&) const = default;
};

struct tLehrer
{
    int ID = 0;
    QString Kuerzel; // also the teacher's host login name
    QString LIDKrz;
    QString Nachname;
    QString Vorname;
    QString Name;
    QString Anrede;
    QString Titel;
    int Sortierung = 0;
    QString Geburtsdatum;
    QString Geschlecht;
    QString Rechtsverhaeltnis;
    QString Beschaeftigungsart;
    QString Einsatzstatus;
    double PflichtstdSoll = 0;
    double UnterrichtsStd = 0;
    QString Strasse;
    QString PLZ;
    QString Ort;
    QString Tel;
    QString Handy;
    QString Email;
    QString Statistik;
    QString SchulFunktion;
    double MehrleistungStd = 0;
    double EntlastungStd = 0;
    double AnrechnungStd = 0;
    double RestStd = 0;
    QString Amtsbezeichnung;
    QString GU_ID;
    QString Faecher;
    QString PersonTyp;
    QString XNMPassword;
    QString ALTPassword;
    QString LKPassword;
    QString PGPPassphrase;
    QString SYMPassphrase;
    QString EMailDienstlich;
    QString LBVNummer;
    QString VSchluessel;
    QString PANr;
    bool Sichtbar = false;

    bool operator==(const tLehrer&) const = default;
};

struct tVarnikKurs
{
    int ID = 0;
    QString KurzBez;
    int Jahrgang_ID = 0;
    QString ASDJahrgang;
    int Fach_ID = 0;
    QString FachKrz;
    int WochenStd = 0;
    QString LehrerKrz;
    QString Zusatzkraft;
    QString Fortschreibungsart;
    double WochenstdKL = 0;
    QString Jahrgaenge; // grade codes joined with ","
    QString ASDJahrgaenge;
    QString Zeugnisbez;
    int Sortierung = 0;
    QString KursartAllg;
    double WochenstdZK = 0;
    int Kurs_ID = 0;
    int Jahr = 0;
    int Abschnitt = 0;

    bool operator==(const tVarnikKurs&) const = default;
};

struct tVarnikSchueler
{
    int ID = 0;
    QString sID;
    QString GU_ID;
    QString NachName;
    QString Vorname;
    QString NachVorName;
    int Geschlecht = 0;
    QString Geburtsdatum;
    QString Geburtsort;
    QString Klasse;
    int Status = 0;
    bool Geloescht = false;
    bool Gesperrt = false;
    bool FotoVorhanden = false;
    QString GSEmpfehlung;
    QString Aufnahmedatum;
    QString Abschlussdatum;
    int Jahrgang = 0;
    QString ASDJahrgang;
    QString Dokumentenverzeichnis;
    QString Strasse;
    QString PLZ;
    QString OrtAbk;
    QString Telefon;
    QString EMail;
    QString SchulEMail;
    QString StaatKrz;
    bool AOSF = false;
    bool ZieldifferentesLernen = false;
    QString DZ_Tan; // the DZ_ fields are not read
    bool DZ_Zustimmung = false;
    bool DZ_Ignorieren = false;
    QString DZ_signatureValueDigest;
    QString DZ_Revokation_Date;
    QString DZ_Revokation_Reason;

    bool operator==(const tVarnikSchueler&) const = default;
};

struct tAbteilung
{
    int ID = 0;
    QString Bezeichnung;
    QString AbteilungsLeitung;
    QString EMail;
    QString Klassen; // class abbreviations, each followed by ";"
    bool Sichtbar = false;

    bool operator==(const tAbteilung&) const = default;
};

// An option of the examination regulations.
struct tPO_Option
{
    QString OP_Schulformen;
    QString OP_Krz;
    QString OP_POKrz;
    QString OP_Art;
    QString OP_Name;
    QString OP_Jahrgaenge;
    QString OP_Bildungsgang;
    QString OP_BKAnl_Typ;

    bool operator==(const tPO_Option&) const = default;
};

// Keyed by the host's ID (the options by their row number from 0). Ordered
// maps, so that "the first match" of a lookup is the same on every run.
using tJahrgaenge = QMap<int, tJahrgang>;
using tKlassen = QMap<int, tKlasse>;
using tFaecher = QMap<int, tFach>;
using tKurse = QMap<int, tVarnikKurs>;
using tSchuelerListe = QMap<int, tVarnikSchueler>;
using tLehrerListe = QMap<int, tLehrer>;
using tAbteilungen = QMap<int, tAbteilung>;
using tPO_Optionen = QMap<int, tPO_Option>;
