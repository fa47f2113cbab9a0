/*
 * Builds the main window's command surface in three steps: the option menus with the "Drucken"
 * action, the tabbed tool bar, and the grid's context menu. BaueMenues has to run before
 * BaueLeiste, which looks up "Drucken" by name and hangs the print and save menus on its buttons.
 * Buttons and menu entries largely share the same QAction objects, fetched by command name through
 * Aktion, so a change to an action reaches the places that show it. The layout of the tool bar is
 * plain data in Seiten.
 */
#include "classview/ui/FQZ4.h"

#include "app/ui/FensterBilder.h"
#include "classview/Befehlsbilder.h"
#include "classview/Befehlstabelle.h"
#include "classview/ui/DoppelklickLabel.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// The tool bars, menus and the grid's context menu of the main window, built
// from the command table.

namespace {

// The tool-bar groups of each tab, by command name.
struct tGruppe
{
    const char* Titel;
    // Names go through fromLatin1 and have to stay ASCII; the titles go through fromUtf8, so
    // umlauts as in "Prüf.-Ord." survive there.
    QList<const char*> Befehle;
};

// One tab of the tool bar; its position in Seiten is its tab index.
struct tSeite
{
    const char* Titel;
    QList<tGruppe> Gruppen;
};

// Built once on the first call. Each name has to be one that Aktion can find; "Drucken" is the
// action BaueMenues registers itself. Action_PrognosedatenSave stands under "Datei" and under
// "Varnik", which gives two buttons on one action.
const QList<tSeite>& Seiten()
{
    static const QList<tSeite> seiten{
        {"Datei",
         {{"Im-/Export", {"Action_StandardExport", "Action_ImportLeistungsdaten"}},
          {"Schließen", {"Action_QZ4Close", "Action_FileClose"}},
          {"Einstellungen", {"Action_ParameterIO", "Action_AnsichtKlasse", "Action_SteuerungConfig"}},
          {"Öffnen", {"Action_Analyse_LeeresNotenbild", "Action_AnalyseVarnikKlasse", "Action_Analyse_Notendatei"}},
          {"Speichern", {"Action_PrognosedatenSave"}}}},
        {"Prognose",
         {{"Auswertung", {"Action_ExportPrognoseErgebnisse", "Drucken", "Action_PrognosenUebersicht"}},
          {"Prüf.-Ord.", {"Action_KLWSIKAWechsel"}},
          {"Berechnen / Analyse", {"Action_Analyse_MarkierterDatensatz", "Action_PrognoseBerechnen"}}}},
        {"Varnik",
         {{"Datenbank", {"Action_VarnikZugriff"}},
          {"Benutzer", {"Action_BenutzerAnmelden"}},
          {"Varnik / Lernabschnitt",
           {"Action_LeistungsDatenReRead", "Action_LernabschnittFestlegen", "Action_PrognosedatenSave"}}}},
        {"Hilfe", {{"Informationen", {"Action_Bedienungsanleitung", "Action_ModulInfo", "Action_ModulUpdateCheck"}}}},
    };
    return seiten;
}

// A caption as a button shows it: the table's caption, shortened where the
// tool bar names the button differently.
QString Knopftext(const QString& Name, const QString& Beschriftung)
{
    static const QHash<QString, QString> knopf{
        {QStringLiteral("Action_Analyse_MarkierterDatensatz"), QStringLiteral("Einzelanalyse")},
        {QStringLiteral("Action_Analyse_LeeresNotenbild"), QStringLiteral("Einzel")},
        {QStringLiteral("Action_Analyse_Notendatei"), QStringLiteral("QZ4-Notendatei")},
        {QStringLiteral("Action_FileClose"), QStringLiteral("Schließen")},
        {QStringLiteral("Action_AnsichtKlasse"), QStringLiteral("Ansicht")},
        {QStringLiteral("Action_SteuerungConfig"), QStringLiteral("Steuerung")},
        {QStringLiteral("Action_KlassenAnalyseDruck"), QStringLiteral("Drucken")},
        {QStringLiteral("Action_LernabschnittFestlegen"), QStringLiteral("Lernabschnitt")},
        {QStringLiteral("Action_ModulUpdateCheck"), QStringLiteral("Online - Update")},
    };
    // Action_FileClose, for example, becomes "Schließen", while Action_QZ4Close has no entry and
    // keeps its own text, trimmed.
    return knopf.value(Name, Beschriftung.trimmed());
}

} // namespace

