#include "classview/ui/FQZ4.h"

#include "app/messages/Meldung.h"
#include "app/messages/TextEingabe.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/ui/FensterBilder.h"
#include "classview/Befehlsbilder.h"
#include "classview/Fenstertitel.h"
#include "classview/HostBefehle.h"
#include "engine/DokuRichText.h"
#include "app/ui/FilterAuswahl.h"
#include "app/ui/FilterKopf.h"
#include "app/ui/FixierteSpalten.h"
#include "app/ui/Suchleiste.h"
#include "app/ui/ZellgroessenDelegat.h"
#include "classview/ui/ErgebnisBereich.h"
#include "classview/ui/FNSA.h"
#include "classview/ui/FSuchenErsetzen.h"
#include "classview/ui/KlassenTabellenModell.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

TFQZ4::TFQZ4(tQZ4Dat& Dat, QWidget* Parent)
    : QMainWindow(Parent), m_dat(Dat), m_tabelle(Dat), m_datei(m_tabelle, ModulStartParameter()), m_lauf(m_tabelle), m_filter(m_tabelle)
{
    setObjectName(QStringLiteral("FQZ4"));
    setWindowTitle(GrundTitel);
    // A sensible first size until the stored geometry is applied.
    resize(1280, 800);

    m_modell = new tKlassenTabellenModell(m_tabelle, this);
    m_gitter = new QTableView;
    m_gitter->setObjectName(QStringLiteral("Gitter"));
    m_gitter->setHorizontalHeader(new tFilterKopf(m_gitter));
    m_gitter->setModel(m_modell);
    m_gitter->setSortingEnabled(false);
    // A cut text ends in "…" instead of a second line nobody sees.
    m_gitter->setWordWrap(false);
    m_gitter->horizontalHeader()->setSectionsMovable(false);
    m_gitter->verticalHeader()->setDefaultSectionSize(m_gitter->fontMetrics().height() + 6);
    // The mark column and the ID stand where row numbers would.
    m_gitter->verticalHeader()->hide();
    m_kopfFlaeche = m_gitter->horizontalHeader()->viewport();
    m_kopfFlaeche->installEventFilter(this);
    connect(m_gitter->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Spalte, int, int Breite) {
        if (m_spalteVonHand)
            m_spaltenbreiten.Setze(m_tabelle.RohKopf(Spalte), Breite);
    });
    m_gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every load and calculation fits the columns to the texts, mostly the same ones.
    m_gitter->setItemDelegate(new tZellgroessenDelegat(m_gitter));
    // Enter closes an editor with this hint; leaving the cell otherwise does not.
    connect(m_gitter->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint Hinweis) {
                if (Hinweis == QAbstractItemDelegate::SubmitModelCache)
                    EingabeWeiter();
            });

    m_ergebnisse = new tErgebnisBereich;
    m_teiler = new QSplitter(Qt::Horizontal);
    m_teiler->setObjectName(QStringLiteral("Klassenteiler"));
    m_fixiert = new tFixierteSpalten(*m_gitter, new tFilterKopf);
    m_tippFlaechen = {m_gitter, m_fixiert->Ansicht()};
    for (QObject* flaeche : m_tippFlaechen)
        flaeche->installEventFilter(this);
    m_suchleiste = new tSuchleiste(*m_gitter);
    m_suchleiste->hide();
    connect(m_suchleiste, &tSuchleiste::Geschlossen, this, [this] {
        m_dat.Parameter.KlassenAnalyse.SuchFensterZeigen = false;
        AnsichtAktualisieren();
    });
    auto* gitterBereich = new QWidget;
    auto* gitterLayout = new QVBoxLayout(gitterBereich);
    gitterLayout->setContentsMargins(0, 0, 0, 0);
    gitterLayout->setSpacing(0);
    gitterLayout->addWidget(m_gitter, 1);
    gitterLayout->addWidget(m_suchleiste);
    m_teiler->addWidget(gitterBereich);
    m_teiler->addWidget(m_ergebnisse);
    m_teiler->setStretchFactor(0, 3);
    m_teiler->setStretchFactor(1, 1);
    m_ergebnisse->hide();

    BaueAktionen();
    BaueMenues();
    BaueLeiste();
    BaueStatusleiste();
    BaueKontextmenue();

    auto* mitte = new QWidget;
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_leiste);
    // Host mode: what the current cell holds and whether it may be changed.
    m_infoZeile = new QLabel;
    m_infoZeile->setObjectName(QStringLiteral("InfoZeile"));
    m_infoZeile->setTextFormat(Qt::RichText);
    m_infoZeile->setContentsMargins(4, 2, 4, 2);
    m_infoZeile->hide();
    layout->addWidget(m_infoZeile);
    layout->addWidget(m_teiler, 1);
    setCentralWidget(mitte);

    m_datei.Anbindung.AnsichtAktualisieren = [this] { AnsichtAktualisieren(); };
    m_datei.Anbindung.ErgebnisseZeigen = [this](const QString& Text) { m_fenster->ErgebnisTextZeigen(Text); };
    connect(m_modell, &tKlassenTabellenModell::EingabeAbgelehnt, this,
            [](const QModelIndex&, const QString& Titel, const QString& Text) {
                ZeigeMeldung(Titel, Text, QString(), miWarnung, MeldungsButton::OK);
            });
    connect(&m_tabelle, &tKlassenTabelle::PruefOrdGeaendert, this, [this] { AnsichtAktualisieren(); });
    connect(&m_tabelle, &tKlassenTabelle::StrukturGeaendert, this, [this] {
        TitelAktualisieren();
        ErgebnisseZeigen();
    });
    connect(&m_tabelle, &tKlassenTabelle::ZelleGeaendert, this, [this] { TitelAktualisieren(); });
    // The table follows every cell change (the current column too: a search,
    // the info line and the focus colour start from it); a new row also
    // refreshes the panes and the single analysis.
    connect(m_gitter->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Aktuell, const QModelIndex& Vorher) {
                if (Aktuell.isValid())
                    m_tabelle.SetzeAktuelleZelle(Aktuell.row() + 1, Aktuell.column());
                InfoZeileAktualisieren();
                if (Aktuell.row() == Vorher.row() && Aktuell.isValid() == Vorher.isValid())
                    return;
                ErgebnisseZeigen();
                if (Aktuell.isValid())
                    m_fenster->ZeileGewechselt(m_tabelle.AktuelleZeile());
            });
    // A double click opens the student's single analysis, unless it starts editing the cell.
    connect(m_gitter, &QTableView::doubleClicked, this, [this] {
        if (!m_bearbeiten)
            Action_Analyse_MarkierterDatensatz();
    });
    // The grid keeps the width the user gives it beside the panes.
    connect(m_teiler, &QSplitter::splitterMoved, this, [this] {
        if (m_ergebnisse->isVisible())
            m_dat.Formularfenster.Aufteilung[0] = m_teiler->sizes().value(0);
    });
    for (tErgebnisAnzeige* pane : {m_ergebnisse->Pane05(), m_ergebnisse->Pane20()}) {
        connect(pane, &tErgebnisAnzeige::HilfethemaGewaehlt, this, [this](const QString& Thema) {
            ZeigeHilfethema(HilfethemaDesVerweises(Thema));
        });
        pane->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint& Ort) {
            QMenu menue;
            QAction* begruendung = menue.addAction(QStringLiteral("Referenz Begründung"));
            begruendung->setIcon(BilderAnwender()->Bild(BefehlsBild(begruendung->text())));
            begruendung->setToolTip(QStringLiteral("Referenz Begründung bearbeiten"));
            begruendung->setEnabled(m_tabelle.Modus() == amDatei && m_tabelle.CbH(QStringLiteral("Beg"), false) >= 0);
            if (menue.exec(pane->mapToGlobal(Ort)) == begruendung)
                ReferenzBegruendung();
        });
    }
    // The fixed columns lie over the grid's own header, so both carry the drop-downs.
    for (QTableView* ansicht : {m_gitter, m_fixiert->Ansicht()}) {
        auto* kopf = static_cast<tFilterKopf*>(ansicht->horizontalHeader());
        kopf->SetzeIstGefiltert([this](int Spalte) { return m_filter.IstGefiltert(Spalte); });
        kopf->SetzeFilterbar([](int Spalte) { return Spalte > 0; }); // not the check boxes
        connect(kopf, &tFilterKopf::FilterGewuenscht, this, &TFQZ4::FilterAuswaehlen);
    }
    // A dialog over the window takes the focus without the control's leave.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* Fenster) {
        if (Fenster && Fenster != windowHandle())
            TitelAktualisieren();
    });
    setAcceptDrops(true);
    ZoomAnwenden(0);
    AnsichtAktualisieren();
}

