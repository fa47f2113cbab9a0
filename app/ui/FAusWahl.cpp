/*
 * Shows a list as a sortable, filterable grid and returns the row the user picks together with how
 * the window was left. The data sits in m_modell; m_sortierung orders and filters it for the grid,
 * so row numbers of the grid are those of m_sortierung and must be read through it. Edit and grid
 * follow each other: typing marks a row, moving in the grid writes into the edit, and blocked
 * signals keep the two from answering each other. tFensterAuswahl places the window, styles it,
 * runs it and passes on the outcome.
 */
#include "app/ui/FAusWahl.h"

#include "app/settings/Formular.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/FilterAuswahl.h"
#include "app/ui/FilterKopf.h"
#include "app/ui/FormularFenster.h"
#include "app/ui/Suchleiste.h"
#include "export/ExportTabelle.h"
#include "export/GridExport.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Sorting ("#" by number, the others by text regardless of case) and the
// filter of the drop-downs: per column the values a row may show.
class tAuswahlSortierung : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Keyed by column; a missing or empty list means the column is not filtered. A change takes
    // effect only after FilterNeu.
    QHash<int, QStringList> Filter;

    void FilterNeu() { invalidateFilter(); }

protected:
    // Compared as numbers, "9" comes before "10" in column 0, where text order would put "10"
    // first. A text that is no number counts as 0.
    bool lessThan(const QModelIndex& Links, const QModelIndex& Rechts) const override
    {
        const QString a = Links.data().toString();
        const QString b = Rechts.data().toString();
        if (Links.column() == 0)
            return a.toInt() < b.toInt();
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    }
    // Within a column one matching value is enough, but all filtered columns must match. The whole
    // text is compared, case included: a list of "10a" and "10b" hides a row with "10".
    bool filterAcceptsRow(int Zeile, const QModelIndex& Eltern) const override
    {
        for (auto it = Filter.cbegin(); it != Filter.cend(); ++it)
            if (!it.value().isEmpty() &&
                !it.value().contains(sourceModel()->index(Zeile, it.key(), Eltern).data().toString()))
                return false;
        return true;
    }
};

namespace {

// The shown table for the grid exports.
class tAnsichtExport : public tExportTabelle
{
public:
    // Keeps only a reference, so the view must outlive the export.
    explicit tAnsichtExport(const QTableView& Ansicht) : m_ansicht(Ansicht) {}
    int Zeilenzahl() const override { return m_ansicht.model()->rowCount() + 1; }
    int Spaltenzahl() const override { return m_ansicht.model()->columnCount(); }
    // Row 0 is the heading and row 1 the first row shown, hence the one extra row in Zeilenzahl.
    // Reading the view's model exports the rows as they are sorted and filtered at that moment.
    QString Anzeigetext(int Zeile, int Spalte) const override
    {
        return Zeile == 0 ? m_ansicht.model()->headerData(Spalte, Qt::Horizontal).toString()
                          : m_ansicht.model()->index(Zeile - 1, Spalte).data().toString();
    }

private:
    const QTableView& m_ansicht;
};

// Name serves twice: it selects the picture below, and Knopf finds the button by it. The button is
// created without a parent; the tool bar takes it over in addWidget.
QToolButton* Werkzeug(QToolBar* Leiste, const char* Name, const QString& Text, const QString& Hinweis,
                      QStyle::StandardPixmap Bild)
{
    auto* knopf = new QToolButton;
    knopf->setObjectName(QString::fromLatin1(Name));
    knopf->setText(Text);
    knopf->setToolTip(Hinweis);
    knopf->setIcon(Leiste->style()->standardIcon(Bild));
    // The icon store's picture where the program has one.
    static const QHash<QString, QString> bilder{
        {QStringLiteral("agbWaehlen"), QStringLiteral("dialog-ok")},
        {QStringLiteral("agbCancel"), QStringLiteral("dialog-cancel")},
        {QStringLiteral("agbExport"), QStringLiteral("document-export")},
        {QStringLiteral("agbFilterPlus"), QStringLiteral("view-filter")},
        {QStringLiteral("agbFilterClear"), QStringLiteral("edit-clear-all")},
        {QStringLiteral("agbSearch"), QStringLiteral("edit-find")},
    };
    // A name without a row in the table gives an empty picture name, so a new button needs its row
    // there.
    SetzeBildname(knopf, bilder.value(knopf->objectName()));
    // Six buttons in a window that may be 225 pixels wide: the images alone, the hints name them.
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knopf->setAutoRaise(true);
    Leiste->addWidget(knopf);
    return knopf;
}

} // namespace

