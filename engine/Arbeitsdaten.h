#pragma once

#include <QHash>
#include <QString>

// A learning period: school year (first calendar year) and period number.
struct tLernabschnitt
{
    int Schuljahr = -1;
    int Abschnitt = -1;
};

// The program's current working data that some texts and the version lookup
// of a class need: school master data, the class catalogue and the learning
// periods. The host-database layer supplies the real data; tArbeitsdatenSpeicher
// below holds them in memory (offline use, tests).
class tArbeitsdaten
{
public:
    virtual ~tArbeitsdaten() = default;

    // Form code of the school ("GE", "GM", "SK", "R", ...).
    virtual QString Schulform() const = 0;
    // The learning period the program works in, and the one the user chose.
    virtual tLernabschnitt AktuellerLernabschnitt() const = 0;
    virtual tLernabschnitt GewaehlterLernabschnitt() const = 0;
    // The school's name for period number Abschnitt ("1. Halbjahr", ...).
    virtual QString AbschnittBezeichnung(int Abschnitt) const = 0;
    // Grade level of a class as stored in the catalogue ("08", "10"); empty if unknown.
    virtual QString JahrgangDerKlasse(const QString& Klasse) const = 0;
};

class tArbeitsdatenSpeicher : public tArbeitsdaten
{
public:
    QString Schulform() const override { return FSchulform; }
    tLernabschnitt AktuellerLernabschnitt() const override { return FAktuell; }
    tLernabschnitt GewaehlterLernabschnitt() const override { return FGewaehlt; }
    QString AbschnittBezeichnung(int Abschnitt) const override { return FAbschnittNamen.value(Abschnitt); }
    QString JahrgangDerKlasse(const QString& Klasse) const override { return FKlassen.value(Klasse); }

    void SetSchulform(const QString& Schulform) { FSchulform = Schulform; }
    void SetAktuellerLernabschnitt(tLernabschnitt Abschnitt) { FAktuell = Abschnitt; }
    void SetGewaehlterLernabschnitt(tLernabschnitt Abschnitt) { FGewaehlt = Abschnitt; }
    void SetAbschnittBezeichnung(int Abschnitt, const QString& Name) { FAbschnittNamen.insert(Abschnitt, Name); }
    void SetKlasse(const QString& Klasse, const QString& Jahrgang) { FKlassen.insert(Klasse, Jahrgang); }

private:
    QString FSchulform;
    tLernabschnitt FAktuell;
    tLernabschnitt FGewaehlt;
    QHash<int, QString> FAbschnittNamen;
    QHash<QString, QString> FKlassen;
};

// The school's form is "GE", "GM" or "SK".
bool IsSchulformGEGMSK(const tArbeitsdaten& Daten);

// "2023/24-1" for the current learning period; "n.d." unless its school year
// lies in 1900..2100 and its period in 1..4.
QString LernabschnittKurzText(const tArbeitsdaten& Daten);

// "Schuljahr: 2023/24, Abschnitt: <name of the period>" for the current
// learning period, resp. for the one the user chose; same guard as above.
QString LernabschnittText(const tArbeitsdaten& Daten);
QString GewaehlterLernabschnittText(const tArbeitsdaten& Daten);

// Version in force for a class of the catalogue in a school year; -1 for an
// empty class name. A grade level that is not a number counts as -1.
int PruefOrdIDFuerKlasse(const tArbeitsdaten& Daten, const QString& Klasse, int Schuljahr);
