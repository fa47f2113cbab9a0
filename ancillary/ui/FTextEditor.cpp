/*
 * Runs a modal plain-text window whose menu actions drive a QTextEdit, while file access, the
 * closing question and the title come from m_logik. Actions are created once in baueMenues and
 * found again by object name through Aktion, so the menus must exist before other methods ask for
 * one. New text passes through setPlainText and then nachDateiWechsel, which leaves it unmodified.
 * The document's modified flag is the shared state: it marks the title and is handed to
 * DarfSchliessen before a text is replaced or the window closes.
 */
#include "ancillary/ui/FTextEditor.h"

#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FormularFenster.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontDialog>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <tuple>

TFTextEditor::TFTextEditor(bool DateiModus, QWidget* Parent) : QDialog(Parent), m_logik(DateiModus)
{
    setObjectName(QStringLiteral("FTextEditor"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("Editor"));
    // Texts come in plain: pasting rich text would bring fonts no one chose.
    m_editor->setAcceptRichText(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* leiste = new QMenuBar(this);
    // Has to run before SetzeZeilenumbruch below, which looks up the "Zeilenumbruch" action and
    // uses the pointer without a null check.
    baueMenues(leiste);
    layout->setMenuBar(leiste);
    layout->addWidget(m_editor);
    // setPlainText keeps the same QTextDocument, so this one connection lasts for every text
    // loaded later. Replacing the document with setDocument would cut the title off from the flag.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, [this] { titelAktualisieren(); });
    SetzeZeilenumbruch(true);
    titelAktualisieren();
    FormularAnwenden(this, tTextEditorLogik::Geometrie());
    WendeFensterBilderAn(this);
}

// Defined here because the header only forward-declares QPrinter, and destroying the unique_ptr
// needs the complete type.
TFTextEditor::~TFTextEditor() = default;

// Registers the action under its name, which serves as both object name and key in m_aktionen. A
// second action with the same name would take over the map entry, and Aktion would no longer find
// the first. An empty key sequence simply leaves the action without a shortcut.
QAction* TFTextEditor::neueAktion(const QString& Name, const QString& Text, const QString& Bild,
                                  const QKeySequence& Taste)
{
    auto* aktion = new QAction(Text, this);
    aktion->setObjectName(Name);
    SetzeBildname(aktion, Bild);
    aktion->setShortcut(Taste);
    m_aktionen.insert(Name, aktion);
    return aktion;
}

void TFTextEditor::baueMenues(QMenuBar* Leiste)
{
    QMenu* datei = Leiste->addMenu(QStringLiteral("&Datei"));
    datei->addAction(neueAktion(QStringLiteral("Oeffnen"), QStringLiteral("Öffnen..."), QStringLiteral("document-open"),
                                QKeySequence::Open));
    datei->addAction(neueAktion(QStringLiteral("Speichern"), QStringLiteral("Speichern"),
                                QStringLiteral("document-save"), QKeySequence::Save));
    datei->addAction(neueAktion(QStringLiteral("SpeichernAls"), QStringLiteral("Speichern als ..."),
                                QStringLiteral("document-save-as")));
    datei->addSeparator();
    datei->addAction(neueAktion(QStringLiteral("Drucken"), QStringLiteral("Drucken"), QStringLiteral("document-print"),
                                QKeySequence::Print));
    datei->addAction(neueAktion(QStringLiteral("DruckerEinrichten"), QStringLiteral("Drucker einrichten ..."),
                                QStringLiteral("document-page-setup")));
    datei->addSeparator();
    datei->addAction(neueAktion(QStringLiteral("Beenden"), QStringLiteral("Beenden"), QStringLiteral("window-close")));

    QMenu* bearbeiten = Leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addAction(neueAktion(QStringLiteral("Ausschneiden"), QStringLiteral("Ausschneiden"),
                                     QStringLiteral("edit-cut"), QKeySequence::Cut));
    bearbeiten->addAction(neueAktion(QStringLiteral("Kopieren"), QStringLiteral("Kopieren"),
                                     QStringLiteral("edit-copy"), QKeySequence::Copy));
    bearbeiten->addAction(neueAktion(QStringLiteral("Einfuegen"), QStringLiteral("Einfügen"),
                                     QStringLiteral("edit-paste"), QKeySequence::Paste));
    bearbeiten->addAction(neueAktion(QStringLiteral("Loeschen"), QStringLiteral("Löschen"),
                                     QStringLiteral("edit-delete"), QKeySequence::Delete));
    bearbeiten->addSeparator();
    bearbeiten->addAction(neueAktion(QStringLiteral("AllesAuswaehlen"), QStringLiteral("Alles auswählen"),
                                     QStringLiteral("edit-select-all"), QKeySequence::SelectAll));

    QMenu* format = Leiste->addMenu(QStringLiteral("&Format"));
    auto* ausrichtung = new QActionGroup(this);
    // Checking one alignment unchecks the other two, so SetzeAusrichtung only needs to check the
    // one that applies.
    ausrichtung->setExclusive(true);
    const std::tuple<const char*, const char*, const char*> ausrichtungen[] = {
        {"Links", "Links", "format-justify-left"},
        {"Rechts", "Rechts", "format-justify-right"},
        {"Zentriert", "Zentriert", "format-justify-center"}};
    for (const auto& [name, text, bild] : ausrichtungen) {
        QAction* a = neueAktion(QLatin1String(name), QString::fromUtf8(text), QLatin1String(bild));
        a->setCheckable(true);
        ausrichtung->addAction(a);
        format->addAction(a);
    }
    Aktion(QStringLiteral("Links"))->setChecked(true);
    format->addSeparator();
    QAction* umbruch = neueAktion(QStringLiteral("Zeilenumbruch"), QStringLiteral("Zeilenumbruch"),
                                  QStringLiteral("qz4-zeilenumbruch"));
    umbruch->setCheckable(true);
    format->addAction(umbruch);
    format->addAction(
        neueAktion(QStringLiteral("Font"), QStringLiteral("Font ..."), QStringLiteral("preferences-desktop-font")));

    // The question about unsaved changes comes first, since setPlainText discards the current
    // content. The new text arrives in a local variable, so a failed or cancelled opening leaves
    // the editor as it was.
    connect(Aktion(QStringLiteral("Oeffnen")), &QAction::triggered, this, [this] {
        if (!m_logik.DarfSchliessen(m_editor->document()->isModified(), Text()))
            return;
        QString text;
        if (m_logik.Oeffnen(text)) {
            m_editor->setPlainText(text);
            nachDateiWechsel();
        }
    });
    connect(Aktion(QStringLiteral("Speichern")), &QAction::triggered, this, [this] {
        if (m_logik.Speichern(Text()))
            m_editor->document()->setModified(false);
    });
    // The title is set explicitly because saving an unmodified text under another name does not
    // change the flag, and modificationChanged would then stay silent.
    connect(Aktion(QStringLiteral("SpeichernAls")), &QAction::triggered, this, [this] {
        if (m_logik.SpeichernAls(Text())) {
            m_editor->document()->setModified(false);
            titelAktualisieren();
        }
    });
    connect(Aktion(QStringLiteral("Drucken")), &QAction::triggered, this, [this] { drucken(); });
    connect(Aktion(QStringLiteral("DruckerEinrichten")), &QAction::triggered, this, [this] { druckerEinrichten(); });
    connect(Aktion(QStringLiteral("Beenden")), &QAction::triggered, this, &QWidget::close);
    connect(Aktion(QStringLiteral("Ausschneiden")), &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(Aktion(QStringLiteral("Kopieren")), &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(Aktion(QStringLiteral("Einfuegen")), &QAction::triggered, m_editor, &QTextEdit::paste);
    // A text cursor edits the document directly and ignores the widget's read-only state, hence
    // the check. Without a selection nothing is removed.
    connect(Aktion(QStringLiteral("Loeschen")), &QAction::triggered, this, [this] {
        if (!m_editor->isReadOnly())
            m_editor->textCursor().removeSelectedText();
    });
    connect(Aktion(QStringLiteral("AllesAuswaehlen")), &QAction::triggered, m_editor, &QTextEdit::selectAll);
    // The alignments listen to triggered, which setChecked does not emit, so SetzeAusrichtung can
    // check its action without being called again.
    connect(Aktion(QStringLiteral("Links")), &QAction::triggered, this, [this] { SetzeAusrichtung(Qt::AlignLeft); });
    connect(Aktion(QStringLiteral("Rechts")), &QAction::triggered, this, [this] { SetzeAusrichtung(Qt::AlignRight); });
    connect(Aktion(QStringLiteral("Zentriert")), &QAction::triggered, this,
            [this] { SetzeAusrichtung(Qt::AlignHCenter); });
    // Uses toggled, so a change made by code through setChecked takes effect just like a click.
    connect(umbruch, &QAction::toggled, this, [this](bool An) { SetzeZeilenumbruch(An); });
    connect(Aktion(QStringLiteral("Font")), &QAction::triggered, this, [this] { fontWaehlen(); });
}

void TFTextEditor::titelAktualisieren()
{
    setWindowTitle(m_logik.Titel() + (m_editor->document()->isModified() ? QStringLiteral(" *") : QString()));
}

// Common last step after setPlainText for opened, loaded and handed-over texts. The title is
// refreshed by hand because the flag may already be false, in which case no signal comes although
// the title from m_logik may differ.
void TFTextEditor::nachDateiWechsel()
{
    m_editor->moveCursor(QTextCursor::Start);
    m_editor->document()->setModified(false);
    titelAktualisieren();
}

// On false the editor keeps its text, cursor and modified flag, because the content is only
// replaced after m_logik has delivered the file.
bool TFTextEditor::LadeDatei(const QString& Datei)
{
    QString text;
    if (!m_logik.LadeDatei(Datei, text))
        return false;
    m_editor->setPlainText(text);
    nachDateiWechsel();
    return true;
}

// Bypasses m_logik, so its path stays as it was; only the shown text, the cursor and the flag
// change.
void TFTextEditor::SetzeText(const QString& Text)
{
    m_editor->setPlainText(Text);
    nachDateiWechsel();
}

QString TFTextEditor::Text() const
{
    return m_editor->toPlainText();
}

// The mode is kept in three places that must agree: the flag in m_logik, which the print methods
// check, the widget's read-only state and the enabled state of the actions. Selecting all,
// alignment, wrapping, font and closing stay available. Each name listed must exist in m_aktionen,
// since the result of Aktion is used unchecked.
void TFTextEditor::SetzeNoEdit(bool NoEdit)
{
    m_logik.NoEdit = NoEdit;
    m_editor->setReadOnly(NoEdit);
    for (const char* name : {"Oeffnen", "Speichern", "SpeichernAls", "Drucken", "DruckerEinrichten", "Ausschneiden",
                             "Kopieren", "Einfuegen", "Loeschen"})
        Aktion(QLatin1String(name))->setEnabled(!NoEdit);
}

void TFTextEditor::SetzeZeilenumbruch(bool An)
{
    QAction* umbruch = Aktion(QStringLiteral("Zeilenumbruch"));
    // The comparison ends the recursion. With the action unchecked and An true, setChecked emits
    // toggled, the inner call finds both equal and sets the modes, and the outer call then sets
    // the same modes again.
    if (umbruch->isChecked() != An)
        umbruch->setChecked(An); // comes back here through toggled
    m_editor->setLineWrapMode(An ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editor->setHorizontalScrollBarPolicy(An ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TFTextEditor::SetzeAusrichtung(Qt::Alignment Ausrichtung)
{
    // The whole text, as a plain text editor aligns; the cursor stays where it was.
    const QTextCursor vorher = m_editor->textCursor();
    // Aligning counts as a change to the document, but a plain text does not store it. The earlier
    // flag is put back so that alignment alone neither triggers the closing question nor hides
    // real edits.
    const bool geaendert = m_editor->document()->isModified();
    m_editor->selectAll();
    m_editor->setAlignment(Ausrichtung);
    m_editor->setTextCursor(vorher);
    m_editor->document()->setModified(geaendert);
    // Right is tested first, then centred; any other value, such as Qt::AlignLeft or
    // Qt::AlignJustify, checks "Links".
    const char* name = Ausrichtung & Qt::AlignRight ? "Rechts" : Ausrichtung & Qt::AlignHCenter ? "Zentriert" : "Links";
    Aktion(QLatin1String(name))->setChecked(true);
}

// Created on first use and then kept for the life of the window, so choices made in the page setup
// still apply when printing.
QPrinter& TFTextEditor::drucker()
{
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drucker;
}

void TFTextEditor::drucken()
{
    if (m_logik.NoEdit)
        return;
    QPrintDialog dialog(&drucker(), this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    drucker().setDocName(m_logik.Pfad);
    m_editor->document()->setMetaInformation(QTextDocument::DocumentTitle, m_logik.Pfad);
    m_editor->print(&drucker());
}

void TFTextEditor::druckerEinrichten()
{
    if (m_logik.NoEdit)
        return;
    QPageSetupDialog dialog(&drucker(), this);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    dialog.exec();
}

// With a selection the font applies to the selected text, otherwise to what is typed next at the
// cursor. Merging leaves character properties other than the font untouched.
void TFTextEditor::fontWaehlen()
{
    bool ok = false;
    const QFont schrift = QFontDialog::getFont(&ok, m_editor->currentFont(), this, QStringLiteral("Schriftart"));
    if (!ok)
        return;
    QTextCharFormat format;
    format.setFont(schrift);
    m_editor->mergeCurrentCharFormat(format);
}

// Goes through close so that closeEvent can ask and store the geometry; QDialog::reject alone
// would skip both.
void TFTextEditor::reject()
{
    close();
}

void TFTextEditor::closeEvent(QCloseEvent* Ereignis)
{
    if (!m_logik.DarfSchliessen(m_editor->document()->isModified(), Text())) {
        titelAktualisieren();
        Ereignis->ignore();
        return;
    }
    FormularMerken(this, tTextEditorLogik::Geometrie());
    Ereignis->accept();
    // Ends exec with the result Rejected. The call is qualified because this class's own reject
    // would call close again from within the close event.
    QDialog::reject();
}

// The settings are moved into the lambda, which returns a copy on each call, so later changes at
// the caller do not reach this window.
void TFTextEditor::SetzeHilfe(tHilfeEinstellungen Hilfe)
{
    HilfeMitF1(*this, kHilfeThema, [Hilfe = std::move(Hilfe)] { return Hilfe; });
}
