/*
 * Shows the students in a table with check marks and starts printing, filing and editing of a
 * report template for them. The dialog and its table model work on one shared FExplorer: the model
 * reads and marks its rows directly and keeps no copy. The input widgets are not tracked while the
 * user types, so each action first calls uebernimm, which carries the file name and the check box
 * over to FExplorer. Settings are read from FDat in the constructor and written back in done.
 */
#include "printing/ui/ExplorerDruck.h"

#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FormularFenster.h"
#include "printing/DokumentenZiel.h"
#include "printing/ui/ReportDesigner.h"
#include "printing/ui/ReportVorschau.h"

#include <QCheckBox>
#include <QColor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The values are the column numbers of the model, so their order must match the titles in
// headerData, and their count the 7 of columnCount.
enum tSpalte { spMarke, spNummer, spKlasse, spNachname, spVorname, spPrognose, spID };

// The settings keep colours as the platform did: blue, green, red from the high byte down.
QColor farbeAusBGR(int Wert)
{
    // QColor takes red, green, blue, so the low byte goes first: 0xFF8000 has low byte 0x00,
    // middle 0x80 and high 0xFF and gives red 0, green 128, blue 255. Bits above the 24th are
    // ignored.
    return QColor(Wert & 0xFF, (Wert >> 8) & 0xFF, (Wert >> 16) & 0xFF);
}

} // namespace

tExplorerSchuelerModell::tExplorerSchuelerModell(tReportExplorer& Explorer, QObject* Eltern)
    : QAbstractTableModel(Eltern), FExplorer(Explorer)
{
}

int tExplorerSchuelerModell::rowCount(const QModelIndex& Eltern) const
{
    // A valid parent means that a cell is asked for its children; a table has none.
    return Eltern.isValid() ? 0 : int(FExplorer.Zeilen().size());
}

QVariant tExplorerSchuelerModell::data(const QModelIndex& I, int Rolle) const
{
    // The row is fetched before the role is looked at, so the index must be a valid one.
    const tReportExplorer::tZeile& z = FExplorer.Zeilen().at(I.row());
    if (Rolle == Qt::CheckStateRole && I.column() == spMarke)
        return z.Markiert ? Qt::Checked : Qt::Unchecked;
    if (Rolle != Qt::DisplayRole)
        return {};
    switch (I.column()) {
    case spNummer:
        return z.Nummer;
    case spKlasse:
        return z.Daten.Klasse;
    case spNachname:
        return z.Daten.Nachname;
    case spVorname:
        return z.Daten.Vorname;
    case spPrognose:
        return z.Daten.Prognose;
    case spID:
        return z.Schluessel;
    default:
        return {};
    }
}

bool tExplorerSchuelerModell::setData(const QModelIndex& I, const QVariant& Wert, int Rolle)
{
    // The check mark is the one thing that can be edited; other roles and columns are refused.
    if (Rolle != Qt::CheckStateRole || I.column() != spMarke)
        return false;
    FExplorer.Zeilen()[I.row()].Markiert = Wert.toInt() == Qt::Checked;
    emit dataChanged(I, I, {Qt::CheckStateRole});
    // The box in the header depends on all rows, so one changed mark can change it too.
    emit headerDataChanged(Qt::Horizontal, spMarke, spMarke);
    return true;
}

Qt::ItemFlags tExplorerSchuelerModell::flags(const QModelIndex& I) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (I.column() == spMarke)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant tExplorerSchuelerModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const
{
    if (Richtung != Qt::Horizontal)
        return {};
    if (Abschnitt == spMarke && Rolle == Qt::DisplayRole) {
        // Starting from true, a single unmarked row turns the header box off; a list without rows
        // shows it ticked.
        bool alle = true;
        for (const auto& z : FExplorer.Zeilen())
            alle = alle && z.Markiert;
        return alle ? QStringLiteral("☑") : QStringLiteral("☐");
    }
    if (Rolle != Qt::DisplayRole)
        return {};
    static const char* const titel[] = {"", "Nr.", "Klasse", "Nachname", "Vorname", "Prognose", "ID"};
    return QString::fromUtf8(titel[Abschnitt]);
}