TFQZ4::~TFQZ4()
{
    // The grid, its model and the windows on it look at the table, a member
    // that dies before the window's children would.
    delete m_nsa;
    delete m_suchenErsetzen;
    delete m_teiler;
    delete m_modell;
}

// Edits the "Beg" cell of the table's current row. Without that column, or with a row outside 1 to
// Zeilenzahl() - 1, it returns before asking.
void TFQZ4::ReferenzBegruendung()
{
    const int zeile = m_tabelle.AktuelleZeile();
    const int spalte = m_tabelle.CbH(QStringLiteral("Beg"), false);
    if (spalte < 0 || zeile < 1 || zeile >= m_tabelle.Zeilenzahl())
        return;
    ErgebnisseZeigen();
    QString text = m_tabelle.Zelle(zeile, spalte);
    // The old text is kept so that confirming the dialog without a change does not mark the row as
    // changed.
    const QString vorher = text;
    if (TextEingabe(text, QStringLiteral("Referenz - Begründung"), QStringLiteral("Geben Sie eine Begründung ein")) &&
        text != vorher) {
        m_tabelle.SetzeZelle(zeile, spalte, text);
        // A changed reason is a change to save like any other.
        m_tabelle.SetzeAenderungsvermerk(QStringLiteral("X"), zeile, false);
        TitelAktualisieren();
    }
    ErgebnisseZeigen();
}