TFAusWahl::TFAusWahl(const tAuswahlFrage& Frage, QWidget* Parent)
    : QDialog(Parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FAusWahl"));
    setWindowTitle(Frage.Titel);
    setSizeGripEnabled(true);

    const tAuswahlTabelle tabelle = SGAuswahlSetup(Frage.SpaltenTitel, Frage.Liste);
    m_modell = new QStandardItemModel(int(tabelle.Zeilen.size()), int(tabelle.Titel.size()), this);
    m_modell->setHorizontalHeaderLabels(tabelle.Titel);
    for (qsizetype z = 0; z < tabelle.Zeilen.size(); ++z)
        for (qsizetype s = 0; s < tabelle.Titel.size(); ++s) {
            // value() gives an empty text where a row is shorter than the titles.
            auto* zelle = new QStandardItem(tabelle.Zeilen[z].value(s));
            zelle->setEditable(false);
            // Colours set on the cell take precedence over the palette, so the cells stay black on
            // white under a dark style too.
            zelle->setForeground(Qt::black);
            zelle->setBackground(Qt::white);
            if (s == 0)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_modell->setItem(int(z), int(s), zelle);
        }
    m_sortierung = new tAuswahlSortierung(this);
    m_sortierung->setSourceModel(m_modell);

    auto* leiste = new QToolBar;
    QToolButton* waehlen =
        Werkzeug(leiste, "agbWaehlen", QStringLiteral("Übernehmen"),
                 QStringLiteral("Dialog beenden - Auswahl  übernehmen"), QStyle::SP_DialogApplyButton);
    QToolButton* abbrechen =
        Werkzeug(leiste, "agbCancel", QStringLiteral("Abbrechen"),
                 QStringLiteral("Dialog beenden - Auswahl NICHT übernehmen"), QStyle::SP_DialogCancelButton);
    QToolButton* exportieren =
        Werkzeug(leiste, "agbExport", QStringLiteral("Export"),
                 QStringLiteral("Exportieren der Daten in verschiedene Formate"), QStyle::SP_DialogSaveButton);
    QToolButton* filtern = Werkzeug(leiste, "agbFilterPlus", QStringLiteral("Filter"), QStringLiteral("Daten filtern"),
                                    QStyle::SP_FileDialogContentsView);
    QToolButton* filterWeg = Werkzeug(leiste, "agbFilterClear", QStringLiteral("Filter löschen"),
                                      QStringLiteral("Datenfilter löschen"), QStyle::SP_DialogResetButton);
    QToolButton* suchen =
        Werkzeug(leiste, "agbSearch", QStringLiteral("Suchen"), QStringLiteral("Suchdialog anzeigen / schließen"),
                 QStyle::SP_FileDialogDetailedView);

    m_auswahl = new QLineEdit(Frage.Vorgabe.trimmed());
    m_auswahl->setObjectName(QStringLiteral("aeAuswahl"));
    auto* auswahlZeile = new QHBoxLayout;
    auswahlZeile->addWidget(new QLabel(QStringLiteral("Auswahl")));
    auswahlZeile->addWidget(m_auswahl, 1);

    m_gitter = new QTableView;
    m_gitter->setObjectName(QStringLiteral("sgAuswahl"));
    auto* kopf = new tFilterKopf(m_gitter);
    m_gitter->setHorizontalHeader(kopf);
    m_gitter->setModel(m_sortierung);
    m_gitter->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gitter->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gitter->verticalHeader()->hide();
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kopf->setToolTip(QStringLiteral("Klicken: Auf Spaltentitel sortieren"));
    // Must come before setSortingEnabled, which sorts at once by the indicated column; -1 names
    // none and keeps the order of the list.
    kopf->setSortIndicator(-1, Qt::AscendingOrder);
    kopf->setSortIndicatorShown(true);
    m_gitter->setSortingEnabled(true);
    // Asks the filter each time it is called, so the header needs no notice of which columns are
    // filtered.
    kopf->SetzeIstGefiltert([this](int Spalte) { return !m_sortierung->Filter.value(Spalte).isEmpty(); });
    connect(kopf, &tFilterKopf::FilterGewuenscht, this, &TFAusWahl::FilterWaehlen);
    m_gitter->installEventFilter(this);

    m_suchleiste = new tSuchleiste(*m_gitter);
    m_suchleiste->SetzeAbAnfang(true); // "1" finds "10a", not "01b"
    m_suchleiste->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(leiste);
    layout->addLayout(auswahlZeile);
    layout->addWidget(m_gitter, 1);
    layout->addWidget(m_suchleiste);

    connect(waehlen, &QToolButton::clicked, this, &TFAusWahl::Bestaetigen);
    connect(abbrechen, &QToolButton::clicked, this, &TFAusWahl::Abbrechen);
    connect(exportieren, &QToolButton::clicked, this, [this] {
        tAnsichtExport tabelle(*m_gitter);
        ExportiereGrid(tabelle, u' ', QString());
    });
    connect(filtern, &QToolButton::clicked, this, [this] { FilterAn(true); });
    connect(filterWeg, &QToolButton::clicked, this, [this] { FilterAn(false); });
    connect(suchen, &QToolButton::clicked, this, &TFAusWahl::SuchleisteUmschalten);
    connect(m_gitter, &QTableView::doubleClicked, this, &TFAusWahl::Bestaetigen);
    // The user's own typing looks for the row; the grid's moves write into the edit.
    connect(m_auswahl, &QLineEdit::textEdited, this, &TFAusWahl::MarkiereAuswahl);
    // Connected only after setModel, because that gives the grid a new selection model. setText
    // does not emit textEdited, so writing here starts no new search.
    connect(m_gitter->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Aktuell) {
                if (Aktuell.isValid())
                    m_auswahl->setText(m_sortierung->index(Aktuell.row(), AuswahlSpalte).data().toString().trimmed());
            });

    {
        // The first row is current to begin with; the preset stays in its edit.
        const QSignalBlocker still(m_gitter->selectionModel());
        // With an empty list this index is invalid and no row becomes current; Ergebnis then
        // returns an empty text.
        m_gitter->setCurrentIndex(m_sortierung->index(0, AuswahlSpalte));
        m_gitter->selectRow(0);
    }
    BreitenAnpassen();
    // Looks for the preset; when it is not found, the first row stays marked.
    MarkiereAuswahl(m_auswahl->text());
}