void tExplorerSchuelerModell::KopfKlick(int Spalte)
{
    if (Spalte != spMarke)
        return;
    // Only a completely marked list is cleared. With two of three rows marked, alle is false and
    // the click marks all three.
    bool alle = true;
    for (const auto& z : FExplorer.Zeilen())
        alle = alle && z.Markiert;
    FExplorer.MarkiereAlle(!alle);
    emit dataChanged(index(0, spMarke), index(rowCount() - 1, spMarke), {Qt::CheckStateRole});
    emit headerDataChanged(Qt::Horizontal, spMarke, spMarke);
}

// FModell is a member and also has the dialog as its parent. That works because members are
// destroyed before QObject deletes the remaining children, and the model leaves the child list
// when it goes.
TfQZ4ExplorerDruck::TfQZ4ExplorerDruck(tQZ4Dat& Dat, const tPrognoseDatenListe& PrognoseDaten, int Schuljahr,
                                       int Abschnitt, tReportHostDienste& Host, bool IstVarnikAdmin, QWidget* Eltern)
    : QDialog(Eltern), FDat(Dat), FExplorer(PrognoseDaten, Schuljahr, Abschnitt, Host), FModell(FExplorer, this),
      FListe(new QTableView(this)), FNurMitNoten(new QCheckBox(QStringLiteral("Fächer mit &Noten"), this)),
      FDatei(new QLineEdit(this)), FZoom(new QSlider(Qt::Horizontal, this)), FDoku(nullptr), FDesigner(nullptr)
{
    HilfeMitF1(*this, kHilfeThema, Dat);
    setWindowTitle(QStringLiteral("Report-Explorer"));
    KopiereMitgelieferteVorlagen(ModulStartParameter().VorlagenPath);
    const tAllgProgParameter& a = Dat.Parameter.Allgemein;
    // An empty font name falls back to the dialog's own font, a size of 0 or less to 10 points.
    // The size is kept in FGrundschrift because zeigeZoom counts its steps from there.
    QFont schrift(a.BildschirmFont.isEmpty() ? font().family() : a.BildschirmFont);
    FGrundschrift = a.FontSizeBF > 0 ? a.FontSizeBF : 10;
    schrift.setPointSize(FGrundschrift);
    setFont(schrift);

    FListe->setModel(&FModell);
    // Must follow setModel: before that the table has no column that could be hidden.
    FListe->setColumnHidden(spID, true);
    FListe->verticalHeader()->hide();
    FListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The check boxes can still be toggled, since the delegate handles those clicks without
    // opening an editor.
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListe->horizontalHeader()->setStretchLastSection(true);
    FListe->horizontalHeader()->setSectionsClickable(true);
    QPalette farben = FListe->palette();
    farben.setColor(QPalette::Highlight, farbeAusBGR(a.MarkierungsbalkenFarbe));
    farben.setColor(QPalette::HighlightedText, Qt::black);
    FListe->setPalette(farben);
    connect(FListe->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { FModell.KopfKlick(s); });
    FListe->resizeColumnsToContents();

    FNurMitNoten->setChecked(Dat.ReportParameter.NurFaecherMitNoten);
    FDatei->setText(Dat.Reportdatei);
    auto* dateiLabel = new QLabel(QStringLiteral("&Reportdatei:"), this);
    dateiLabel->setBuddy(FDatei);
    auto* waehlen = new QToolButton(this);
    waehlen->setText(QStringLiteral("…"));
    waehlen->setToolTip(QStringLiteral("Auswahl einer Reportdatei"));
    SetzeBildname(waehlen, QStringLiteral("document-open"));
    connect(waehlen, &QToolButton::clicked, this, &TfQZ4ExplorerDruck::WaehleVorlage);
    FZoom->setRange(-5, 10);
    FZoom->setPageStep(1);
    FZoom->setToolTip(QStringLiteral("Zoom"));
    FZoom->setMaximumWidth(160);
    connect(FZoom, &QSlider::valueChanged, this, &TfQZ4ExplorerDruck::zeigeZoom);
    // Ctrl with plus or minus on the keypad moves the zoom one step. The lambda takes a copy of
    // schritt, as the loop variable is gone by the time the shortcut fires.
    for (const auto& [taste, schritt] : {std::pair{Qt::KeypadModifier | Qt::ControlModifier | Qt::Key_Plus, 1},
                                         std::pair{Qt::KeypadModifier | Qt::ControlModifier | Qt::Key_Minus, -1}}) {
        auto* k = new QShortcut(QKeySequence(taste), this);
        connect(k, &QShortcut::activated, this, [this, s = schritt] { Zoom(s); });
    }

    const auto knopf = [this](const QString& Text, const QString& Hinweis, const QString& Bild) {
        auto* b = new QPushButton(Text, this);
        b->setToolTip(Hinweis);
        SetzeBildname(b, Bild);
        // Push buttons in a QDialog are auto-default, so Enter in the file field would otherwise
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* drucken = knopf(QStringLiteral("&Drucken"), QStringLiteral("Ausgabe auf einen Drucker"),
                                 QStringLiteral("document-print"));
    FDoku = knopf(QStringLiteral("D&oku."),
                  QStringLiteral("Speichert eine pdf-Datei des Reports in das Dokumentenverzeichnis des Schülers / "
                                 "der Schülerin ab"),
                  QStringLiteral("qz4-dokumentenablage"));
    FDesigner = knopf(QStringLiteral("D&esigner"), QStringLiteral("Report-Designer aufrufen"),
                      QStringLiteral("qz4-reportdesigner"));
    QPushButton* neu =
        knopf(QStringLiteral("Ne&u"), QStringLiteral("Neue Reportdatei anlegen"), QStringLiteral("document-new"));
    QPushButton* schliessen =
        knopf(QStringLiteral("&Schließen"), QStringLiteral("Dialog schließen"), QStringLiteral("window-close"));
    FDesigner->setVisible(IstVarnikAdmin);
    FDoku->setEnabled(Dat.VarnikDaten.Dokumentenverwaltung);
    connect(drucken, &QPushButton::clicked, this, &TfQZ4ExplorerDruck::Drucken);
    connect(FDoku, &QPushButton::clicked, this, &TfQZ4ExplorerDruck::Doku);
    connect(FDesigner, &QPushButton::clicked, this, &TfQZ4ExplorerDruck::Designer);
    connect(neu, &QPushButton::clicked, this, &TfQZ4ExplorerDruck::Neu);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(dateiLabel);
    dateiZeile->addWidget(FDatei, 1);
    dateiZeile->addWidget(waehlen);
    auto* optionen = new QHBoxLayout;
    optionen->addWidget(FNurMitNoten);
    optionen->addStretch(1);
    optionen->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    optionen->addWidget(FZoom);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {drucken, FDoku, FDesigner, neu})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FListe, 1);
    layout->addLayout(optionen);
    layout->addLayout(dateiZeile);
    layout->addLayout(knoepfe);

    resize(600, 800);
    // Comes after resize, so that the stored window data has the last word over the default size.
    FormularAnwenden(this, Dat.ReportExplorerfenster);
    // Needs the range and the zeigeZoom connection from above. The slider limits a stored value of
    // 20 to 10, and the change signal then sets the list's font. A stored 0 equals the slider's
    // present value, so no signal comes and the list keeps the base font.
    FZoom->setValue(Dat.ReportExplorerfenster.ZoomFaktor);
    WendeFensterBilderAn(this);
    // The title is taken from the path at the time of the call, without its last suffix:
    // "Brief.2.odt" gives "Brief.2".
    ZeigeVorschau = [this](const QByteArray& Pdf) {
        TfReportVorschau v(Pdf, QFileInfo(FExplorer.Reportdatei).completeBaseName(), FDat.ReportExplorerfenster, this);
        v.exec();
    };
}

