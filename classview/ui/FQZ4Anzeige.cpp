/*
 * Keeps what the class window shows in step with the settings and the class table: fonts, status
 * bar, title, cell editing, column visibility and widths, and the result panes. Most commands
 * change a setting or the table and then call AnsichtAktualisieren, which applies the difference
 * to the controls and ends with the panes, the status bar, the title and the fixed columns.
 * Zooming goes through ZoomAnwenden and refits the columns, while a timer refreshes the status bar
 * by itself. The shared state is m_dat.Parameter; m_bearbeiten holds the edit mode the window last
 * applied, so that a switch is noticed. Table rows count from 1 below the heading, grid rows from
 * 0.
 */
#include "classview/ui/FQZ4.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterStil.h"
#include "app/ui/FilterKopf.h"
#include "app/ui/FixierteSpalten.h"
#include "app/ui/Suchleiste.h"
#include "classview/ErgebnisAufteilung.h"
#include "classview/Fenstertitel.h"
#include "classview/HostStatus.h"
#include "classview/Statusleiste.h"
#include "classview/ui/DoppelklickLabel.h"
#include "classview/ui/ErgebnisBereich.h"
#include "classview/ui/FNSA.h"
#include "classview/ui/KlassenTabellenModell.h"
#include "engine/PruefOrdnung.h"
#include "engine/Schuljahr.h"
#include "engine/Uhr.h"
#include "export/Farbe.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// The window refreshes its panels after every command, mostly to the same
// look; a style sheet set again polishes the widget anew all the same.
void SetzeStil(QWidget* Widget, const QString& Stil)
{
    if (Widget->styleSheet() != Stil)
        Widget->setStyleSheet(Stil);
}

} // namespace

// Needs the grid to exist already. The slider is connected only after its range and value are set,
// so building it applies no zoom; the constructor calls ZoomAnwenden(0) itself once all controls
// stand.
void TFQZ4::BaueStatusleiste()
{
    m_zoom = new QSlider(Qt::Horizontal);
    m_zoom->setObjectName(QStringLiteral("Zoom"));
    m_zoom->setRange(-3, 6);
    m_zoom->setValue(0);
    m_zoom->setFixedWidth(120);
    m_zoom->setToolTip(QStringLiteral(
        "Tabellendaten vergrößern / verkleinern (Strg + Numpad \"+\" /  \"- \")"));
    connect(m_zoom, &QSlider::valueChanged, this, &TFQZ4::ZoomAnwenden);
    BaueStatuspanels();
}

// Stufe is the slider's step, -3 to 6, and is added to the font sizes of the settings rather than
// to the current ones, so repeated calls do not add up.
void TFQZ4::ZoomAnwenden(int Stufe)
{
    QFont schrift = m_gitter->font();
    // The grid in the screen font of the settings.
    schrift.setFamily(BildschirmSchrift({m_dat.Parameter.Allgemein.BildschirmFont, 0, {}, 0}).family());
    // The floor keeps the grid readable: a set size of 8 at step -3 would give 5 and becomes 6.
    schrift.setPointSize(qMax(6, m_dat.Parameter.Allgemein.FontSizeBF + Stufe));
    m_gitter->setFont(schrift);
    m_modell->SetzeSchrift(schrift);
    m_gitter->verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 6);
    // The panes grow by two points a step, so a set size of 10 becomes 16 at step 3. The result is
    // kept apart from FontSizeEF, which stays the base for the next zoom.
    m_dat.Parameter.KlassenAnalyse.AktFontSizeEF = m_dat.Parameter.Allgemein.FontSizeEF + 2 * Stufe;
    QFont ergebnis(m_dat.Parameter.Allgemein.ErgebnisFont, m_dat.Parameter.KlassenAnalyse.AktFontSizeEF);
    m_ergebnisse->Pane05()->setFont(ergebnis);
    m_ergebnisse->Pane20()->setFont(ergebnis);
    // The tool bar's pictures grow with the zoom, drawn afresh at each size.
    const int bild = qMax(16, 32 + 4 * Stufe);
    // Step -3 gives pictures of 20 pixels, step 0 gives 32 and step 6 gives 56. Buttons without a
    // default action keep their size.
    for (QToolButton* knopf : m_leiste->findChildren<QToolButton*>())
        if (knopf->defaultAction())
            knopf->setIconSize(QSize(bild, bild));
    WendeFensterBilderAn(this);
    // Larger text needs wider columns.
    GitterbreitenAnpassen();
}

