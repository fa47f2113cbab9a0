/*
 * Shows one student's grades in a table with a chart of their distribution below.
 * ZeigeLeistungsdaten reads the history through the given reader, builds m_gitter from it and
 * refreshes the model that the table shows. The current cell and the mode then decide, in
 * AktualisiereNotenverteilung, which column or row is evaluated and drawn. Export and print work
 * from the same m_gitter. BaueFenster must run before Start, which uses its widgets, and the
 * window's size and split go back into the settings in done().
 */
#include "overviews/ui/FLDUebersicht.h"

#include "app/settings/QZ4Dat.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/FixierteSpalten.h"
#include "app/ui/GitterDruck.h"
#include "app/ui/WarteCursor.h"
#include "classview/Drucktitel.h"
#include "engine/Uhr.h"
#include "export/Farbe.h"
#include "export/GridExport.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "overviews/ui/DiagrammBefehle.h"
#include "overviews/ui/LDGitterModell.h"
#include "overviews/ui/UebersichtsBedienung.h"
#include "overviews/ui/UebersichtsDiagramm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The opening size, and also the lower limit for a remembered one: a stored 900 x 900 opens as
// 1150 x 900.
constexpr int kBreite = 1150;
constexpr int kHoehe = 780;

} // namespace

// Dat is kept as a reference and written to on closing, so it must outlive the dialog. The reader
// is kept too, because switching between one and two columns reads the history again.
TFLDUebersicht::TFLDUebersicht(tQZ4Dat& Dat, tHistorienLeser Leser, int SID, const QString& NachVorName,
                               QWidget* Eltern)
    : QDialog(Eltern), m_dat(Dat), m_leser(std::move(Leser)), m_sid(SID), m_name(NachVorName)
{
    HilfeMitF1(*this, kHilfeThema, Dat);
    setObjectName(QStringLiteral("FLDUebersicht"));
    // These flags replace those of a dialog, which gives the window buttons to minimise and
    // maximise; it still blocks the other windows through setModal.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setModal(true);
    setWindowTitle(QStringLiteral("Leistungsdatenübericht: ") + NachVorName);
    BaueFenster();
    Start();
}

TFLDUebersicht::~TFLDUebersicht()
{
    // The views read the grid, a member that dies before the dialog deletes its children.
    delete m_tabelle;
    // The model follows the table that shows it. Deleting a child also takes it out of its parent,
    // so the later cleanup by Qt does not reach these two again.
    delete m_modell;
}

