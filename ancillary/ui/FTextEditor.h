#pragma once

#include "ancillary/TextEditorLogik.h"
#include "app/messages/Hilfe.h"

#include <QDialog>
#include <QMap>

#include <memory>

class QAction;
class QMenuBar;
class QPrinter;
class QTextEdit;

// "Text-Editor": a plain text shown and edited, saved as UTF-8 and printed.
// A dialog so the result export can show it modally; its menus follow the
// desktop editors. Files, the closing question and the geometry are
// tTextEditorLogik's.
class TFTextEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TFTextEditor(bool DateiModus = true, QWidget* Parent = nullptr);
    ~TFTextEditor() override;

    tTextEditorLogik& Logik() { return m_logik; }
    QTextEdit* Editor() const { return m_editor; }
    // By its object name: "Oeffnen", "Speichern", "SpeichernAls", "Drucken",
    // "DruckerEinrichten", "Beenden", "Ausschneiden", "Kopieren", "Einfuegen",
    // "Loeschen", "AllesAuswaehlen", "Links", "Rechts", "Zentriert",
    // "Zeilenumbruch", "Font".
    QAction* Aktion(const QString& Name) const { return m_aktionen.value(Name); }

    // Loads the file when it exists: cursor to the start, not modified.
    bool LadeDatei(const QString& Datei);
    // A text of the program (the result export): shown unchanged, not modified.
    void SetzeText(const QString& Text);
    // F1 shows the editor's help page with these settings.
    static inline const QString kHilfeThema = QStringLiteral("Texteditor");
    void SetzeHilfe(tHilfeEinstellungen Hilfe);
    QString Text() const;
    // Read-only mode: no opening, saving, printing, cutting or pasting.
    void SetzeNoEdit(bool NoEdit);
    void SetzeZeilenumbruch(bool An);
    void SetzeAusrichtung(Qt::Alignment Ausrichtung);

    void reject() override; // Esc closes like "Beenden", with the question

protected:
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    QAction* neueAktion(const QString& Name, const QString& Text, const QString& Bild, const QKeySequence& Taste = {});
    void baueMenues(QMenuBar* Leiste);
    void titelAktualisieren();
    void nachDateiWechsel();
    void drucken();
    void druckerEinrichten();
    void fontWaehlen();
    QPrinter& drucker();

    tTextEditorLogik m_logik;
    QTextEdit* m_editor;
    QMap<QString, QAction*> m_aktionen;
    std::unique_ptr<QPrinter> m_drucker;
    bool m_geometrieGesetzt = false;
};