void TFQZ4::BaueStatuspanels()
{
    // A double click only flips the setting; AnsichtAktualisieren then does the work. For EditMode
    // it finds the setting different from m_bearbeiten and calls BearbeitenUmschalten from there.
    const auto doppelklick = [this](int Panel) {
        switch (StatusDoppelklick(Panel)) {
        case tStatusDoppelklick::Pruefordnung:
            Aktion(QStringLiteral("Action_KLWSIKAWechsel"))->trigger();
            break;
        case tStatusDoppelklick::Vergleichsansicht:
            m_dat.Parameter.KlassenAnalyse.VergleichsAnsicht = !m_dat.Parameter.KlassenAnalyse.VergleichsAnsicht;
            break;
        case tStatusDoppelklick::Leerspalten:
            m_dat.Parameter.KlassenAnalyse.LeerSpaltenAusblenden =
                !m_dat.Parameter.KlassenAnalyse.LeerSpaltenAusblenden;
            break;
        case tStatusDoppelklick::Bearbeiten:
            m_dat.Parameter.KlassenAnalyse.EditMode = !m_dat.Parameter.KlassenAnalyse.EditMode;
            break;
        // Leaves before the refresh, since nothing was switched.
        case tStatusDoppelklick::Nichts:
            return;
        }
        AnsichtAktualisieren();
    };
    for (int i = 0; i < StatusPanelAnzahl; ++i) {
        // The label keeps its own copies of the handler and the panel number, because both locals
        // are gone when a click arrives.
        auto* panel = new tDoppelklickLabel([doppelklick, i] { doppelklick(i); });
        panel->setObjectName(QStringLiteral("Statuspanel%1").arg(i));
        if (i == HinweisPanel)
            panel->SetzeKlick([] {
                ZeigeMeldung(QStringLiteral("Hinweis"), QStringLiteral("Hinweis"), RechtlicherHinweis(), miInformation,
                             MeldungsButton::OK);
            });
        m_panels << panel;
        // Panel 10 alone has a stretch factor and so takes the width the others leave over.
        statusBar()->addWidget(panel, i == 10 ? 1 : 0);
    }
    // A permanent widget stays visible while a temporary message, such as the one from
    // TippenOhneBearbeiten, covers the panels.
    statusBar()->addPermanentWidget(m_zoom);
    // Panel 0 shows the time.
    auto* uhr = new QTimer(this);
    connect(uhr, &QTimer::timeout, this, &TFQZ4::StatusleisteAktualisieren);
    // Half a minute between refreshes keeps the shown minute at most about that far behind.
    uhr->start(30 * 1000);
}

// Collects the present state in one structure, lets StatusPanels turn it into texts, colours and
// hints, and copies these to the labels. It changes no setting and can be called at any time once
// the panels are built.
void TFQZ4::StatusleisteAktualisieren()
{
    const tProgParameter& p = m_dat.Parameter;
    tStatusStand stand;
    stand.Jetzt = tUhr::Jetzt();
    stand.PruefOrdID = m_tabelle.AktPruefOrdID();
    // Without a readable number the conversion gives 0, and the standard version is then looked up
    // for year 0.
    const int jahrgang = m_tabelle.GetSchuelerJG(m_tabelle.AktuelleZeile()).toInt();
    stand.StandardPruefOrdID = PruefOrdIDFuerJahrgang(jahrgang, AktuellesSchuljahr());
    stand.Vergleichsansicht = p.KlassenAnalyse.VergleichsAnsicht;
    stand.LeerspaltenAusgeblendet = p.KlassenAnalyse.LeerSpaltenAusblenden;
    stand.Bearbeiten = p.KlassenAnalyse.EditMode;
    // Set before the host block, so that the field has a text even when no host access was given.
    stand.HostZugriff = QStringLiteral("n.d.");
    stand.Modus = m_tabelle.Modus();
    stand.Datei = p.Steuerung.DateiFN;
    if (m_host)
        SetzeHostStatus(stand, m_dat, m_hostVerborgen);
    stand.P05Farbe = quint32(p.FarbWerte.P05Farbe);
    stand.P20Farbe = quint32(p.FarbWerte.P20Farbe);
    const QList<tStatusPanel> panels = StatusPanels(stand);
    // Bounded by both lists, so a differing number of descriptions and labels cannot run past
    // either end.
    for (int i = 0; i < panels.size() && i < m_panels.size(); ++i) {
        const tStatusPanel& panel = panels[i];
        // The parts are joined into one rule, for instance a colour and an underline separated by
        // a semicolon. A panel with no parts loses the style it had before.
        QStringList stil;
        if (panel.Schrift)
            stil << QStringLiteral("color: ") + FarbeAlsHTML(*panel.Schrift);
        if (panel.Hintergrund)
            stil << QStringLiteral("background-color: ") + FarbeAlsHTML(*panel.Hintergrund);
        if (panel.Unterstrichen)
            stil << QStringLiteral("text-decoration: underline");
        SetzeStil(m_panels[i], stil.isEmpty() ? QString() : QStringLiteral("QLabel { %1 }").arg(stil.join(u';')));
        m_panels[i]->setText(panel.Text);
        QString hinweis = panel.HinweisTitel.isEmpty() ? QString() : QStringLiteral("<b>%1</b>").arg(panel.HinweisTitel);
        for (const QString& zeile : panel.HinweisZeilen)
            hinweis += QStringLiteral("<br>") + zeile;
        m_panels[i]->setToolTip(hinweis);
    }
    // Comes after the texts, because the width needed is summed from the labels' size hints.
    StatuspanelsPlatzGeben();
}

