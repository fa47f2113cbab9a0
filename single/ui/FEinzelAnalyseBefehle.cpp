/*
 * Turns a table of names, texts and keys into the window's actions and connects them to the
 * analysis, to printing and help, or to the window's own callbacks. BaueAktionen has to run before
 * BaueMenues, because the menus look up finished actions by name. The commands connected there
 * pass through Ausfuehren, which first closes an open grade editor so that they work on the typed
 * value. The check entries of the two settings menus go to Schalten instead, which writes one
 * switch and refreshes the parts of the display that depend on it.
 */
#include "single/ui/FEinzelAnalyse.h"

#include "app/messages/Hilfe.h"
#include "app/settings/QZ4Dat.h"
#include "app/ui/GitterDruck.h"
#include "classview/Drucktitel.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "classview/ui/ErgebnisBereich.h"
#include "engine/PruefOrdnung.h"
#include "engine/Uhr.h"
#include "export/GridExport.h"
#include "single/EinzelAnalyseBilder.h"
#include "single/ui/EinzelAnalyseGitter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMetaObject>
#include <QSlider>
#include <QTableView>
#include <QTextBlock>

namespace {

struct tAktionsText
{
    // Key in FAktionen, object name and picture key in one. The literals in BaueAktionen and
    // BaueMenues must match it exactly, as a misspelt name makes Aktion return null at run time
    // and the compiler says nothing.
    const char* Name;
    const char* Text;
    // May be empty; NeueAktion then uses the trimmed Text as the tooltip.
    const char* Hinweis;
    // Key in Qt's portable notation, so it does not depend on the user's language; empty means no
    // shortcut.
    const char* Taste;
};

// clang-format off
const tAktionsText Befehle[] = {
    {"Action_PrognoseBerechnen", "Prognose berechnen", "Prognose berechnen", "F5"},
    {"Action_Info_ESA", "ESA - Informationen zum Ersten Schulabschluss ", "", "Ctrl+1"},
    {"Action_Info_EESA", " EESA  - Informationen zum Erweiterten Ersten Schulabschluss", "", "Ctrl+E"},
    {"Action_Info_MSA", "MSA - Informationen zum Mittleren Schulabschluss (Fachoberschulreife)", "", "Ctrl+M"},
    {"Action_Info_MSAQ", "MSAQ - Informationen zum MSA mit der Berechtigung für die SII", "", "Ctrl+Q"},
    {"Action_Zuordnen_OA", "OA zuordnen", "", ""},
    {"Action_Zuordnen_ESA", "ESA zuordnen", "", ""},
    {"Action_Zuordnen_EESA", "EESA zuordnen", "", ""},
    {"Action_Zuordnen_MSA", "MSA zuordnen", "", ""},
    {"Action_Zuordnen_MSAQ", "MSAQ zuordnen", "", ""},
    {"Action_Zuordnen_MSAQ2", "MSAQ2 zuordnen", "Manuelle Auswahl einer Prognose / eines Abschlusses: MSAQ2 ( §43 (2): Mit der Berechtigung auch zum Besuch  der Qualifikationsphase einer gymnasialen Oberstufe.", ""},
    {"Action_PrognoseergebnisLoeschen", "Prognoseergebnis löschen", "", "Ctrl+Del"},
    {"Action_ZwischenstandSpeichern", "In den Zwischenspeicher kopieren", "", ""},
    {"Action_ZwischenstandLaden", "Aus Zwischenspeicher kopieren", "", "Ctrl+Alt+Z"},
    {"Action_AnfangsNotenbildZeigen", "Startnotenbild zeigen", "", "Ctrl+Alt+A"},
    {"Action_ShowBerechnungsergebnis", "Zeige aktuelles Berechnungsergebnis", "", "Ctrl+Alt+B"},
    {"Action_PrognosedatenZeigen", "Standardansicht", "", "Ctrl+A"},
    {"Action_KLWSIEAWechsel", "Wechsel der Prüfungsordnung", "Wechsel der Prüfungsordnung (KLW-SI 05 <-> KLW-SI 20)", "F12"},
    {"Action_Save", "Speichern", "Prognose speichern", "Ctrl+S"},
    {"Action_SaveAs", "Als neuen Datensatz speichern", "Einzelanalyse als neuen Datensatz in Notendatei eintragen", "Ctrl+Alt+S"},
    {"Action_Close", "Schließen", "", ""},
    {"Action_Next", "Nächster", "", "Ctrl+Alt+N"},
    {"Action_Prev", "Vorheriger", "", "Ctrl+Alt+V"},
    {"Action_EinzelAnalyseSpeichern", "Einzelanalyse in Datei speichern", "", "Ctrl+Alt+E"},
    {"Action_EinzelAnalyseEinlesen", "Einzelanalyse aus Datei lesen", "", ""},
    {"Action_Notenaenderungen2NPFaecher", "Notenänderungen > Nachprüfungen", "Notenänderungen als Nachprüfungsfächer dokumentieren", ""},
    {"Action_EinzelAnalyseDruck", "Drucken", "Druck der Einzelanalyse", "Ctrl+P"},
    {"Action_StandardExport", "Export", "", "Ctrl+X"},
    {"Action_JSONExport", "JSON-Export ", "Leistungsdaten / Prognosedaten im JSON-Format exportieren", "Ctrl+J"},
    {"Action_LDUebersicht", "Übersicht", "Leistungsdatenübersicht", "F7"},
    {"Action_Bedienungsanleitung", "Hilfe", "", "F1"},
    {"Action_Hilfe_ESA", "ESA -Erster Schulabschluss", "", "Ctrl+Alt+1"},
    {"Action_Hilfe_EESA", "EESA -Erweiterter Erster Schulabschluss", "", ""},
    {"Action_Hilfe_MSA", "MSA - Mittlerer Schulabschluss (Fachoberschulreife)", "", "Ctrl+Alt+M"},
    {"Action_Hilfe_MSAQ", "MSAQ - Mittlerer Schulabschluss mit der Berechtigung (Qualifikation) zum Besuch einer gymnasialen Oberstufe", "", "Ctrl+Alt+Q"},
    {"Action_EinzelAnsicht", "Einzelansicht konfigurieren", "", "F8"},
    {"Action_SteuerungConfig", "Steuerung konfigurieren", "", "F6"},
};
// clang-format on

} // namespace