// Creates the widgets and connects them, without showing data yet. Widgets made without a parent
// get one when the layouts and the splitter take them in.
void TFLDUebersicht::BaueFenster()
{
    auto* knoepfe = new QHBoxLayout;
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Export"), QStringLiteral("Export"), QStringLiteral("document-export"),
                 QStringLiteral("Export der Daten in verschiedene Dateiformate"), [this] { Action_Export(); });
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Drucken"), QStringLiteral("Drucken"), QStringLiteral("document-print"),
                 QStringLiteral("Übersicht drucken"), [this] { Action_Drucken(); });
    knoepfe->addSpacing(16);
    m_einspaltig = MitHinweis(new QCheckBox(QStringLiteral("Zeige Leistungsübersichten einspaltig")),
                              QStringLiteral("Leistungsübersichten ein- bzw zweispaltig anzeigen"));
    m_einspaltig->setObjectName(QStringLiteral("cbZeigeLDUebersichtEinspaltig"));
    // The signal clicked comes only from the user, so setting the box from code would not reload
    // anything.
    connect(m_einspaltig, &QCheckBox::clicked, this, [this] { ZeigeLeistungsdaten(m_sid); });
    knoepfe->addWidget(m_einspaltig);
    knoepfe->addSpacing(16);
    auto* gruppe = MitHinweis(new QGroupBox, QStringLiteral("Anzeige der Notenverteilung als Querschnitt (alle Fächer "
                                                            "eines LA) oder als Längsschnitt (alle LAs eines Faches)"));
    gruppe->setObjectName(QStringLiteral("aorgNVQuerLaengsSchnitt"));
    gruppe->setFlat(true);
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->setContentsMargins(4, 0, 4, 0);
    m_modus = new QButtonGroup(this);
    for (const QString& text : {QStringLiteral("Querschnitt"), QStringLiteral("Längsschnitt")}) {
        auto* knopf = new QRadioButton(text);
        knopf->setObjectName(QStringLiteral("Modus_") + text);
        // The number of buttons already in the group serves as the id: "Querschnitt" gets 0 and
        // "Längsschnitt" 1. SetzeQuerschnittModus, Start and the handler below rely on these two
        // numbers.
        m_modus->addButton(knopf, int(m_modus->buttons().size()));
        gruppenLayout->addWidget(knopf);
    }
    // idClicked stays silent when code checks a button, so SetzeQuerschnittModus can set the
    // buttons without calling itself.
    connect(m_modus, &QButtonGroup::idClicked, this, [this](int Id) { SetzeQuerschnittModus(Id == 0); });
    knoepfe->addWidget(gruppe);
    knoepfe->addStretch(1);
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Schliessen"), QStringLiteral("Schließen"),
                 QStringLiteral("window-close"), QStringLiteral("Dialog schließen (Esc)"), [this] { reject(); });

    m_modell = new tLDGitterModell(m_gitter, this);
    m_tabelle = MitHinweis(new QTableView, QStringLiteral("Schülerdaten"));
    m_tabelle->setObjectName(QStringLiteral("asgLD"));
    m_tabelle->setModel(m_modell);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelle->setWordWrap(true);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_tabelle->horizontalHeader()->setHighlightSections(false);
    m_fest = new tFixierteSpalten(*m_tabelle);
    // This must follow setModel, which gives the table a new selection model; a connection made
    // earlier would hang on the old one.
    connect(m_tabelle->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Neu, const QModelIndex& Alt) {
                // A cross-section belongs to a column and a longitudinal section to a row, so only
                // a move in that direction needs a new calculation. Going from column 4 to 5 in
                // the same row redraws the cross-section but leaves a longitudinal section alone.
                // Rows are translated from model to grid counting first.
                if (m_querschnittModus && Neu.column() != Alt.column())
                    AktualisiereNotenverteilung(Neu.column());
                else if (!m_querschnittModus && Neu.row() != Alt.row())
                    AktualisiereNotenverteilung(m_modell->GitterZeile(Neu.row()));
            });

    m_diagramm = MitHinweis(new tUebersichtsDiagramm,
                            QStringLiteral("Notenverteilung (Doppelklick: Wechsel Querschnitt / Längsschnitt)"));
    m_diagramm->setObjectName(QStringLiteral("ChartLDVerteilung"));
    m_diagramm->chart()->setTitle(QStringLiteral("Notenverteilung"));
    m_diagramm->setMinimumHeight(240);
    connect(m_diagramm, &tUebersichtsDiagramm::Doppelklick, this,
            [this] { SetzeQuerschnittModus(!m_querschnittModus); });
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Diagrammmenue"));
    DiagrammBefehleEinfuegen(*menue, *m_diagramm, QStringLiteral("Notenverteilung.png"));
    menue->addSeparator();
    m_menueQuer = menue->addAction(QStringLiteral("Querschnitt"), this, [this] { SetzeQuerschnittModus(true); });
    m_menueLaengs = menue->addAction(QStringLiteral("Längsschnitt"), this, [this] { SetzeQuerschnittModus(false); });
    SetzeBildname(m_menueQuer, QStringLiteral("qz4-querschnitt"));
    SetzeBildname(m_menueLaengs, QStringLiteral("qz4-laengsschnitt"));
    // Choosing a checkable action flips its mark, even if it was already set.
    // SetzeQuerschnittModus sets both marks anew afterwards, so exactly one stays checked.
    m_menueQuer->setCheckable(true);
    m_menueLaengs->setCheckable(true);
    m_diagramm->SetzeKontextmenue(menue);

    m_teiler = new QSplitter(Qt::Vertical);
    m_teiler->setObjectName(QStringLiteral("Teiler"));
    m_teiler->addWidget(m_tabelle);
    m_teiler->addWidget(m_diagramm);
    m_teiler->setStretchFactor(0, 3);
    m_teiler->setStretchFactor(1, 2);

    m_zoom = MitHinweis(new QSlider(Qt::Horizontal),
                        QStringLiteral("Tabellendaten vergrößern / verkleinern (Strg + Numpad \"+\" /  \"- \")"));
    m_zoom->setObjectName(QStringLiteral("atb_Zoom"));
    // The slider is the only store of the zoom, and its range limits every way of changing it: at
    // 5, a further step by shortcut stays at 5 and triggers nothing.
    m_zoom->setRange(-5, 5);
    m_zoom->setPageStep(1);
    m_zoom->setMaximumWidth(140);
    // Dragging, the shortcuts and SetzeZoomFaktor all meet in this signal.
    connect(m_zoom, &QSlider::valueChanged, this, &TFLDUebersicht::ZoomAnwenden);
    m_status = new QStatusBar;
    m_status->setObjectName(QStringLiteral("Statusleiste"));
    m_status->setSizeGripEnabled(false);
    m_umfang = new QLabel;
    m_umfang->setObjectName(QStringLiteral("Umfang"));
    m_status->addPermanentWidget(m_umfang);
    m_status->addPermanentWidget(m_zoom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(m_teiler, 1);
    layout->addWidget(m_status);

    ZoomKuerzel(*this, [this](int Schritt) { m_zoom->setValue(m_zoom->value() + Schritt); });
    auto* export_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_X), this);
    connect(export_, &QShortcut::activated, this, [this] { Action_Export(); });
}