// Null switches back to the built-in m_fehlendeFenster, so m_fenster always points to something
// and its callers need no check. The window does not take ownership, so the object passed in must
// live as long as it is set.
void TFQZ4::SetzeFensterDienste(tFensterDienste* Dienste)
{
    m_fenster = Dienste ? Dienste : &m_fehlendeFenster;
}

bool TFQZ4::ZeileWechseln(int Schritt)
{
    const int zeile = m_tabelle.AktuelleZeile() + Schritt;
    if (zeile < 1 || zeile >= m_tabelle.Zeilenzahl())
        return false;
    const int spalte = qMax(0, m_gitter->currentIndex().column());
    m_gitter->setCurrentIndex(m_modell->index(zeile - 1, spalte));
    return true;
}

void TFQZ4::HostBefehleVerbergen()
{
    m_hostVerborgen = true;
    for (int i = 0; i < m_leiste->count(); ++i)
        if (m_leiste->tabText(i) == QLatin1String("Varnik"))
            m_leiste->removeTab(i);
    for (const char* name : {"Action_AnalyseVarnikKlasse", "Action_LeistungsDatenReRead", "Action_BenutzerAnmelden",
                             "Action_VarnikZugriff", "Action_LernabschnittFestlegen", "Action_Formulardruck"})
        if (QAction* a = Aktion(QString::fromLatin1(name)))
            a->setVisible(false);
    // Without the host there are no forms to print: the button prints the class overview.
    const QString uebersicht = Aktion(QStringLiteral("Action_KlassenAnalyseDruck"))->toolTip();
    m_drucken->setToolTip(uebersicht);
    m_drucken->setStatusTip(uebersicht);
    if (auto* knopf = findChild<QToolButton*>(QStringLiteral("DruckenKnopf"))) {
        knopf->setMenu(nullptr);
        knopf->setPopupMode(QToolButton::DelayedPopup);
        knopf->setToolTip(uebersicht);
    }
    AnsichtAktualisieren();
}

void TFQZ4::BenutzereinstellungenAnwenden()
{
    FormularAnwenden();
    AnsichtAktualisieren();
    WendeFensterBilderAn(this); // the user's icon set
}

