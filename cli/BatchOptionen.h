#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the batch tool was asked to do, read from its command line.
struct tBatchOptionen
{
    enum class tFormat { Tabelle, Json, Text, Notendatei };

    QString Datei;
    int PruefOrdID = -1; // 0 = KLW-SI 05, 1 = KLW-SI 20, -1 = by grade level and school year
    int Schuljahr = 0;   // first calendar year; 0 = the current school year
    int Halbjahr = 0;    // 1 or 2; 0 = not set
    QString Jahrgang;    // for rows without a "JG" cell
    bool Beratung = false;
    int Reihenfolge = 0; // 0 ascending, 1 descending
    bool LBNoten = false;
    tFormat Format = tFormat::Tabelle;
    QString PasswortDatei;
    QString Ausgabe; // empty: standard output
    bool Hilfe = false;
    bool Version = false; // --version: version and build date

    // The host database instead of a grade table.
    QString Datenbank;   // data-link file (".udl") or the database file itself
    QStringList Klassen; // in the order given
    bool AlleKlassen = false;
    int LASchuljahr = 0; // --lernabschnitt; 0: the host's current one
    int LAAbschnitt = 0;
    QString Benutzer;
    bool Zurueckschreiben = false;
    QString FachErsetzungen; // "EF1=S8;..." as in the settings
    int Worker = 0;          // 0: one per core

    // Central server: the school number, the user logs in through the host's
    // access library in the host's program folder (or --varnik-ordner).
    QString Zentral;
    QString VarnikOrdner;

    // Letters from a report template for the students of the run.
    QString Vorlage;
    QString PdfDatei;       // --pdf: one PDF of all letters
    bool Dokumente = false; // --dokumente: one PDF per student into the host's document folders
    bool Ueberschreiben = false;
    QString DokumentenZuordnung; // "S:\=/srv/dms"; empty: the program setting
    QString PruefeVorlage;       // --pruefe-vorlage: only check this template

    bool HostModus() const { return !Datenbank.isEmpty() || !Zentral.isEmpty(); }
};

// Outcome of reading the command line: the options, or the German message of
// a usage error.
struct tBatchAufruf
{
    std::optional<tBatchOptionen> Optionen;
    QString Fehler;
};

tBatchAufruf LiesBatchOptionen(const QStringList& Argumente);

// The text of "--hilfe".
QString BatchHilfeText();