// Applies style, size and mode, then loads the data. The window style comes before the zoom
// because ZoomAnwenden starts from the table's font and replaces its size.
void TFLDUebersicht::Start()
{
    const tAllgProgParameter& a = m_dat.Parameter.Allgemein;
    WendeFensterStilAn(this, {a.BildschirmFont, a.FontSizeBF, a.ErgebnisFont, a.FontSizeEF});
    m_modell->SetzeZeilenwechsel(FarbeAusFarbwert(quint32(a.ZeilenwechselFarbe)));
    resize(kBreite, kHoehe);
    const tFormular& f = m_dat.LDUebersichtFenster;
    // A width or height of 0 means that no geometry is remembered; the opening size then stays.
    if (f.W > 0 && f.H > 0) {
        FormularAnwenden(this, f);
        // The settings' first size is too small for a grid with a chart under it.
        resize(qMax(f.W, kBreite), qMax(f.H, kHoehe));
    }
    // The mode must stand before the data is loaded, since loading ends by drawing the
    // distribution. It is set piece by piece here because SetzeQuerschnittModus would evaluate a
    // grid that is not built yet.
    m_querschnittModus = true;
    m_menueQuer->setChecked(true);
    m_menueLaengs->setChecked(false);
    m_modus->button(0)->setChecked(true);
    ZeigeLeistungsdaten(m_sid);
    // The slider may have stood at 0 already: the zoom applies either way.
    ZoomAnwenden();
}

