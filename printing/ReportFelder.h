#pragma once

#include "app/settings/PrognoseDaten.h"
#include "printing/ReportDaten.h"
#include "printing/ReportHostDienste.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The salutation of one person: "Sehr geehrter Herr", "Sehr geehrte Frau",
// or the neutral "Sehr geehrte(r) Herr/Frau" for any other title.
QString BriefGruss(const QString& Anrede);

// The items of a parent address line (" — "-joined, as the host layer gives
// it): Anrede1, Titel1, Name1, Vorname1, Anrede2, Titel2, Name2, Vorname2,
// ErzStrasse, ErzPLZ and, where the host has it, ErzOrt.
QStringList ErzieherTeile(const QString& Adresszeile);
// "Sehr geehrte Frau Eva Muster, Sehr geehrter Herr …," (final comma when not empty).
QString FormaleAnrede(const QStringList& Teile);
// "Frau Eva Muster, Herr …".
QString BriefAnrede(const QStringList& Teile);

// The sentence of the forecast letter up to the qualification: grade 9 for a
// grade-9 student whose forecast is no or the first qualification (they
// leave or are examined in grade 9), otherwise 10.
QString ErzieherAnschreiben(int Geschlecht, const QString& Vorname, const QString& ASDJahrgang, int PrognoseID);
// The reply slip's sentence with the grade of the student's class.
QString ErzieherRueckantwort(int Geschlecht, const QString& Vorname, const QString& ASDJahrgang, const QDate& Heute);

// The long name of a forecast ("Erster Schulabschluss"); empty for none.
QString PrognoseLangtext(int PrognoseID);

// What a report run is given besides the students.
struct tReportAuftrag
{
    int Schuljahr = 0;
    int Abschnitt = 0;
    bool NurFaecherMitNoten = true;
    bool MitErziehern = false; // the template has a "SchuelerErzieher" section
};

// The school's record (also the top level's fields).
tReportDatensatz SchulDatensatz(const tVarnikdaten& Schule, int Schuljahr, int Abschnitt);
// One student with his subjects and, when asked for, his parents; Index is
// his 1-based position among the chosen students ("SchuelerID").
tReportDatensatz SchuelerDatensatz(const tPrognoseDaten& P, int Index, const tReportAuftrag& A,
                                   tReportHostDienste& Host);
// The subjects a report shows: all rows, or only those with a grade.
QList<const tPFach*> ReportFaecher(const tPrognoseDaten& P, bool NurMitNoten);

// The whole data tree for the students given (keys 1 … k in order); the
// school data and logo are read once per call.
tReportDaten BaueReportDaten(const QList<tPrognoseDaten>& Auswahl, int ErsterIndex, const tReportAuftrag& A,
                             tReportHostDienste& Host, const tVarnikdaten& Schule, const QByteArray& Logo);
