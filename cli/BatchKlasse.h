#pragma once

#include "app/settings/QZ4Dat.h"
#include "classview/KlassenLauf.h"
#include "classview/KlassenTabelle.h"
#include "cli/BatchOptionen.h"
#include "cli/BatchWorker.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The table of one class of a batch run and the class run that computes it,
// set up from the options. Each has its own data record and calculator, so
// that several classes can be computed at once.
class tBatchKlasse
{
public:
    // Host: the rows come from a host class, whose learning period tells the
    // calculator school year and half-year; otherwise the options do.
    tBatchKlasse(const tBatchOptionen& Optionen, bool Host);

    tQZ4Dat& Dat() { return FDat; }
    tKlassenTabelle& Tabelle() { return FTabelle; }
    // The school year the output version is chosen for.
    void SetzeSchuljahr(int Schuljahr) { FSchuljahr = Schuljahr; }

    // Every row under both versions, as the comparison view shows them.
    void BerechneAlle();

    // The version of the json and text output for a row.
    int AusgabeVersion(int R) const;
    // Appends the forecast document of row R to Ausgabe, led by "schueler":
    // {"id", "name", "vorname", "klasse"} (id: the host's student id, or the
    // "ID" cell of a table; the class of a host run, null for a table).
    void SchreibeJsonDokument(int R, QByteArray& Ausgabe);
    // The plain documentation as lines; the header line "Datum" is left out,
    // so that two runs can be compared.
    QStringList Dokumentation(int R);
    // Every row as form printing receives it, under the version in force for the class.
    QList<tPrognoseDaten> PrognoseDaten();

private:
    QString Jahrgang(int R) const;
    QString SchuelerJSON(int R) const;
    void Ergaenze(int R, tPrognoseBerechnung& PB) const;

    const tBatchOptionen& FOptionen;
    bool FHost = false;
    tQZ4Dat FDat;
    tKlassenTabelle FTabelle;
    tKlassenLauf FLauf;
    int FSchuljahr = 0;
};

// The outputs of the batch tool, for one class or several in order.
QList<QStringList> BatchTabellenZeilen(tKlassenTabelle& T); // first row the headers
QByteArray BatchTabelle(const QList<QStringList>& Zeilen);
// The json and the text output are lists of one item per student, put
// together from the parts of classes or blocks of rows (tGeordneteAusgabe).
const tListenform& BatchJsonForm();
const tListenform& BatchTextForm();
QByteArray BatchJsonTeil(tBatchKlasse& K);
QByteArray BatchTextTeil(tBatchKlasse& K);
