/*
 * Shows how many students of a class fall to each qualification or forecast, as a count table and
 * a bar chart, with the students of the chosen row beside them. The statistics come in through the
 * constructor and stay as they are; afterwards only the selection and the zoom change. A click on
 * a bar goes through WaehleZeile to a row of the count table, and each change of row refills the
 * student list in SchuelerZeigen. Rows are counted from 1 between these methods and from 0 only
 * inside the table widgets. Screen, export and print take the counts from the same m_zaehlExport.
 */
#include "overviews/ui/FPDUebersicht.h"

#include "app/settings/QZ4Dat.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/GitterDruck.h"
#include "classview/Drucktitel.h"
#include "engine/PruefOrdnung.h"
#include "engine/Uhr.h"
#include "export/GridExport.h"
#include "overviews/ui/DiagrammBefehle.h"
#include "overviews/ui/UebersichtsBedienung.h"
#include "overviews/ui/UebersichtsDiagramm.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Limits for the zoom, applied in SetzeZoomFaktor to remembered values as well as to shortcuts.
constexpr int kZoomMin = -5;
constexpr int kZoomMax = 5;
constexpr int kBreite = 1100;
constexpr int kHoehe = 720;

// Leaves out the editable flag, so the cell can be selected but not changed. The table that
// receives the item owns it.
QTableWidgetItem* Zelle(const QString& Text, Qt::Alignment Ausrichtung = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* z = new QTableWidgetItem(Text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    z->setTextAlignment(Ausrichtung);
    return z;
}

// Starts without rows and with one column per heading; the callers set the row count before they
// fill in cells.
QTableWidget* Tabelle(const QString& Name, const QString& Hinweis, const QStringList& Koepfe)
{
    auto* t = MitHinweis(new QTableWidget(0, int(Koepfe.size())), Hinweis);
    t->setObjectName(Name);
    t->setHorizontalHeaderLabels(Koepfe);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setAlternatingRowColors(true);
    return t;
}

} // namespace