// Fills the two option menus from lists of switches, each a checkable action tied to a bool in
// m_dat.Parameter, then makes "Drucken" and the drop-downs that BaueLeiste attaches to its
// buttons.
void TFQZ4::BaueMenues()
{
    const auto schalter = [this](QMenu* Menue, const QList<tSchalterEintrag>& Eintraege) {
        for (const tSchalterEintrag& eintrag : Eintraege) {
            QAction* aktion = Menue->addAction(eintrag.Beschriftung);
            aktion->setCheckable(true);
            aktion->setToolTip(eintrag.Hinweis);
            aktion->setStatusTip(eintrag.Hinweis);
            // Added to the window as well, so that the key works throughout the window and does
            // not depend on the popup menu being open.
            if (!eintrag.Tastenkuerzel.isEmpty()) {
                aktion->setShortcut(QKeySequence::fromString(eintrag.Tastenkuerzel));
                aktion->setShortcutContext(Qt::WindowShortcut);
                addAction(aktion);
            }
            // The accessor returns a reference into the parameters, so the same function reads the
            // value here and writes it in the toggled handler. The handler keeps its own copy and
            // does not depend on the list entry.
            const auto einstellung = eintrag.Einstellung;
            // Set before toggled is connected: taking over the stored value must not write the
            // parameter back or refresh the view while the menus are still being built.
            aktion->setChecked(einstellung(m_dat.Parameter));
            m_schalter.append({aktion, einstellung});
            connect(aktion, &QAction::toggled, this, [this, einstellung](bool An) {
                // Written first, so that the refresh after it already works with the new value.
                einstellung(m_dat.Parameter) = An;
                AnsichtAktualisieren();
                // Compares addresses, not values: only the switch whose accessor yields this very
                // field also informs m_fenster.
                if (&einstellung(m_dat.Parameter) == &m_dat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen)
                    m_fenster->EinzelanalyseImmerZeigen(An, m_tabelle.AktuelleZeile());
            });
        }
    };
    m_ansichtsMenue = new QMenu(QStringLiteral("Ansicht"), this);
    schalter(m_ansichtsMenue, AnsichtsMenue());
    m_steuerungsMenue = new QMenu(QStringLiteral("Steuerung"), this);
    schalter(m_steuerungsMenue, SteuerungsMenue());
    // With a menu set, the action appears as a submenu when it is put into a menu, as under
    // "Einstellungen" in the context menu, and BaueLeiste recognises it by menu().
    Aktion(QStringLiteral("Action_AnsichtKlasse"))->setMenu(m_ansichtsMenue);
    Aktion(QStringLiteral("Action_SteuerungConfig"))->setMenu(m_steuerungsMenue);
    // Serves a trigger that does not come from such a submenu or button; the menu then opens at
    // the mouse pointer.
    connect(Aktion(QStringLiteral("Action_AnsichtKlasse")), &QAction::triggered, this,
            [this] { m_ansichtsMenue->popup(QCursor::pos()); });
    connect(Aktion(QStringLiteral("Action_SteuerungConfig")), &QAction::triggered, this,
            [this] { m_steuerungsMenue->popup(QCursor::pos()); });

    // "Drucken" on the tool bar: form printing of a host class, the class
    // overview otherwise; without the host it is the overview alone.
    m_drucken = new QAction(QStringLiteral("Drucken"), this);
    m_drucken->setObjectName(QStringLiteral("Drucken"));
    SetzeBildname(m_drucken, BefehlsBild(m_drucken->objectName()));
    m_drucken->setToolTip(Aktion(QStringLiteral("Action_Formulardruck"))->toolTip());
    m_drucken->setStatusTip(m_drucken->toolTip());
    // Registered under its object name, so that the entry "Drucken" in Seiten resolves to this
    // action as a command's name does.
    m_aktionen.insert(m_drucken->objectName(), m_drucken);
    connect(m_drucken, &QAction::triggered, this, [this] {
        // Decided anew on each press, so the choice follows the state at that moment. The
        // command's own action does the work, and a disabled action ignores trigger().
        Aktion(QString::fromLatin1(FormulardruckMoeglich() ? "Action_Formulardruck" : "Action_KlassenAnalyseDruck"))
            ->trigger();
    });
    m_druckMenue = new QMenu(this);
    m_druckMenue->addAction(Aktion(QStringLiteral("Action_Formulardruck")));
    m_druckMenue->addAction(Aktion(QStringLiteral("Action_KlassenAnalyseDruck")));

    // Drop-down for the save buttons. The context menu has a shorter save list and puts the JSON
    // export under "Import / Export".
    auto* speichern = new QMenu(this);
    for (const char* name :
         {"Action_PrognosedatenSave", "Action_KlasseSaveAsQZ4L", "Action_KlasseSaveAsQZ4C", "Action_JSONExport"})
        speichern->addAction(Aktion(QString::fromLatin1(name)));
    m_speichernMenue = speichern;
}