void TFQZ4::FormularAnwenden()
{
    const tFormular& f = m_dat.Formularfenster;
    if (f.W > 0 && f.H > 0)
        setGeometry(f.L, f.T, f.W, f.H);
    if (f.MenueSeite >= 0 && f.MenueSeite < m_leiste->count())
        m_leiste->setCurrentIndex(f.MenueSeite);
    m_zoom->setValue(f.ZoomFaktor);
    if (f.Aufteilung[0] > 0)
        m_teiler->setSizes({f.Aufteilung[0], qMax(51, width() - f.Aufteilung[0])});
    m_spaltenbreiten = tSpaltenbreiten::AusText(f.asgSettings[0]);
    m_ersteGroesse = f.L == HauptfensterStandardLinks && f.T == HauptfensterStandardOben &&
                     f.W == HauptfensterStandardBreite && f.H == HauptfensterStandardHoehe;
}

// The settings' first size cuts the status bar's twelve panels
// short once a host class fills them; until the user sizes the window
// himself, it widens for them as far as the screen allows.
void TFQZ4::StatuspanelsPlatzGeben()
{
    if (!m_ersteGroesse || !isVisible() || isMaximized() || !screen())
        return;
    // The panels' own widths: the status bar lets them shrink below them.
    int noetig = m_zoom->sizeHint().width() + 48;
    for (const QLabel* panel : m_panels)
        if (!panel->isHidden())
            noetig += panel->sizeHint().width() + 8;
    noetig = qMin(noetig, screen()->availableGeometry().width());
    if (noetig <= width())
        return;
    m_setztBreite = true;
    resize(noetig, height());
    m_setztBreite = false;
}

void TFQZ4::resizeEvent(QResizeEvent* Ereignis)
{
    QMainWindow::resizeEvent(Ereignis);
    if (!m_setztBreite && Ereignis->spontaneous() && Ereignis->oldSize().isValid() &&
        Ereignis->oldSize().width() > 0 && Ereignis->size().width() < Ereignis->oldSize().width())
        m_ersteGroesse = false;
}

void TFQZ4::FormularMerken()
{
    tFormular& f = m_dat.Formularfenster;
    const QRect g = normalGeometry();
    f.L = g.left();
    f.T = g.top();
    f.W = g.width();
    f.H = g.height();
    f.MenueSeite = m_leiste->currentIndex();
    f.ZoomFaktor = m_zoom->value();
    if (m_ergebnisse->isVisible())
        f.Aufteilung[0] = m_teiler->sizes().value(0);
    f.asgSettings[0] = m_spaltenbreiten.AlsText();
}

// Only a mouse on the header resizes by hand: the widths the window sets
// itself (fitting, hiding, zoom) are not the user's.
bool TFQZ4::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    // Compared by address only: while the grid is taken down its header no
    // longer is one, and asking the grid for it would touch a dying object.
    if (Objekt == m_kopfFlaeche) {
        if (Ereignis->type() == QEvent::MouseButtonPress || Ereignis->type() == QEvent::MouseButtonDblClick)
            m_spalteVonHand = true;
        else if (Ereignis->type() == QEvent::MouseButtonRelease)
            m_spalteVonHand = false;
    }
    if (Ereignis->type() == QEvent::KeyPress && m_tippFlaechen.contains(Objekt) &&
        TippenOhneBearbeiten(*static_cast<QKeyEvent*>(Ereignis)))
        return true;
    return QMainWindow::eventFilter(Objekt, Ereignis);
}