// Returns null when no button has this name.
QToolButton* TFAusWahl::Knopf(const char* Name) const
{
    return findChild<QToolButton*>(QString::fromLatin1(Name));
}

// Fits columns and window width to the contents and keeps the height. It has to run again whenever
// font or header change, as after styling or switching the filter.
void TFAusWahl::BreitenAnpassen()
{
    m_gitter->resizeColumnsToContents();
    m_gitter->resizeRowsToContents();
    QList<int> breiten;
    for (int s = 0; s < m_sortierung->columnCount(); ++s) {
        m_gitter->setColumnWidth(s, m_gitter->columnWidth(s) + 10);
        // Read back instead of computed, because the header may limit the width that was set.
        breiten << m_gitter->columnWidth(s);
    }
    resize(AuswahlFensterBreite(breiten), height());
}

QString TFAusWahl::AktuelleZelle(int Spalte) const
{
    const QModelIndex aktuell = m_gitter->currentIndex();
    // The current row counts in sorted and filtered order; asking m_modell with it would give a
    // different row as soon as the grid is sorted.
    return aktuell.isValid() ? m_sortierung->index(aktuell.row(), Spalte).data().toString() : QString();
}

// Comes from the marked row, not from the edit: a typed text that matches no row leaves the
// previous row as the result.
QString TFAusWahl::Ergebnis() const
{
    return AktuelleZelle(AuswahlSpalte);
}

void TFAusWahl::MarkiereAuswahl(const QString& Auswahl)
{
    QList<QStringList> zeilen;
    // Collects the rows in the order shown, so the number found can be used for the grid directly.
    // The value stands at position 1, which has to agree with AuswahlSpalte, the column the search
    // is told to use.
    for (int z = 0; z < m_sortierung->rowCount(); ++z)
        zeilen << QStringList{QString(), m_sortierung->index(z, AuswahlSpalte).data().toString()};
    // The leading "::" calls the free function; without it the name would mean this method.
    const int zeile = ::MarkiereAuswahl(zeilen, AuswahlSpalte, Auswahl);
    if (zeile < 0)
        return;
    // Otherwise the new row would be written into the edit during typing: if "1" led to row "10a",
    // the edit would change to "10a" under the user's hands.
    const QSignalBlocker still(m_gitter->selectionModel());
    m_gitter->setCurrentIndex(m_sortierung->index(zeile, AuswahlSpalte));
    m_gitter->selectRow(zeile);
    // The blocker also silences the selection model towards the grid, which then does not redraw
    // the marked row by itself.
    m_gitter->viewport()->update();
}

void TFAusWahl::Bestaetigen()
{
    m_ausgang = tAuswahlAusgang::Bestaetigt;
    // Set before accept, so that a close event that follows leaves the outcome alone.
    m_entschieden = true;
    accept();
}

void TFAusWahl::Abbrechen()
{
    m_ausgang = tAuswahlAusgang::Abgebrochen;
    m_entschieden = true;
    reject();
}

void TFAusWahl::SuchleisteUmschalten()
{
    // Opening puts the cursor into the search field with its old text selected, so that typing
    // replaces it.
    m_suchleiste->setVisible(!m_suchleiste->isVisible());
    if (m_suchleiste->isVisible()) {
        m_suchleiste->Suchfeld()->setFocus();
        m_suchleiste->Suchfeld()->selectAll();
    }
}

