#pragma once

#include "app/messages/DateiAuswahl.h"
#include "app/settings/Formular.h"

#include <QString>

#include <functional>

// The text editor without its widgets: which file it shows, whether it may
// change it, the file dialogs, loading, saving and the question before
// closing. The window hands in its text and its modified flag.
class tTextEditorLogik
{
public:
    static inline const QString kUnbenannt = QStringLiteral("UNBENANNT");

    explicit tTextEditorLogik(bool DateiModus = true) : FDateiModus(DateiModus) {}

    QString Pfad = kUnbenannt; // the file shown; kUnbenannt for a new text
    bool NoEdit = false;       // read-only: no opening, saving, printing, cutting or pasting
    bool Gespeichert = false;  // saved at least once
    bool DateiModus() const { return FDateiModus; }

    // The window's title: the file name, "Text-Editor" for a new text.
    QString Titel() const;

    // Loads a file that exists: Pfad := Datei. False (with a message when the
    // file exists but cannot be read) otherwise; Text then stays as it was.
    bool LadeDatei(const QString& Datei, QString& Text);
    // "Öffnen...": the open dialog, then LadeDatei. False when cancelled.
    bool Oeffnen(QString& Text);

    // "Speichern": a new text goes through SpeichernAls. The file is written
    // as UTF-8 in one piece, so a failed save keeps the former file; the
    // failure is reported. True when the text is on disk.
    bool Speichern(const QString& Text);
    // "Speichern als ...": asks for a name, then saves there.
    bool SpeichernAls(const QString& Text);

    // Before the window closes: with unsaved changes asks "Änderungen
    // speichern in <Pfad>?" (Yes, No, Cancel). Yes saves (a failed or
    // cancelled save keeps the window), No discards. True: the window may close.
    bool DarfSchliessen(bool Geaendert, const QString& Text);

    // The dialogs' filters: "Textdateien" *.txt and "Alle Dateien" (every
    // name, also those without a dot).
    static QStringList DateiFilter();

    // The editor's geometry for the whole run (not stored): it opens where
    // it was closed last.
    static tFormular& Geometrie();

private:
    tDateiDialog dateiDialog() const;
    bool schreibe(const QString& Datei, const QString& Text);

    bool FDateiModus = true;
};