// Reads the student, rebuilds the grid and brings the table, the period count and the chart into
// line with it. If the reading fails, the window stays open with an empty history.
void TFLDUebersicht::ZeigeLeistungsdaten(int SID)
{
    {
        // The block limits this object's life to the reading.
        tWarteCursor warten;
        // Emptied first, so nothing of an earlier student remains. A reader that fails may already
        // have filled part of the entries, hence the clearing below; a missing reader is caught
        // before the call, which would throw.
        m_historie = {};
        if (!m_leser || !m_leser(SID, m_historie))
            m_historie.LD.clear();
    }
    tLDGitterVorgaben vorgaben;
    vorgaben.AbschnittsBez = m_dat.VarnikDaten.AbschnittsBez;
    vorgaben.FaecherSortierung = m_dat.sAlleFaecherS1Sort;
    vorgaben.SchulformGEGMSK = IsSchulformGEGMSK(m_dat.VarnikDaten);
    vorgaben.Einspaltig = m_einspaltig->isChecked();
    m_gitter.Baue(m_historie, vorgaben);
    m_modell->Neu();
    // Set for every column on each load, because a rebuilt grid can hide other columns than the
    // one before.
    for (int C = 0; C < m_gitter.Spaltenzahl(); ++C)
        m_tabelle->setColumnHidden(C, m_gitter.SpalteVerborgen(C));
    m_fest->SetzeAnzahl(m_gitter.FesteSpalten());
    m_tabelle->resizeColumnsToContents();
    // Rows come after columns: with word wrap, the height a row needs depends on the column
    // widths.
    m_tabelle->resizeRowsToContents();
    // As a click would: the first grade cell of the first period shown.
    if (m_modell->rowCount() > 0) {
        int C = m_gitter.FesteSpalten();
        // Starts behind the fixed columns and steps over hidden ones: with 3 fixed columns and
        // column 3 hidden, column 4 is taken. The search ends at the last column at the latest, so
        // the index stays within the grid.
        while (C < m_gitter.Spaltenzahl() - 1 && m_gitter.SpalteVerborgen(C))
            ++C;
        // Without the blocker, the change of cell would already calculate a distribution, and the
        // call at the end of this method would do it again.
        const QSignalBlocker still(m_tabelle->selectionModel());
        m_tabelle->setCurrentIndex(m_modell->index(0, C));
    }
    m_umfang->setText(QStringLiteral("%1 Lernabschnitte").arg(m_historie.AnzahlLA()));
    // Zero stands for the current cell, which was set just above.
    AktualisiereNotenverteilung(0);
}

// Grid rows include the fixed ones on top, model rows do not: with one fixed row, grid row 3 is
// model row 2. Signals are not blocked here, so the distribution follows the new cell.
void TFLDUebersicht::WaehleZelle(int Zeile, int Spalte)
{
    m_tabelle->setCurrentIndex(m_modell->index(Zeile - m_gitter.FesteZeilen(), Spalte));
}

void TFLDUebersicht::AktualisiereNotenverteilung(int P)
{
    // Both results are emptied and only the one of the current mode is filled again, so the
    // accessor of the other mode returns an empty result.
    m_querschnitt = {};
    m_laengsschnitt = {};
    const QModelIndex aktuell = m_tabelle->currentIndex();
    if (m_querschnittModus) {
        // Without a current cell the column is -1, and that is what the grid receives; the other
        // branch passes -1 explicitly in the same case.
        m_querschnitt = m_gitter.BerechneQuerschnitt(P > 0 ? P : aktuell.column());
        ZeigeQuerschnitt();
    } else {
        m_laengsschnitt = m_gitter.BerechneLaengsschnitt(P >= 1              ? P
                                                         : aktuell.isValid() ? m_modell->GitterZeile(aktuell.row())
                                                                             : -1);
        ZeigeLaengsschnitt();
    }
}

void TFLDUebersicht::ZeigeQuerschnitt()
{
    m_diagramm->ZeigeBalken(m_querschnitt.Titel, QuerschnittBalken(m_querschnitt), false);
}

// The colour of each point is settled here through Notenfarbe, so the chart receives finished
// points and needs no rule for grades.
void TFLDUebersicht::ZeigeLaengsschnitt()
{
    QList<tUebersichtsDiagramm::tPunkt> punkte;
    for (const tNotenPunkt& p : m_laengsschnitt.Werte)
        punkte.append({p.X, p.Y, p.L, Notenfarbe(p.Y)});
    m_diagramm->ZeigeNotenverlauf(m_laengsschnitt.Titel, punkte);
}

// Radio buttons, menu entries and the double click on the chart all switch the mode here, which
// keeps the controls in step with m_querschnittModus. The current cell stays: after the
// cross-section of its column comes the longitudinal section of its row.
void TFLDUebersicht::SetzeQuerschnittModus(bool Querschnitt)
{
    m_querschnittModus = Querschnitt;
    m_menueQuer->setChecked(Querschnitt);
    m_menueLaengs->setChecked(!Querschnitt);
    m_modus->button(Querschnitt ? 0 : 1)->setChecked(true);
    AktualisiereNotenverteilung(0);
}

int TFLDUebersicht::ZoomFaktor() const
{
    return m_zoom->value();
}