// Nested loops turn Seiten into tabs, framed groups and buttons. The layouts and the tab widget
// take over the widgets created without a parent, so they are deleted together with the bar.
void TFQZ4::BaueLeiste()
{
    m_leiste = new QTabWidget;
    m_leiste->setObjectName(QStringLiteral("Leiste"));
    m_leiste->setDocumentMode(true);
    for (const tSeite& seite : Seiten()) {
        auto* blatt = new QWidget;
        auto* zeile = new QHBoxLayout(blatt);
        zeile->setContentsMargins(4, 2, 4, 2);
        for (const tGruppe& gruppe : seite.Gruppen) {
            auto* kasten = new QGroupBox(QString::fromUtf8(gruppe.Titel));
            auto* knoepfe = new QHBoxLayout(kasten);
            knoepfe->setContentsMargins(4, 2, 4, 2);
            for (const char* name : gruppe.Befehle) {
                QAction* aktion = Aktion(QString::fromLatin1(name));
                auto* knopf = new QToolButton;
                if (aktion == m_drucken) {
                    // Its command is chosen when it is pressed; its drop-down offers both.
                    knopf->setObjectName(QStringLiteral("DruckenKnopf"));
                    knopf->setMenu(m_druckMenue);
                    knopf->setPopupMode(QToolButton::MenuButtonPopup);
                }
                // The button's caption as the action's icon text: a button takes
                // its action's again whenever the action changes (enabled, icon).
                aktion->setIconText(Knopftext(aktion->objectName(), aktion->text()));
                knopf->setDefaultAction(aktion);
                knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                knopf->setAutoRaise(true);
                if (aktion->objectName() == QLatin1String("Action_KLWSIKAWechsel"))
                    m_versionKnopf = knopf;
                // Goes by the object name, so both buttons of this command get the drop-down.
                if (aktion->objectName() == QLatin1String("Action_PrognosedatenSave")) {
                    knopf->setMenu(m_speichernMenue);
                    knopf->setPopupMode(QToolButton::MenuButtonPopup);
                }
                // Has to follow setDefaultAction, which sets a popup mode of its own for an action
                // with a menu. InstantPopup opens the menu without triggering the action, so the
                // triggered handler from BaueMenues does not open it a second time.
                if (aktion->menu())
                    knopf->setPopupMode(QToolButton::InstantPopup);
                knoepfe->addWidget(knopf);
            }
            zeile->addWidget(kasten);
        }
        // Takes up the spare width, so the groups stay together at one end.
        zeile->addStretch(1);
        m_leiste->addTab(blatt, QString::fromUtf8(seite.Titel));
    }
    // The version in force beside the tabs, whichever is active.
    m_versionLabel = new tDoppelklickLabel([this] { Aktion(QStringLiteral("Action_KLWSIKAWechsel"))->trigger(); });
    m_versionLabel->setObjectName(QStringLiteral("Versionslabel"));
    m_versionLabel->setToolTip(QStringLiteral("Die für die Prognose-Berechnung zu Grunde gelegte KLW-Version"));
    m_leiste->setCornerWidget(m_versionLabel, Qt::TopRightCorner);
    // Index 1 is "Prognose", the second entry of Seiten; a new order there has to be followed
    // here.
    m_leiste->setCurrentIndex(1);
    // The fixed height keeps the bar at its size hint and leaves extra height to the rest of the
    // window.
    m_leiste->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Entries appear in the order of the calls. The marking menu with its entries and the fixed
// columns have to exist already, because MarkierungsmenuesEinrichten copies the former and
// connects to the latter.
void TFQZ4::BaueKontextmenue()
{
    m_kontextmenue = new QMenu(this);
    m_kontextmenue->setObjectName(QStringLiteral("Kontextmenue"));
    const auto a = [this](const char* Name) { return Aktion(QString::fromLatin1(Name)); };
    const auto untermenue = [this, &a](const char* Titel, const char* Hinweis, QList<const char*> Namen) {
        QMenu* menue = m_kontextmenue->addMenu(QString::fromUtf8(Titel));
        // A QMenu shows the tool tips of its entries only when told to.
        menue->setToolTipsVisible(true);
        menue->menuAction()->setToolTip(QString::fromUtf8(Hinweis));
        menue->menuAction()->setStatusTip(QString::fromUtf8(Hinweis));
        for (const char* name : Namen)
            menue->addAction(a(name));
    };
    // The grid's own name for computing; the key is the command's.
    QAction* berechnen = m_kontextmenue->addAction(QStringLiteral("Prognose berechnen\tF5"));
    SetzeBildname(berechnen, BefehlsBild(QStringLiteral("Action_PrognoseBerechnen")));
    // The entry is a separate action without a shortcut: the text after the tab is only displayed
    // in the key column, so it does not compete with the command for the key.
    connect(berechnen, &QAction::triggered, a("Action_PrognoseBerechnen"), &QAction::trigger);
    untermenue("Analyse", "", {"Action_Analyse_MarkierterDatensatz", "Action_Analyse_LeeresNotenbild"});
    m_kontextmenue->addAction(a("Action_KLWSIKAWechsel"));
    // Inserts the marking submenu at this place, so m_kontextmenue has to be set before the call.
    MarkierungsmenuesEinrichten();
    m_kontextmenue->addAction(a("Action_ZeilenLoeschen"));
    untermenue("Speichern", "", {"Action_PrognosedatenSave", "Action_KlasseSaveAsQZ4L", "Action_KlasseSaveAsQZ4C"});
    untermenue("Import / Export", "Daten Im- und Export",
               {"Action_ImportLeistungsdaten", "Action_StandardExport", "Action_JSONExport"});
    untermenue("Drucken", "Ausgabe von Prognoseinformationen auf einen Drucker",
               {"Action_Formulardruck", "Action_KlassenAnalyseDruck"});
    untermenue("Einstellungen", "QZ4-Parameter festlegen",
               {"Action_SteuerungConfig", "Action_AnsichtKlasse", "Action_ParameterIO"});
    m_kontextmenue->addAction(a("Action_Bedienungsanleitung"));
    m_kontextmenue->addAction(a("Action_Prognose2Referenz"));
    m_kontextmenue->addAction(a("Action_NotenSammelAenderungen"));
    m_kontextmenue->addAction(a("Action_FindAndReplace"));
    m_kontextmenue->addAction(a("Action_BenutzerAnmelden"));

    m_gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the table view, Qt reports the point in viewport coordinates.
    // Mapping it from the grid itself would shift the menu by the size of the headers.
    connect(m_gitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ort) { m_kontextmenue->popup(m_gitter->viewport()->mapToGlobal(Ort)); });
}