// The window becomes the parent and so owns the action. FAktionen holds one action for a name: a
// second call with the same name would replace the entry while the first action, with its key,
// stayed on the window.
QAction* TfEinzelAnalyse::NeueAktion(const QString& Name, const QString& Text, const QString& Hinweis,
                                     const QString& Taste)
{
    auto* a = new QAction(Text, this);
    a->setObjectName(Name);
    SetzeBildname(a, EinzelAnalyseBild(Name));
    // Trimming removes blanks at both ends but not inside: " EESA  - Informationen" becomes "EESA
    // - Informationen".
    a->setToolTip(Hinweis.isEmpty() ? Text.trimmed() : Hinweis);
    if (!Taste.isEmpty())
        a->setShortcut(QKeySequence::fromString(Taste, QKeySequence::PortableText));
    a->setShortcutContext(Qt::WindowShortcut);
    a->setShortcutVisibleInContextMenu(true);
    // Qt reacts to a shortcut only when its action belongs to a widget, so this makes the key work
    // without any menu being open.
    addAction(a);
    FAktionen.insert(Name, a);
    return a;
}

// Common path of the commands connected in BaueAktionen. The editor is committed before the
// command runs; in the other order a calculation or save would still see the old cell value.
void TfEinzelAnalyse::Ausfuehren(const std::function<void()>& Befehl)
{
    // An open cell editor hands its text over first, as when leaving the cell.
    if (FGitter) {
        // indexWidget returns null when the current cell has no open editor, or when there is no
        // current cell; the command then runs at once.
        if (QWidget* editor = FGitter->indexWidget(FGitter->currentIndex())) {
            // commitData and closeEditor are protected slots of the view, so they are called by
            // name. Within one thread the call is direct, so both are done before Befehl starts.
            // Committing must come first, since closing gives up the editor and its text.
            QMetaObject::invokeMethod(FGitter, "commitData", Q_ARG(QWidget*, editor));
            // NoHint keeps the view from opening an editor in a neighbouring cell after this one.
            QMetaObject::invokeMethod(FGitter, "closeEditor", Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
    }
    Befehl();
}

// Creates the actions from the table first and then connects them by name. The lambdas read
// FErgebnis, FModell, FZoom and the menus when triggered, so those need not exist yet while this
// runs.
void TfEinzelAnalyse::BaueAktionen()
{
    for (const tAktionsText& b : Befehle)
        NeueAktion(QString::fromLatin1(b.Name), QString::fromUtf8(b.Text), QString::fromUtf8(b.Hinweis),
                   QString::fromLatin1(b.Taste));
    // Befehl is copied into the connection, because the argument is gone once verbinde returns.
    // With the window as context, Qt drops the connection when the window is destroyed.
    const auto verbinde = [this](const char* Name, std::function<void()> Befehl) {
        connect(Aktion(QString::fromLatin1(Name)), &QAction::triggered, this, [this, Befehl] { Ausfuehren(Befehl); });
    };
    // A refers to the member, not to a local object, so the lambdas that capture it stay valid
    // after this method has ended.
    tEinzelAnalyse& A = FAnalyse;
    verbinde("Action_PrognoseBerechnen", [&A] { A.Action_PrognoseBerechnen(); });
    // The four information commands differ in the qualification alone: Ctrl+1 ends in
    // RegelPruefung(pESA), Ctrl+M in RegelPruefung(pMSA).
    const std::pair<const char*, tPrognose> pruefungen[] = {
        {"Action_Info_ESA", pESA}, {"Action_Info_EESA", pEESA}, {"Action_Info_MSA", pMSA}, {"Action_Info_MSAQ", pMSAQ}};
    for (const auto& [name, q] : pruefungen)
        verbinde(name, [&A, q] { A.RegelPruefung(q); });
    const std::pair<const char*, tPrognose> zuordnungen[] = {
        {"Action_Zuordnen_OA", pOA},   {"Action_Zuordnen_ESA", pESA},   {"Action_Zuordnen_EESA", pEESA},
        {"Action_Zuordnen_MSA", pMSA}, {"Action_Zuordnen_MSAQ", pMSAQ}, {"Action_Zuordnen_MSAQ2", pMSAQ2}};
    for (const auto& [name, p] : zuordnungen)
        verbinde(name, [&A, p] { A.ManuellZuordnen(p); });
    verbinde("Action_PrognoseergebnisLoeschen", [&A] { A.Action_PrognoseergebnisLoeschen(); });
    verbinde("Action_ZwischenstandSpeichern", [&A] { A.Action_ZwischenstandSpeichern(); });
    verbinde("Action_ZwischenstandLaden", [&A] { A.Action_ZwischenstandLaden(); });
    verbinde("Action_AnfangsNotenbildZeigen", [&A] { A.Action_AnfangsNotenbildZeigen(); });
    verbinde("Action_ShowBerechnungsergebnis", [&A] { A.Action_ShowBerechnungsergebnis(); });
    // Shares its command with the action above, so Ctrl+A and Ctrl+Alt+B lead to the same call.
    verbinde("Action_PrognosedatenZeigen", [&A] { A.Action_ShowBerechnungsergebnis(); });
    verbinde("Action_KLWSIEAWechsel", [&A] { A.Action_KLWSIEAWechsel(true); });
    verbinde("Action_Save", [&A] { A.Action_Save(true); });
    verbinde("Action_SaveAs", [&A] { A.Action_SaveAs(); });
    verbinde("Action_Close", [this] { close(); });
    // Calling an empty std::function throws, so without a callback from the owner the key does
    // nothing.
    verbinde("Action_Next", [this] {
        if (Blaettern)
            Blaettern(1);
    });
    verbinde("Action_Prev", [this] {
        if (Blaettern)
            Blaettern(-1);
    });
    verbinde("Action_EinzelAnalyseSpeichern", [&A] { A.Action_EinzelAnalyseSpeichern(); });
    verbinde("Action_EinzelAnalyseEinlesen", [&A] { A.Action_EinzelAnalyseEinlesen(); });
    verbinde("Action_Notenaenderungen2NPFaecher", [&A] { A.Action_Notenaenderungen2NPFaecher(); });
    verbinde("Action_EinzelAnalyseDruck", [this] { Drucken(); });
    // The export table is built anew at each call and lives until ExportiereGrid returns.
    verbinde("Action_StandardExport", [this] {
        tEinzelAnalyseExport tabelle(*FModell, FAnalyse);
        ExportiereGrid(tabelle, u' ', QString());
    });
    verbinde("Action_JSONExport", [&A] { A.Action_JSONExport(); });
    verbinde("Action_LDUebersicht", [&A] { A.Leistungsdatenuebersicht(); });
    verbinde("Action_Bedienungsanleitung",
             [this] {
                 // The topic depends on where the text cursor stands: the paragraph's text and the
                 // offset in it give the line, and the line gives the topic. ZeileBeiPosition
                 // expects the offset within the block, not within the whole document.
                 const QTextCursor cursor = FErgebnis->textCursor();
                 Hilfe(tEinzelAnalyse::HilfethemaFuer(
                     tEinzelAnalyse::ZeileBeiPosition(cursor.block().text(), cursor.positionInBlock())));
             });
    // Fixed topics, independent of the cursor. The lambdas keep bare pointers, which is enough
    // because string literals live as long as the program.
    const std::pair<const char*, const char*> hilfen[] = {{"Action_Hilfe_ESA", "ESA"},
                                                          {"Action_Hilfe_EESA", "EESA"},
                                                          {"Action_Hilfe_MSA", "MSA"},
                                                          {"Action_Hilfe_MSAQ", "MSAQ"}};
    for (const auto& [name, thema] : hilfen)
        verbinde(name, [this, thema] { Hilfe(QString::fromLatin1(thema)); });
    // Opens at the mouse pointer even when F8 was pressed; exec returns once the menu has closed.
    verbinde("Action_EinzelAnsicht", [this] { FAnsichtMenue->exec(QCursor::pos()); });
    verbinde("Action_SteuerungConfig", [this] { FSteuerungMenue->exec(QCursor::pos()); });

    // The grid menu's own key for loading the scratch copy.
    auto* laden = new QAction(this);
    laden->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+Alt+L")));
    laden->setShortcutContext(Qt::WindowShortcut);
    addAction(laden);
    // Forwarding to the named action instead of calling the analysis keeps the way through
    // Ausfuehren.
    connect(laden, &QAction::triggered, Aktion(QStringLiteral("Action_ZwischenstandLaden")), &QAction::trigger);
    // Ctrl with the keypad's + and - moves the zoom a step, within its range.
    for (const auto& [taste, schritt] : {std::pair{Qt::Key_Plus, 1}, std::pair{Qt::Key_Minus, -1}}) {
        auto* zoom = new QAction(this);
        // The keypad modifier is part of the key, so this sequence stands for the keypad's plus
        // and minus, not those of the main block.
        zoom->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, taste)));
        zoom->setShortcutContext(Qt::WindowShortcut);
        addAction(zoom);
        // QSlider limits the value itself: at the maximum, a further step up leaves it unchanged.
        // This does not go through Ausfuehren, so an open editor is not committed first.
        connect(zoom, &QAction::triggered, this, [this, schritt] { FZoom->setValue(FZoom->value() + schritt); });
    }
}