// The order matters: the tables must exist before style, zoom and selection are applied, and the
// zoom comes after the style because both deal with the fonts. m_zaehlExport is made from the
// statistics in m_uebersicht, so m_uebersicht has to be declared before it.
TFPDUebersicht::TFPDUebersicht(tQZ4Dat& Dat, const tProgKlassenStat& Statistik, const QStringList& Liste,
                               QWidget* Eltern)
    : QDialog(Eltern), m_dat(Dat), m_uebersicht(Statistik, Liste), m_zaehlExport(m_uebersicht.Statistik())
{
    HilfeMitF1(*this, kHilfeThema, Dat);
    setObjectName(QStringLiteral("FPDUebersicht"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setModal(true);
    setWindowTitle(Grundtitel());
    BaueFenster();
    const tAllgProgParameter& a = m_dat.Parameter.Allgemein;
    WendeFensterStilAn(this, {a.BildschirmFont, a.FontSizeBF, a.ErgebnisFont, a.FontSizeEF});
    resize(kBreite, kHoehe);
    const tFormular& f = m_dat.PDUebersichtFenster;
    if (f.W > 0 && f.H > 0) {
        FormularAnwenden(this, f);
        // The settings' first size leaves the chart's labels no room.
        resize(qMax(f.W, kBreite), qMax(f.H, kHoehe));
    }
    SetzeZoomFaktor(f.ZoomFaktor);
    // Selects the first row so that the student list is filled when the window opens.
    WaehleZeile(1);
}

QString TFPDUebersicht::Klasse() const
{
    const tProgSteuerParameter& s = m_dat.Parameter.Steuerung;
    // A grade file has no host class; its name tells which class it holds.
    return !s.VarnikKlasse.isEmpty() || s.DateiFN.isEmpty() ? s.VarnikKlasse : QFileInfo(s.DateiFN).fileName();
}

QString TFPDUebersicht::Grundtitel() const
{
    return tPrognosenUebersicht::Fenstertitel(Klasse());
}

void TFPDUebersicht::BaueFenster()
{
    auto* knoepfe = new QHBoxLayout;
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Export"), QStringLiteral("Export"), QStringLiteral("document-export"),
                 QStringLiteral("Export der Daten in verschiedene Dateiformate"), [this] { Action_Export(); });
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Drucken"), QStringLiteral("Drucken"), QStringLiteral("document-print"),
                 QStringLiteral("Übersicht drucken"), [this] { Action_Drucken(); });
    knoepfe->addStretch(1);
    Befehlsknopf(*knoepfe, QStringLiteral("Knopf_Schliessen"), QStringLiteral("Schließen"),
                 QStringLiteral("window-close"), QStringLiteral("Dialog schließen (Esc)"), [this] { reject(); });

    m_zaehltabelle =
        Tabelle(QStringLiteral("Zaehltabelle"), QStringLiteral("Anzahl der Schüler je Abschluss / Prognose"),
                {QStringLiteral("Abschluss / Prognose"), QStringLiteral("Anzahl")});
    // The rows must exist before the cells are set, because the widget does not take items outside
    // its range.
    m_zaehltabelle->setRowCount(int(m_uebersicht.Statistik().size()));
    // Row i of the table is row i + 1 of the export, so the first count comes from export row 1.
    for (int i = 0; i < m_zaehltabelle->rowCount(); ++i) {
        m_zaehltabelle->setItem(i, 0, Zelle(m_zaehlExport.Anzeigetext(i + 1, 0)));
        m_zaehltabelle->setItem(i, 1, Zelle(m_zaehlExport.Anzeigetext(i + 1, 1), Qt::AlignRight | Qt::AlignVCenter));
    }
    m_zaehltabelle->horizontalHeader()->setStretchLastSection(true);
    m_zaehltabelle->horizontalHeader()->setHighlightSections(false);
    // Reacts to the arrow keys as well as to clicks. The handler fills the student table, which is
    // created next, so no cell may become current before that.
    connect(m_zaehltabelle, &QTableWidget::currentCellChanged, this, [this] { SchuelerZeigen(); });

    m_schuelertabelle =
        Tabelle(QStringLiteral("Schuelertabelle"), QStringLiteral("Schüler der gewählten Abschlüsse / Prognosen"),
                {QStringLiteral("#"), QStringLiteral("Nachname"), QStringLiteral("Vorname"), QStringLiteral("Prog."),
                 QStringLiteral("NP")});
    m_schuelertabelle->horizontalHeader()->setStretchLastSection(true);

    m_diagramm = new tUebersichtsDiagramm;
    m_diagramm->setObjectName(QStringLiteral("Diagramm"));
    m_diagramm->setMinimumSize(420, 300);
    m_diagramm->setToolTip(QStringLiteral("Verteilung der Abschlüsse / Prognosen (Klick: Schüler anzeigen)"));
    m_diagramm->ZeigeBalken(m_uebersicht.Diagrammtitel(), m_uebersicht.Balken(), true);
    // The chart reports the index of a bar, which ZeileDesBalkens turns into the row number that
    // WaehleZeile expects.
    connect(m_diagramm, &tUebersichtsDiagramm::BalkenGeklickt, this,
            [this](int Balken) { WaehleZeile(tPrognosenUebersicht::ZeileDesBalkens(Balken)); });
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Diagrammmenue"));
    DiagrammBefehleEinfuegen(*menue, *m_diagramm, QStringLiteral("Prognosen.png"));
    m_diagramm->SetzeKontextmenue(menue);

    m_links = new QSplitter(Qt::Vertical);
    m_links->addWidget(m_zaehltabelle);
    m_links->addWidget(m_diagramm);
    // Only the chart has a stretch factor here, so additional height goes to it and the count
    // table keeps its own.
    m_links->setStretchFactor(1, 1);
    m_teiler = new QSplitter(Qt::Horizontal);
    m_teiler->setObjectName(QStringLiteral("Teiler"));
    m_teiler->addWidget(m_links);
    m_teiler->addWidget(m_schuelertabelle);
    m_teiler->setStretchFactor(0, 3);
    m_teiler->setStretchFactor(1, 2);
    // Starts with 660 to 440 of the 1100 pixels; showEvent replaces this if a width is remembered.
    m_teiler->setSizes({kBreite * 3 / 5, kBreite * 2 / 5});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(m_teiler, 1);

    // Steps start from m_zoom, which already holds the limited value: pressing on at the upper end
    // does not pile up steps that would have to be undone.
    ZoomKuerzel(*this, [this](int Schritt) { SetzeZoomFaktor(m_zoom + Schritt); });
}

// Counts from 1; without a current row the widget reports -1 and the result is 0.
int TFPDUebersicht::AktuelleZeile() const
{
    return m_zaehltabelle->currentRow() + 1;
}

// Brings a number outside the table to its nearest end: with 8 rows, 0 selects the first and 12
// the last.
void TFPDUebersicht::WaehleZeile(int Zeile)
{
    m_zaehltabelle->setCurrentCell(qBound(1, Zeile, m_zaehltabelle->rowCount()) - 1, 0);
    // Called explicitly because the table sends no signal if the cell was already current. After a
    // real change the list is simply filled a second time with the same students.
    SchuelerZeigen();
}