// Passes no hint, which also removes one that event() put into the title. The file name is given
// only while a grade file is loaded.
void TFQZ4::TitelAktualisieren()
{
    setWindowTitle(Fenstertitel(m_dat.VarnikDaten.Schulbezeichnung1, m_tabelle.HatUngesicherteAenderungen(), {},
                                m_tabelle.Modus() == amDatei ? m_dat.Parameter.Steuerung.DateiFN : QString()));
}

// An entry confirmed with Enter moves on by the setting "EingabeReihenfolge":
// to the right (0) or downward (1), past hidden columns and filtered rows.
void TFQZ4::EingabeWeiter()
{
    const QModelIndex aktuell = m_gitter->currentIndex();
    if (!aktuell.isValid())
        return;
    // Any value other than 1 moves to the right.
    const bool abwaerts = m_dat.Parameter.KlassenAnalyse.EingabeReihenfolge == 1;
    int zeile = aktuell.row();
    int spalte = aktuell.column();
    // Steps at least once and then goes on while the target is hidden: from column 4 with column 5
    // hidden it lands on 6. The bounds are tested before the grid is asked about a row or column.
    do {
        abwaerts ? ++zeile : ++spalte;
    } while (zeile < m_modell->rowCount() && spalte < m_modell->columnCount() &&
             (abwaerts ? m_gitter->isRowHidden(zeile) : m_gitter->isColumnHidden(spalte)));
    // Past the last row or column the current cell stays; there is no wrap to the next line.
    if (zeile < m_modell->rowCount() && spalte < m_modell->columnCount())
        m_gitter->setCurrentIndex(m_modell->index(zeile, spalte));
}

