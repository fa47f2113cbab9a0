#pragma once

#include "app/files/TextTabelle.h"
#include "app/settings/ProgModus.h"
#include "classview/LeistungsdatenZuordnung.h"

#include <QString>
#include <QStringList>

#include <functional>

class tKlassenTabelle;
struct tModulStartParameter;

// What the file commands need of the window that shows the class table.
// Every part is optional: an unbound part does nothing (the batch tool and the
// tests bind only what they look at).
struct tDateiBefehlAnbindung
{
    // "Speichern" while a host class is shown: the write-back to the host.
    // Without it a host class cannot be saved from here.
    std::function<bool()> HostSpeichern;
    // The same for the save question: every row with a change marker, marked
    // for a group command or not, without a further question.
    std::function<bool()> HostGeaenderteSpeichern;
    // After a table was loaded or saved: auto filter, single analysis, column
    // widths, window title follow their view settings.
    std::function<void()> AnsichtAktualisieren;
    // A file table has no learning period: its tool bar goes.
    std::function<void()> LernabschnittsleisteVerbergen;
    // Shows the result texts modally in the text editor (lines separated by "\n").
    std::function<void(const QString& Text)> ErgebnisseZeigen;
    // Progress of a command over many rows: Text at the start, Position 1..
    // Anzahl per row, Anzahl 0 at the end.
    std::function<void(const QString& Text, int Position, int Anzahl)> Fortschritt;
};

// Grade files, imports and exports of the class table: the commands of the
// main window that read or write files. All file choices go through the
// installed file chooser, all passwords through the password presenter and
// all messages through the message facility, so every path runs headless.
//
// A command that fails or is cancelled leaves the shown table, the open file
// and its password as they were: a file is read and matched completely before
// the table is touched.
class tDateiBefehle
{
public:
    tDateiBefehle(tKlassenTabelle& Tabelle, const tModulStartParameter& Start, tDateiBefehlAnbindung Anbindung = {});

    tDateiBefehlAnbindung Anbindung;

    // ---- Grade files --------------------------------------------------------------------------------
    // Writes the table to aFN, encrypted when aPW is not empty; on success the
    // file and password become the open ones (DateiFN, QZ4CryptPW).
    bool SaveToNotendatei(const QString& aFN, const QString& aPW);
    // Saves directly when FileName can be written, else through the save
    // dialog; the password decides the format.
    bool NotendateiSpeichern(QString& FileName, QString& Passwort);
    // Opens a grade file; an empty or missing name shows the open dialog.
    bool NotendateiOeffnen(const QString& FileName);
    // Imports a file into the table (empty name: the open dialog). Meldung
    // -2 reports an import, -1 a reading. The imported records replace the
    // shown ones; the callers ask the save question first.
    bool LeistungsdatenImportieren(int Meldung, const QString& FileName);

    // The save question before anything replaces a changed table: true when
    // the command may go on (No, or Yes and the save succeeded).
    bool AenderungenSpeichernAbfrage();

    // ---- Commands ---------------------------------------------------------------------------------------
    bool Action_PrognosedatenSave();
    bool Action_KlasseSaveAsQZ4L();
    bool Action_KlasseSaveAsQZ4C();
    bool Action_Analyse_Notendatei();
    bool Action_ImportLeistungsdaten();
    // One JSON document per marked student, or for the current one (then also
    // on the clipboard); true when every document was written.
    bool Action_JSONExport();
    bool Action_ExportPrognoseErgebnisse();

    // The result texts of the marked students as the text export shows them;
    // empty when none has a result.
    QString PrognoseErgebnisText();
    // The file a student's JSON document goes to.
    QString JSONDateiname(int Zeile) const;

private:
    // The parts of a file read before the table is touched.
    struct tGelesen
    {
        tTextTabelle Tabelle;
        QString Passwort; // the one that opened it; empty for plain text
    };

    bool LiesVerschluesselt(const QString& Pfad, const QString& Titel, tGelesen& Gelesen);
    // Matches Staging into Neu, set up from the default header as if nothing
    // were loaded, so that it keeps every column.
    tLeistungsdatenZuordnung Zuordnen(const tTextTabelle& Staging, tKlassenTabelle& Neu) const;
    // Every column of the file names a field of the class table.
    bool AlleSpaltenBekannt(const tTextTabelle& Staging) const;
    bool Uebernehmen(const tTextTabelle& Staging, int Meldung);
    void MarkenUndIDSpalten();
    void DateiTabelleAbschliessen();
    void MeldeFortschritt(const QString& Text, int Position, int Anzahl) const;

    tKlassenTabelle& FTabelle;
    const tModulStartParameter& FStart;
};

// The kind of a grade file's header against the default layout: 1 equal,
// -1 equal up to "Prognose/05;", -2 different. Kopf is the file's header
// row, Standard the default header.
int NotendateiKopfArt(const QStringList& Kopf, const QString& Standard);