// The member pointer says which switch is meant, so one method serves all the check entries.
// BeratungsModus, for example, is just stored, while KommentarModus and FarbModus also update the
// display.
void TfEinzelAnalyse::Schalten(bool tEASchalter::*Schalter, bool An)
{
    // Hiding empty rows is left wholly to the analysis; the early return keeps the general
    // assignment below from writing this switch as well.
    if (Schalter == &tEASchalter::LeerZeilenAusblenden) {
        FAnalyse.LeerzeilenUmschalten(An);
        return;
    }
    // Stored before the refreshes below, so that they run with the new state.
    FAnalyse.Schalter().*Schalter = An;
    if (Schalter == &tEASchalter::KommentarModus)
        KommentarZeigen();
    if (Schalter == &tEASchalter::FarbModus)
        Anzeigen();
}

// Requires the actions from BaueAktionen. The view and control menus serve twice, as submenus of
// the context menu and as popups on F8 and F6, so a check mark is the same in both places.
void TfEinzelAnalyse::BaueMenues()
{
    FAnsichtMenue = new QMenu(QStringLiteral("Ansicht"), this);
    FSteuerungMenue = new QMenu(QStringLiteral("Steuerung"), this);
    const struct
    {
        QMenu* Menue;
        const char* Text;
        const char* Taste;
        bool tEASchalter::*Schalter;
    } schalter[] = {
        {FAnsichtMenue, "Leerzeilen ausblenden", "Ctrl+L", &tEASchalter::LeerZeilenAusblenden},
        {FAnsichtMenue, "Beratungsmodus aktivieren", "Ctrl+B", &tEASchalter::BeratungsModus},
        {FAnsichtMenue, "Kommentarfunktion aktivieren", "Ctrl+K", &tEASchalter::KommentarModus},
        {FAnsichtMenue, "Farbmodus aktivieren", "Ctrl+F", &tEASchalter::FarbModus},
        {FAnsichtMenue, "Notenschnelleingabe", "Ctrl+N", &tEASchalter::NotenSchnellEingabe},
        {FSteuerungMenue, "Prognose ausführlich dokumentieren", "", &tEASchalter::FullDokuMode},
        {FSteuerungMenue, "Nachprüfung ausführlich dokumentieren", "", &tEASchalter::NPFullDokuMode},
        {FSteuerungMenue, "Nachprüfungsmöglichkeiten automatisch bestimmen", "", &tEASchalter::NPAutoCalcMode},
    };
    for (const auto& s : schalter) {
        QAction* a = s.Menue->addAction(QString::fromUtf8(s.Text));
        a->setCheckable(true);
        // Tests the first character: an empty literal starts with the terminating zero, and the
        // entry then gets no key.
        if (*s.Taste) {
            a->setShortcut(QKeySequence::fromString(QString::fromLatin1(s.Taste)));
            a->setShortcutContext(Qt::WindowShortcut);
            // Belonging to the window as well lets the key work while the menu is closed.
            addAction(a);
        }
        // Copied because the table is local and gone by the time the entry is used.
        const auto feld = s.Schalter;
        // toggled also fires when code changes the check mark, whereas triggered would report just
        // the user's choice. Setting a mark to the state it already has emits nothing.
        connect(a, &QAction::toggled, this, [this, feld](bool An) { Schalten(feld, An); });
        // Keeps entry and field together so that the mark can be set from the switch later; no
        // mark is set here.
        FSchalterAktionen.append({a, feld});
    }

    auto* zuordnen = new QMenu(QStringLiteral("Prognose / Abschluss manuell zuordnen"), this);
    zuordnen->setToolTip(QStringLiteral("Zuordnen einer Prognose / Abschlusses durch den Benutzer"));
    for (const char* name : {"Action_Zuordnen_OA", "Action_Zuordnen_ESA", "Action_Zuordnen_EESA", "Action_Zuordnen_MSA",
                             "Action_Zuordnen_MSAQ", "Action_Zuordnen_MSAQ2"})
        zuordnen->addAction(Aktion(QString::fromLatin1(name)));

    FKontextMenue = new QMenu(this);
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_PrognoseBerechnen")));
    FKontextMenue->addMenu(FSteuerungMenue);
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_KLWSIEAWechsel")));
    FKontextMenue->addMenu(FAnsichtMenue);
    FKontextMenue->addSeparator();
    for (const char* name : {"Action_Info_ESA", "Action_Info_EESA", "Action_Info_MSA", "Action_Info_MSAQ"})
        FKontextMenue->addAction(Aktion(QString::fromLatin1(name)));
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_Notenaenderungen2NPFaecher")));
    FKontextMenue->addSeparator();
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_ZwischenstandSpeichern")));
    // An entry of its own, because it shows Ctrl+Alt+L while the named action carries Ctrl+Alt+Z.
    // Both end in the same command.
    QAction* laden = FKontextMenue->addAction(QStringLiteral("Aus Zwischenspeicher kopieren"));
    // Here the picture is looked up by the entry's text, not by an action name, so changing the
    // text changes the lookup too.
    SetzeBildname(laden, EinzelAnalyseBild(laden->text()));
    laden->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+Alt+L")));
    laden->setShortcutVisibleInContextMenu(true);
    connect(laden, &QAction::triggered, Aktion(QStringLiteral("Action_ZwischenstandLaden")), &QAction::trigger);
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_AnfangsNotenbildZeigen")));
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_ShowBerechnungsergebnis")));
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_PrognoseergebnisLoeschen")));
    FKontextMenue->addSeparator();
    FKontextMenue->addMenu(zuordnen);
    FKontextMenue->addAction(Aktion(QStringLiteral("Action_SaveAs")));
}