// Switching editing off first takes what is typed into an open cell (as
// leaving the cell would); switching it on opens the current cell.
void TFQZ4::BearbeitenUmschalten(bool An)
{
    // Noted first, so that the next refresh finds setting and window equal and does not switch
    // again.
    m_bearbeiten = An;
    if (!An) {
        QWidget* editor = QApplication::focusWidget();
        // An open editor is a child of the grid's viewport, which tells it apart from other
        // focused controls such as the search bar.
        if (editor && editor->parentWidget() == m_gitter->viewport()) {
            // The setting is already off, and the table takes entries only while it is on.
            bool& bearbeiten = m_dat.Parameter.KlassenAnalyse.EditMode;
            bearbeiten = true;
            // Called by name because the slot is protected in the view. Within one thread the call
            // runs at once, so the entry is through before the setting goes off again.
            QMetaObject::invokeMethod(m_gitter, "commitData", Q_ARG(QWidget*, editor));
            bearbeiten = false;
            // Closed only after the commit, as closing alone would drop the text. NoHint keeps
            // EingabeWeiter from moving the current cell.
            QMetaObject::invokeMethod(m_gitter, "closeEditor", Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
        return;
    }
    const QModelIndex aktuell = m_gitter->currentIndex();
    // The explicit call opens the cell whatever the edit triggers are, which matters because
    // AnsichtAktualisieren sets them only afterwards.
    if (aktuell.isValid() && (m_modell->flags(aktuell) & Qt::ItemIsEditable))
        m_gitter->edit(aktuell);
}

// Brings every control in line with settings and table. It may be called after any command, since
// the costly steps, switching the edit mode and refitting the columns, run only when something
// differs.
void TFQZ4::AnsichtAktualisieren()
{
    const tKlassenAnalyseProgParameter& k = m_dat.Parameter.KlassenAnalyse;
    if (k.EditMode != m_bearbeiten)
        BearbeitenUmschalten(k.EditMode);
    m_gitter->setEditTriggers(k.EditMode ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
    // Menu entries follow the settings, whoever switched them.
    for (const auto& [aktion, einstellung] : m_schalter) {
        // The entry merely mirrors the setting here, so its listeners must not take this for a
        // click by the user.
        const QSignalBlocker still(aktion);
        aktion->setChecked(einstellung(m_dat.Parameter));
    }
    m_suchleiste->setVisible(k.SuchFensterZeigen);
    // Switching the auto filter off shows every row again.
    if (!k.AutoFilterZeigen && m_filter.Aktiv())
        m_filter.Entfernen();
    // Runs after the filter is removed, so that the rows it had hidden come back in the same
    // refresh.
    ZeilenSichtbarkeitAbgleichen();
    auto* kopf = static_cast<tFilterKopf*>(m_gitter->horizontalHeader());
    if (kopf->FilterAn() != k.AutoFilterZeigen) {
        kopf->SetzeFilterAn(k.AutoFilterZeigen);
        static_cast<tFilterKopf*>(m_fixiert->Ansicht()->horizontalHeader())->SetzeFilterAn(k.AutoFilterZeigen);
        GitterbreitenAnpassen();
    }
    // Forms are printed for a host class only.
    Aktion(QStringLiteral("Action_Formulardruck"))->setVisible(FormulardruckMoeglich());
    // A command that does not apply has no button either.
    for (QToolButton* knopf : m_leiste->findChildren<QToolButton*>())
        if (knopf->defaultAction())
            knopf->setVisible(knopf->defaultAction()->isVisible());
    const bool datei = m_tabelle.Modus() == amDatei;
    Aktion(QStringLiteral("Action_NotenSammelAenderungen"))->setVisible(datei);
    if (!datei && m_nsa)
        m_nsa->close(); // it belongs to the grade file
    Aktion(QStringLiteral("Action_ZeilenLoeschen"))->setVisible(datei);
    InfoZeileAktualisieren(); // a host class's only
    Aktion(QStringLiteral("Action_Prognose2Referenz"))->setVisible(datei && ModulStartParameter().ReferenzModus);
    const QString version = PruefOrdText(m_tabelle.AktPruefOrdID(), 0);
    const tFarbProgParameter& farben = m_dat.Parameter.FarbWerte;
    // Version 1 takes the P20 colour, every other ID the P05 colour.
    const QString versionsfarbe =
        FarbeAlsHTML(quint32(m_tabelle.AktPruefOrdID() == 1 ? farben.P20Farbe : farben.P05Farbe));
    m_versionLabel->setText(QStringLiteral("<b>%1</b>").arg(version));
    SetzeStil(m_versionLabel,
        QStringLiteral("QLabel { background-color: %1; padding: 2px 8px; }").arg(versionsfarbe));
    if (m_versionKnopf) {
        // Through the action: its changes hand the button its icon text again.
        m_versionKnopf->defaultAction()->setIconText(version);
        SetzeStil(m_versionKnopf, QStringLiteral("QToolButton { background-color: %1; }").arg(versionsfarbe));
    }
    m_tabelle.SpaltenAnsichtAnwenden();
    bool sichtbarkeit = false;
    for (int s = 0; s < m_modell->columnCount(); ++s) {
        // Only columns whose state differs are touched, so an unchanged view causes no refit.
        if (m_gitter->isColumnHidden(s) == m_modell->SpalteVersteckt(s))
            continue;
        m_gitter->setColumnHidden(s, m_modell->SpalteVersteckt(s));
        sichtbarkeit = true;
    }
    // A column shown again (another version, no longer empty) was not fitted
    // while hidden and would come back at the header's default width.
    if (sichtbarkeit)
        GitterbreitenAnpassen();
    if (m_modell->columnCount() > 0)
        m_gitter->setColumnWidth(0, m_gitter->fontMetrics().height() + 8);
    ErgebnisseZeigen();
    StatusleisteAktualisieren();
    TitelAktualisieren();
    m_fixiert->SetzeAnzahl(m_tabelle.FesteSpalten());
}

// Fits in three passes, the later overriding the earlier: all columns to their contents, the check
// box column to the font height, then the widths the user set by hand. The resizes made here are
// not recorded as the user's, because m_spalteVonHand is set only while a mouse button is down on
// the header.
void TFQZ4::GitterbreitenAnpassen()
{
    m_gitter->resizeColumnsToContents();
    if (m_modell->columnCount() > 0)
        m_gitter->setColumnWidth(0, m_gitter->fontMetrics().height() + 8); // the check boxes
    for (int s = 1; s < m_modell->columnCount(); ++s) {
        // Widths are looked up by raw heading, not by position. A hidden column is skipped and
        // gets its width when AnsichtAktualisieren shows it again and refits.
        const int breite = m_spaltenbreiten.Breite(m_tabelle.RohKopf(s));
        if (breite > 0 && !m_gitter->isColumnHidden(s))
            m_gitter->setColumnWidth(s, breite);
    }
    m_fixiert->SetzeAnzahl(m_tabelle.FesteSpalten());
}

void TFQZ4::ErgebnisseZeigen()
{
    const int zeile = m_tabelle.AktuelleZeile();
    // Row 0 is the heading, so a table of one row has no student, and both texts stay empty.
    const bool hatZeile = zeile >= 1 && zeile < m_tabelle.Zeilenzahl();
    const QString doku05 = hatZeile ? m_tabelle.GetCellByHeader(zeile, QStringLiteral("PE/05"), true) : QString();
    const QString doku20 = hatZeile ? m_tabelle.GetCellByHeader(zeile, QStringLiteral("PE/20"), true) : QString();
    const int codierung = m_dat.Parameter.Allgemein.ErgebnisCodierung1;
    m_ergebnisse->Pane05()->ZeigeDoku(doku05, codierung);
    m_ergebnisse->Pane20()->ZeigeDoku(doku20, codierung);
    const tKlassenAnalyseProgParameter& k = m_dat.Parameter.KlassenAnalyse;
    // Texts of blanks alone count as empty when the panes are chosen.
    const tErgebnisFenster fenster = SichtbareErgebnisse(
        {k.PrognoseErgebnisZeigen, doku05.trimmed().isEmpty(), doku20.trimmed().isEmpty(), k.VergleichsAnsicht,
         m_tabelle.AktPruefOrdID()});
    m_ergebnisse->Pane05()->setVisible(fenster == tErgebnisFenster::Nur05 || fenster == tErgebnisFenster::Beide);
    m_ergebnisse->Pane20()->setVisible(fenster == tErgebnisFenster::Nur20 || fenster == tErgebnisFenster::Beide);
    // Remembered because the split is set only when the panes appear; doing it on each row change
    // would undo the user's dragging.
    const bool warSichtbar = m_ergebnisse->isVisible();
    m_ergebnisse->setVisible(fenster != tErgebnisFenster::Keine);
    if (!warSichtbar && m_ergebnisse->isVisible()) {
        const int gesamt = m_teiler->width();
        // The panes get what the grid leaves: 900 of 1200 pixels for the grid leaves 300, and
        // never less than 0.
        const int gitter = GitterbreiteNebenErgebnissen(m_dat.Formularfenster.Aufteilung[0], gesamt);
        m_teiler->setSizes({gitter, qMax(0, gesamt - gitter)});
    }
    // Colour mode paints each pane in its version's colour.
    const tFarbProgParameter& farben = m_dat.Parameter.FarbWerte;
    // Both switches must be on; otherwise the panes lose their background again.
    const bool farbig = farben.ColorMode && farben.PEColorMode;
    const auto hintergrund = [farbig](int Farbwert) {
        return farbig ? QStringLiteral("QTextBrowser { background-color: %1; }").arg(FarbeAlsHTML(quint32(Farbwert)))
                      : QString();
    };
    SetzeStil(m_ergebnisse->Pane05(), hintergrund(farben.P05Farbe));
    SetzeStil(m_ergebnisse->Pane20(), hintergrund(farben.P20Farbe));
}