// Refills the list for the current row. The row count is set first, which drops surplus rows of a
// longer list before; setItem replaces and deletes the old cells. The first column numbers the
// students anew from 1.
void TFPDUebersicht::SchuelerZeigen()
{
    const QList<tUebersichtSchueler> schueler = m_uebersicht.Schueler(AktuelleZeile());
    m_schuelertabelle->setRowCount(int(schueler.size()));
    for (int i = 0; i < schueler.size(); ++i) {
        const tUebersichtSchueler& s = schueler.at(i);
        m_schuelertabelle->setItem(i, 0, Zelle(QString::number(i + 1), Qt::AlignRight | Qt::AlignVCenter));
        m_schuelertabelle->setItem(i, 1, Zelle(s.Nachname));
        m_schuelertabelle->setItem(i, 2, Zelle(s.Vorname));
        m_schuelertabelle->setItem(i, 3, Zelle(s.Prognose));
        m_schuelertabelle->setItem(i, 4, Zelle(s.NP));
    }
    m_schuelertabelle->resizeColumnsToContents();
}

// Limits the zoom and gives both tables a font of the set size plus zoom, with 6 points as the
// minimum: 10 and -5 lead to 6 and not 5. If the setting is not positive, 10 is used.
void TFPDUebersicht::SetzeZoomFaktor(int Zoom)
{
    m_zoom = qBound(kZoomMin, Zoom, kZoomMax);
    const int basis = m_dat.Parameter.Allgemein.FontSizeBF > 0 ? m_dat.Parameter.Allgemein.FontSizeBF : 10;
    for (QTableWidget* t : {m_zaehltabelle, m_schuelertabelle}) {
        QFont schrift = t->font();
        schrift.setPointSize(qMax(6, basis + m_zoom));
        t->setFont(schrift);
        t->horizontalHeader()->setFont(schrift);
        // The vertical header is hidden but still governs the row height. Setting its default also
        // covers the rows that SchuelerZeigen adds later.
        t->verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 6);
        t->resizeColumnsToContents();
    }
}

// Exports the counts only; the student list is not part of it.
void TFPDUebersicht::Action_Export()
{
    ExportiereGrid(m_zaehlExport, ExportFormat::Beibehalten, QString());
}

void TFPDUebersicht::Action_Drucken()
{
    // The head names the class, the learning period and the examination rules, and takes the time
    // at the moment of printing. As in the export, the counts alone are printed.
    const QString kopf = Druckkopfzeile({QStringLiteral("Übersicht Prognosen"), Klasse(), DruckLernabschnitt(m_dat),
                                         PruefOrdText(m_dat.Parameter.KlassenAnalyse.PruefOrdID, 0), tUhr::Jetzt()});
    GitterDrucken(m_zaehlExport, {.Titel = kopf, .Vorspann = {}, .Dokumentname = QStringLiteral("Übersicht Prognosen")},
                  this);
}

// Divides the window on the first showing only, so that hiding and showing it again keeps what the
// user has set since.
void TFPDUebersicht::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    if (m_aufgeteilt)
        return;
    m_aufgeteilt = true;
    const tFormular& f = m_dat.PDUebersichtFenster;
    // The parts share what the handles leave.
    const auto summe = [](const QSplitter* S) { return S->sizes().value(0) + S->sizes().value(1); };
    // Entry 1 is the height of the chart, as done() stores it. Without one, the count table asks
    // for exactly its rows, its header and 4 pixels: 8 rows of 20 and a header of 24 make 188. The
    // chart asks for the full height, and the splitter fits both into the space there is.
    if (f.Aufteilung[1] > 0)
        m_links->setSizes({qMax(80, summe(m_links) - f.Aufteilung[1]), f.Aufteilung[1]});
    else
        m_links->setSizes(
            {m_zaehltabelle->verticalHeader()->length() + m_zaehltabelle->horizontalHeader()->height() + 4,
             m_links->height()});
    // Entry 2 is the width of the student list: of 1090 in total with 440 stored, 650 go to the
    // left side, which asks for at least 200.
    if (f.Aufteilung[2] > 0)
        m_teiler->setSizes({qMax(200, summe(m_teiler) - f.Aufteilung[2]), f.Aufteilung[2]});
}

// Each way of closing passes through here. The sizes are read before the base class hides the
// window, and their indices must match those in showEvent.
void TFPDUebersicht::done(int Ergebnis)
{
    tFormular& f = m_dat.PDUebersichtFenster;
    FormularMerken(this, f);
    f.Aufteilung[1] = m_diagramm->height();
    f.Aufteilung[2] = m_schuelertabelle->width();
    QDialog::done(Ergebnis);
}

bool TFPDUebersicht::event(QEvent* Ereignis)
{
    // The hint of the control under the mouse stands in the title.
    if (Ereignis->type() == QEvent::StatusTip) {
        const QString tipp = static_cast<QStatusTipEvent*>(Ereignis)->tip();
        // An empty tip comes when the mouse leaves a control and brings the normal title back.
        // Returning true ends the handling here, so the tip does not travel on to the parent
        // window.
        setWindowTitle(tipp.isEmpty() ? Grundtitel() : QStringLiteral("Übersicht Prognosen - ") + tipp);
        return true;
    }
    return QDialog::event(Ereignis);
}