void TfEinzelAnalyse::Hilfe(const QString& Thema)
{
    ZeigeHilfe(Thema, HilfeEinstellungen(FDat));
}

// Takes the documentation as displayed, one list element per line, together with the comment as
// text before the table. The table comes from the grid's model, and the page header is put
// together from student, class, period, regulation and the current time.
void TfEinzelAnalyse::Drucken()
{
    const QString titel = tEinzelAnalyse::DruckTitel(FErgebnis->toPlainText().split(u'\n'), FAnalyse.Kommentar());
    const tEinzelAnalyseExport tabelle(*FModell, FAnalyse);
    const QString klasse = FAnalyse.Rechner().Klasse();
    // The class is added in brackets after the name line, as in "Name (10A)"; without a class the
    // brackets are left out too.
    const QString kopf = Druckkopfzeile(
        {QStringLiteral("Einzelanalyse"),
         klasse.isEmpty() ? FAnalyse.NamensZeile() : FAnalyse.NamensZeile() + QStringLiteral(" (") + klasse + u')',
         DruckLernabschnitt(FDat), PruefOrdText(FAnalyse.AngezeigteVersion(), 0), tUhr::Jetzt()});
    GitterDrucken(tabelle, {.Titel = kopf, .Vorspann = titel, .Dokumentname = QStringLiteral("Einzelanalyse")}, this);
}