void TfQZ4ExplorerDruck::uebernimm()
{
    FExplorer.Reportdatei = FDatei->text().trimmed();
    FExplorer.NurFaecherMitNoten = FNurMitNoten->isChecked();
}

void TfQZ4ExplorerDruck::Zoom(int Schritt)
{
    // Goes through the slider, which stops at its ends and calls zeigeZoom only on a real change.
    FZoom->setValue(FZoom->value() + Schritt);
}

void TfQZ4ExplorerDruck::zeigeZoom(int Stufe)
{
    QFont f = FListe->font();
    // With a base of 10, step 10 gives 20 points, while step -5 would give 5 and is raised to 6.
    f.setPointSize(std::max(6, FGrundschrift + Stufe));
    FListe->setFont(f);
    FListe->resizeColumnsToContents();
    FListe->resizeRowsToContents();
}

void TfQZ4ExplorerDruck::Drucken()
{
    uebernimm();
    setCursor(Qt::WaitCursor);
    const QByteArray pdf = FExplorer.Drucken();
    // Reset before the preview opens, because the preview blocks until the user closes it.
    unsetCursor();
    // Empty bytes mean there is nothing to show, so no preview opens.
    if (!pdf.isEmpty() && ZeigeVorschau)
        ZeigeVorschau(pdf);
}

