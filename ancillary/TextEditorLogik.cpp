/*
 * Keeps the editor's file state and decides which file a text is read from or written to. Opening
 * passes the dialog's choice to LadeDatei, and both save commands end in schreibe. Pfad ties them
 * together: it moves only after a read or write has succeeded, and as long as it is kUnbenannt a
 * save has to ask for a name first.
 */
#include "ancillary/TextEditorLogik.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/TextDatei.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "classview/DateiMeldung.h"

#include <QFile>
#include <QFileInfo>

QString tTextEditorLogik::Titel() const
{
    return Pfad == kUnbenannt ? QStringLiteral("Text-Editor") : Pfad;
}

QStringList tTextEditorLogik::DateiFilter()
{
    return {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)")};
}

tFormular& tTextEditorLogik::Geometrie()
{
    // The lambda runs once, at the first call; later calls hand out the same object, so what a
    // caller changes in it lasts.
    static tFormular formular = [] {
        tFormular f;
        f.L = 0;
        f.T = 0;
        f.W = 640;
        f.H = 480;
        return f;
    }();
    return formular;
}

tDateiDialog tTextEditorLogik::dateiDialog() const
{
    tDateiDialog dialog;
    // The placeholder is no file name, so the dialog gets an empty path for a new text.
    dialog.Pfad = Pfad == kUnbenannt ? QString() : Pfad;
    dialog.Filter = DateiFilter();
    dialog.StandardEndung = QStringLiteral("txt");
    return dialog;
}

bool tTextEditorLogik::LadeDatei(const QString& Datei, QString& Text)
{
    if (Datei.isEmpty() || !QFileInfo(Datei).isFile())
        return false;
    QStringList zeilen;
    const tDateiErgebnis gelesen = LiesTextDatei(Datei, zeilen);
    if (!ErfolgOderMeldung(gelesen, QStringLiteral("Text-Editor")))
        return false;
    Text = zeilen.join(u'\n');
    // Set last: after a failed load the next Speichern still goes to the former file.
    Pfad = Datei;
    return true;
}

bool tTextEditorLogik::Oeffnen(QString& Text)
{
    if (NoEdit)
        return false;
    const QString datei = DateiAuswahl()->Oeffnen(dateiDialog());
    return !datei.isEmpty() && LadeDatei(datei, Text);
}

bool tTextEditorLogik::schreibe(const QString& Datei, const QString& Text)
{
    const tDateiErgebnis ergebnis = SchreibeAtomar(Datei, Text.toUtf8());
    if (!ergebnis) {
        ZeigeMeldung(QStringLiteral("Text-Editor"), QStringLiteral("Die Datei konnte nicht gespeichert werden."),
                     MeldungsDaten(Datei) + QStringLiteral("\r\r") + MeldungsDaten(ergebnis.Grund), miFehler,
                     MeldungsButton::OK);
        return false;
    }
    // Reached only after a successful write, so a failed SpeichernAls does not turn the editor to
    // the new name.
    Pfad = Datei;
    Gespeichert = true;
    return true;
}

bool tTextEditorLogik::Speichern(const QString& Text)
{
    if (NoEdit)
        return false;
    if (Pfad == kUnbenannt)
        return SpeichernAls(Text);
    return schreibe(Pfad, Text);
}

bool tTextEditorLogik::SpeichernAls(const QString& Text)
{
    if (NoEdit)
        return false;
    const QString datei = DateiAuswahl()->Speichern(dateiDialog());
    return !datei.isEmpty() && schreibe(datei, Text);
}

bool tTextEditorLogik::DarfSchliessen(bool Geaendert, const QString& Text)
{
    if (!Geaendert || NoEdit)
        return true;
    const int antwort =
        ZeigeKurzMeldung(QStringLiteral("Änderungen speichern in %1?").arg(MeldungsDaten(Pfad)), miFrage,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
    // For a new text this runs through Speichern into SpeichernAls; cancelling that dialog returns
    // false here too.
    if (antwort == MeldungsErgebnis::Ja)
        return Speichern(Text);
    // Abbrechen, like any answer other than Nein, keeps the window open.
    return antwort == MeldungsErgebnis::Nein;
}
