/*
 * Serves report tests with school, student, grade and parent data from public members that each
 * test fills itself. The maps are keyed by student ID, the same number that TestPrognose stores in
 * VarnikSchuelerIDx, so a student, its grades and its forecast have to be set up with one ID.
 * Requests for school data and for parent addresses are counted, which lets a test check how often
 * they were looked up.
 */
#pragma once

#include "app/settings/PrognoseDaten.h"
#include "printing/ReportHostDienste.h"

#include <QMap>

// Host answers from memory, counting what report printing asks for.
class tZaehlenderReportHost : public tReportHostDienste
{
public:
    tVarnikdaten Schule() override
    {
        ++SchulAbfragen;
        return Schuldaten;
    }
    QByteArray SchulLogo() override { return Logo; }
    std::optional<tVarnikSchueler> Schueler(int SID) override
    {
        const auto s = SchuelerListe.constFind(SID);
        return s == SchuelerListe.constEnd() ? std::nullopt : std::optional<tVarnikSchueler>(*s);
    }
    bool LADaten(int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R) override
    {
        // Grades exist for one period only, year 2024 and section 2. A request for 2023/2 returns
        // false and leaves R untouched even if the map holds the student.
        if (!LA.contains(SID) || Schuljahr != 2024 || Abschnitt != 2)
            return false;
        R = LA.value(SID);
        return true;
    }
    QStringList ErzAdressen(int SID) override
    {
        // Counted before the lookup, so an unknown ID, which yields an empty list, counts too.
        ++ErzAbfragen;
        return Eltern.value(SID);
    }

    tVarnikdaten Schuldaten;
    QByteArray Logo;
    QMap<int, tVarnikSchueler> SchuelerListe;
    QMap<int, tVarnikLADaten> LA;
    QMap<int, QStringList> Eltern;
    int ErzAbfragen = 0;
    int SchulAbfragen = 0;
};

inline tVarnikSchueler TestSchueler(int ID, int Geschlecht, const QString& ASDJahrgang, const QString& Ordner = {})
{
    tVarnikSchueler s;
    s.ID = ID;
    s.Geschlecht = Geschlecht;
    s.ASDJahrgang = ASDJahrgang;
    s.Geburtsdatum = QStringLiteral("13.10.2009");
    s.GSEmpfehlung = QStringLiteral("R/G");
    s.Dokumentenverzeichnis = Ordner;
    return s;
}

inline tPrognoseDaten TestPrognose(const QString& Nachname, const QString& Vorname, int SID,
                                   const QString& Prognose = QStringLiteral("MSA"))
{
    tPrognoseDaten p;
    p.Nachname = Nachname;
    p.Vorname = Vorname;
    p.Klasse = QStringLiteral("10a");
    p.Prognose = Prognose;
    // Leading blanks and the trailing carriage return give the reports untrimmed text to deal
    // with.
    p.PrognoseErgebnis = QStringLiteral("  Ergebnis\r");
    p.VarnikSchuelerIDx = SID;
    return p;
}