// The root directory, file mask, school year and term come from FDat, the path mapping from the
// saved settings; FExplorer does the filing itself.
void TfQZ4ExplorerDruck::Doku()
{
    uebernimm();
    tDokumentenAblage ablage;
    ablage.Wurzel = FDat.VarnikDaten.Dokumentenverzeichnis;
    ablage.Maske = FDat.VarnikDaten.DokumentenverwaltungDateimaske;
    ablage.Schuljahr = FDat.VarnikDaten.Schuljahr;
    ablage.Abschnitt = FDat.VarnikDaten.Abschnitt;
    ablage.Zuordnung = GespeichertePfadZuordnung();
    setCursor(Qt::WaitCursor);
    FExplorer.Doku(ablage);
    unsetCursor();
}

void TfQZ4ExplorerDruck::Designer()
{
    uebernimm();
    tReportVorlage v;
    // Gives up only when preparing fails and there is no such file either. An existing template
    // that cannot be prepared still reaches the designer, where Pruefen lists what it finds.
    if (!FExplorer.Vorbereiten(v) && !QFileInfo(FExplorer.Reportdatei).isFile())
        return;
    TfReportDesigner d(FExplorer.Reportdatei, this);
    // Writer starts as a process of its own and does not block, so the check runs at once and the
    // panel stands beside it.
    d.OeffneInWriter();
    d.Pruefen();
    d.exec();
    FDatei->setText(FExplorer.Reportdatei);
}

void TfQZ4ExplorerDruck::Neu()
{
    uebernimm();
    // An empty name means that no new file came about, and the field keeps its text. WaehleVorlage
    // treats its result the same way.
    if (const QString n = FExplorer.Neu(ModulStartParameter().ReportsPath, ModulStartParameter().VorlagenPath);
        !n.isEmpty())
        FDatei->setText(n);
}

void TfQZ4ExplorerDruck::WaehleVorlage()
{
    uebernimm();
    if (const QString n = FExplorer.Waehle(ModulStartParameter().ReportsPath); !n.isEmpty())
        FDatei->setText(n);
}

// Accepting, Escape and closing the window all end here, so the settings are stored whichever way
// the dialog is left.
void TfQZ4ExplorerDruck::done(int Ergebnis)
{
    uebernimm();
    FDat.Reportdatei = FExplorer.Reportdatei;
    FDat.ReportParameter.NurFaecherMitNoten = FExplorer.NurFaecherMitNoten;
    FormularMerken(this, FDat.ReportExplorerfenster);
    FDat.ReportExplorerfenster.ZoomFaktor = FZoom->value();
    QDialog::done(Ergebnis);
}