void TFAusWahl::FilterAn(bool An)
{
    // The constructor installs a tFilterKopf as this header; the cast depends on that.
    auto* kopf = static_cast<tFilterKopf*>(m_gitter->horizontalHeader());
    // Switching off forgets the chosen values and shows all rows again. Switching on hides nothing
    // yet; rows disappear only when FilterWaehlen has stored a choice.
    if (!An) {
        m_sortierung->Filter.clear();
        m_sortierung->FilterNeu();
    }
    kopf->SetzeFilterAn(An);
    BreitenAnpassen();
}

void TFAusWahl::FilterWaehlen(int Spalte, const QPoint& Ort)
{
    QStringList werte;
    // Taken from the unfiltered model, so values hidden at present are offered and can be chosen
    // again. The proxy leaves the columns in place, so the number fits both models.
    for (int z = 0; z < m_modell->rowCount(); ++z)
        werte << m_modell->index(z, Spalte).data().toString();
    werte.removeDuplicates();
    std::sort(werte.begin(), werte.end(),
              [](const QString& A, const QString& B) { return QString::localeAwareCompare(A, B) < 0; });
    tFilterAuswahl auswahl(werte, m_sortierung->Filter.value(Spalte), this);
    // When the selection is not carried out, the column's old filter stays.
    if (!auswahl.Ausfuehren(Ort))
        return;
    m_sortierung->Filter.insert(Spalte, auswahl.Gewaehlt());
    m_sortierung->FilterNeu();
}

bool TFAusWahl::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Objekt == m_gitter && Ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(Ereignis);
        // Applies while the grid has the focus; with a modifier held the key goes on to the grid.
        if (taste->modifiers() == Qt::NoModifier &&
            (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_F11)) {
            Bestaetigen();
            return true;
        }
    }
    return QDialog::eventFilter(Objekt, Ereignis);
}

void TFAusWahl::keyPressEvent(QKeyEvent* Ereignis)
{
    // The window's keys come before its controls'.
    if (Ereignis->modifiers() == Qt::NoModifier && Ereignis->key() == Qt::Key_Escape) {
        // Called instead of the base class's handling, so that Escape counts as Abgebrochen and
        // not as Geschlossen.
        Abbrechen();
        return;
    }
    // Unlike the tool button, the shortcut does not close a visible search bar but returns the
    // cursor to it.
    if (Ereignis->matches(QKeySequence::Find) ||
        (Ereignis->modifiers() == Qt::ControlModifier && Ereignis->key() == Qt::Key_F)) {
        if (!m_suchleiste->isVisible())
            SuchleisteUmschalten();
        else {
            m_suchleiste->Suchfeld()->setFocus();
            m_suchleiste->Suchfeld()->selectAll();
        }
        return;
    }
    QDialog::keyPressEvent(Ereignis);
}

void TFAusWahl::closeEvent(QCloseEvent* Ereignis)
{
    // Tells closing by the title bar from the Cancel button, which has already made its decision.
    if (!m_entschieden)
        m_ausgang = tAuswahlAusgang::Geschlossen;
    QDialog::closeEvent(Ereignis);
}

void TFAusWahl::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    // Lets arrow keys and Enter work in the grid right away.
    m_gitter->setFocus();
}

tAuswahlAusgang TFAusWahl::Ausfuehren()
{
    // Resets an earlier run. Geschlossen is the starting value, so it also holds when the window
    // ends without one of the two decisions; exec's own result is not used.
    m_entschieden = false;
    m_ausgang = tAuswahlAusgang::Geschlossen;
    exec();
    return m_ausgang;
}

tAuswahlAusgang tFensterAuswahl::Waehle(const tAuswahlFrage& Frage, QString& Ergebnis)
{
    TFAusWahl fenster(Frage, m_eigentuemer);
    fenster.move(m_geometrie.L, m_geometrie.T);
    // A height of 0 or less leaves the window's own. Only the height is taken over; the width
    // follows from the columns.
    if (m_geometrie.H > 0)
        fenster.resize(fenster.width(), m_geometrie.H);
    // Without a style function the default settings are used.
    WendeFensterStilAn(&fenster, m_stil ? m_stil() : tFensterStilEinstellungen{});
    fenster.BreitenAnpassen(); // in the font it shows
    const tAuswahlAusgang ausgang = fenster.Ausfuehren();
    if (ausgang == tAuswahlAusgang::Bestaetigt) {
        fenster.Suchleiste()->hide();
        // Written only on confirmation; after the other outcomes the caller's text is unchanged.
        Ergebnis = fenster.Ergebnis();
    }
    // Runs for every outcome, while the window still exists.
    FormularMerken(&fenster, m_geometrie);
    return ausgang;
}