// The slider limits the value, so 8 becomes 5. A value it already has sends no signal and leaves
// the fonts untouched.
void TFLDUebersicht::SetzeZoomFaktor(int Zoom)
{
    m_zoom->setValue(Zoom);
}

// Derives the font size from the setting plus the zoom, never below 6 points: 12 with zoom 3 gives
// 15, while 10 with zoom -5 would give 5 and becomes 6. Without a positive size in the settings,
// 10 is the base.
void TFLDUebersicht::ZoomAnwenden()
{
    const int basis = m_dat.Parameter.Allgemein.FontSizeBF > 0 ? m_dat.Parameter.Allgemein.FontSizeBF : 10;
    QFont schrift = m_tabelle->font();
    schrift.setPointSize(qMax(6, basis + m_zoom->value()));
    m_tabelle->setFont(schrift);
    m_tabelle->horizontalHeader()->setFont(schrift);
    // The model gets the font as well, and before the measuring below, so that the widths are
    // taken with the new size.
    m_modell->SetzeSchrift(schrift);
    m_tabelle->resizeColumnsToContents();
    // Adds 4 pixels to the measured width. Each call measures anew first, so the extra does not
    // grow with repeated zooming.
    for (int C = 0; C < m_modell->columnCount(); ++C)
        m_tabelle->setColumnWidth(C, m_tabelle->columnWidth(C) + 4);
    m_tabelle->resizeRowsToContents();
}

void TFLDUebersicht::Action_Export()
{
    // Uses the same colour setting that Start gave the model. The source is the grid and not the
    // table widget, so the zoom has no influence on the export.
    tLDGitterExport tabelle(m_gitter, FarbeAusFarbwert(quint32(m_dat.Parameter.Allgemein.ZeilenwechselFarbe)), true);
    ExportiereGrid(tabelle, ExportFormat::Beibehalten, QString());
}

void TFLDUebersicht::Action_Drucken()
{
    const tLDGitterExport tabelle(m_gitter, FarbeAusFarbwert(quint32(m_dat.Parameter.Allgemein.ZeilenwechselFarbe)),
                                  true);
    // The head carries the student's name and the time of printing; the two fields between them
    // stay empty.
    const QString kopf = Druckkopfzeile({QStringLiteral("Schülerdaten"), m_name, {}, {}, tUhr::Jetzt()});
    GitterDrucken(tabelle, {.Titel = kopf, .Vorspann = {}, .Dokumentname = QStringLiteral("Schülerdaten")}, this);
}

// Restores the height of the chart on the first showing only. The event comes again when the
// window is hidden and shown, and a split moved by the user in the meantime must survive that.
void TFLDUebersicht::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    if (m_aufgeteilt)
        return;
    m_aufgeteilt = true;
    const int hoehe = m_dat.LDUebersichtFenster.Aufteilung[1];
    if (hoehe <= 0)
        return;
    // Once the window's layout has settled: the parts share what the handle leaves.
    QTimer::singleShot(0, this, [this, hoehe] {
        const int summe = m_teiler->sizes().value(0) + m_teiler->sizes().value(1);
        // The table gets what the chart leaves, but asks for at least 120: of 600 in total with
        // 240 stored, 360 remain for it; with 550 stored it asks for 120 instead of 50.
        m_teiler->setSizes({qMax(120, summe - hoehe), hoehe});
    });
}

// The Close button, Esc and the window's own close button all end here, so the geometry is noted
// whichever way is used. It is taken before the base class hides the window, while the sizes still
// hold.
void TFLDUebersicht::done(int Ergebnis)
{
    tFormular& f = m_dat.LDUebersichtFenster;
    FormularMerken(this, f);
    f.Aufteilung[1] = m_diagramm->height();
    QDialog::done(Ergebnis);
}

// Status tips travel from the widget under the mouse up to its parents, and a plain dialog has no
// status bar to receive them. An empty tip, sent when the mouse leaves, clears the message;
// returning true keeps the tip from travelling on.
bool TFLDUebersicht::event(QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::StatusTip) {
        m_status->showMessage(static_cast<QStatusTipEvent*>(Ereignis)->tip());
        return true;
    }
    return QDialog::event(Ereignis);
}