// A key typed into a cell that may not be changed would let the view jump to
// the next row that begins with it; it stays, and the status bar says why.
bool TFQZ4::TippenOhneBearbeiten(const QKeyEvent& Taste)
{
    if (Taste.text().isEmpty() || !Taste.text().at(0).isPrint() ||
        (Taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QModelIndex aktuell = m_gitter->currentIndex();
    if (!aktuell.isValid() || aktuell.column() == 0 || (m_modell->flags(aktuell) & Qt::ItemIsEditable))
        return false;
    const QString grund = m_tabelle.Bearbeitungssperre(aktuell.row() + 1, aktuell.column());
    if (statusBar()->currentMessage() != grund)
        statusBar()->showMessage(grund, 6000);
    return true;
}

void TFQZ4::EinzelanalyseOhneHauptfenster()
{
    m_fenster->Einzelanalyse(-1);
}

void TFQZ4::NotendateiOeffnen(const QString& Pfad)
{
    m_datei.NotendateiOeffnen(Pfad);
    AnsichtAktualisieren();
    // AnsichtAktualisieren decides which columns are visible, so the widths are fitted after it.
    GitterbreitenAnpassen();
}


void TFQZ4::Zeigen()
{
    show();
    StatuspanelsPlatzGeben();
    m_gitter->setFocus();
}

void TFQZ4::Schliessen()
{
    close();
}

// Returns false if the calling command must stop. The title is refreshed after any answer, because
// saving may have cleared the changes it indicates.
bool TFQZ4::AenderungenSpeichernAbfrage()
{
    const bool weiter = m_datei.AenderungenSpeichernAbfrage();
    TitelAktualisieren();
    return weiter;
}

void TFQZ4::closeEvent(QCloseEvent* Ereignis)
{
    if (!m_ohneSpeicherfrage && !AenderungenSpeichernAbfrage()) {
        Ereignis->ignore();
        return;
    }
    FormularMerken();
    if (m_speicher)
        m_speicher->SchreibeBenutzerParameter(m_dat);
    Ereignis->accept();
}

bool TFQZ4::event(QEvent* Ereignis)
{
    // The hint of the control under the mouse stands in the title.
    if (Ereignis->type() == QEvent::StatusTip) {
        auto* tipp = static_cast<QStatusTipEvent*>(Ereignis);
        setWindowTitle(Fenstertitel(m_dat.VarnikDaten.Schulbezeichnung1, m_tabelle.HatUngesicherteAenderungen(), tipp->tip()));
        return true;
    }
    // A dialog the command opened, or the pointer leaving the window, ends the
    // hint: no leave of the control reaches the window then.
    if (Ereignis->type() == QEvent::WindowDeactivate || Ereignis->type() == QEvent::Leave)
        TitelAktualisieren();
    return QMainWindow::event(Ereignis);
}

namespace {

// A grade file dropped on the window, or nothing.
QString GezogeneNotendatei(const QMimeData* Daten)
{
    // Exactly one local file is accepted; several files or a web address give an empty path.
    if (!Daten || !Daten->hasUrls() || Daten->urls().size() != 1 || !Daten->urls().first().isLocalFile())
        return {};
    const QString pfad = Daten->urls().first().toLocalFile();
    // Only the part after the last dot counts, in any case: "klasse.2025.QZ4L" gives "qz4l".
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == QLatin1String("qz4l") || endung == QLatin1String("qz4c") ? pfad : QString();
}

} // namespace

void TFQZ4::dragEnterEvent(QDragEnterEvent* Ereignis)
{
    // Without acceptance here Qt would not deliver the drop.
    if (!GezogeneNotendatei(Ereignis->mimeData()).isEmpty())
        Ereignis->acceptProposedAction();
}

void TFQZ4::dropEvent(QDropEvent* Ereignis)
{
    const QString pfad = GezogeneNotendatei(Ereignis->mimeData());
    if (pfad.isEmpty())
        return;
    Ereignis->acceptProposedAction();
    NotendateiOeffnen(pfad);
}

void TFQZ4::FilterAuswaehlen(int Spalte, const QPoint& Ort)
{
    tFilterAuswahl auswahl(m_filter.Werte(Spalte), m_filter.Gewaehlt(Spalte), this);
    auswahl.setFont(m_gitter->font());
    if (!auswahl.Ausfuehren(Ort))
        return;
    m_filter.Setze(Spalte, auswahl.Gewaehlt());
    ZeilenSichtbarkeitAbgleichen();
}

// Sets every row both ways, so rows hidden earlier come back. With Zeilenzahl() at 4, table rows 1
// to 3 go to grid rows 0 to 2.
void TFQZ4::ZeilenSichtbarkeitAbgleichen()
{
    for (int zeile = 1; zeile < m_tabelle.Zeilenzahl(); ++zeile)
        m_gitter->setRowHidden(zeile - 1, m_tabelle.ZeileVersteckt(zeile));
}
