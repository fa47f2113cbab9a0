/*
 * Presents the grade table of one analysis in three ways: as a Qt table model, through a cell
 * editor with quick entry, and as the table that exports read. Neither the model nor the export
 * copies cells; they ask the analysis at each call, so after a change made outside setData the
 * views must be told through Neuaufbau or ZeileGeaendert. Analysis row 0 holds the headers, so
 * model row r is analysis row r + 1, while columns are the same on both sides. The colour and bold
 * methods take analysis rows, which lets the model's data() and the export share them.
 */
#include "single/ui/EinzelAnalyseGitter.h"

#include "app/settings/QZ4Dat.h"
#include "classview/ExportTitel.h"
#include "classview/KlassenTabelle.h"
#include "engine/Uhr.h"
#include "single/EinzelAnalyse.h"

#include <QLineEdit>
#include <QTableView>

namespace {

// Settings hold colours with red in the low byte.
QColor Farbe(int Wert)
{
    // Example: 0x0000FF becomes pure red and 0xFF0000 pure blue. Bits above the third byte are
    // masked off.
    return QColor(Wert & 0xFF, (Wert >> 8) & 0xFF, (Wert >> 16) & 0xFF);
}

} // namespace

tEinzelAnalyseModell::tEinzelAnalyseModell(tEinzelAnalyse& Analyse, const tQZ4Dat& Dat, QObject* Parent)
    : QAbstractTableModel(Parent), FAnalyse(Analyse), FDat(Dat)
{
}

int tEinzelAnalyseModell::rowCount(const QModelIndex& Eltern) const
{
    // A valid parent asks for the children of a cell, and a flat table has none. Five analysis
    // rows give four model rows; qMax turns the -1 of an analysis without rows into 0.
    return Eltern.isValid() ? 0 : qMax(0, FAnalyse.Zeilenzahl() - 1);
}

int tEinzelAnalyseModell::columnCount(const QModelIndex& Eltern) const
{
    return Eltern.isValid() ? 0 : EAGitterSpalten;
}

QColor tEinzelAnalyseModell::Hintergrund(int Zeile, int Spalte) const
{
    // An invalid QColor means "no colour of its own"; data() then returns an empty QVariant and
    // the view keeps its default.
    if (Zeile < 1 || !FAnalyse.Schalter().FarbModus)
        return {};
    const tFarbProgParameter& F = FDat.Parameter.FarbWerte;
    // Both cells take the colour of the group named in the same row. A group that is not in the
    // list leaves them uncoloured.
    if (Spalte == esFach || Spalte == esKen) {
        const QString Gruppe = FAnalyse.Zelle(Zeile, esGrp);
        const std::pair<const char*, int> Farben[] = {{"HF", F.HFFarbe}, {"NW", F.NWFarbe}, {"GL", F.GLFarbe},
                                                      {"AL", F.ALFarbe}, {"SF", F.SFFarbe}, {"EF", F.EFFarbe},
                                                      {"1", F.F1Farbe},  {"2", F.F2Farbe}};
        for (const auto& [Name, Wert] : Farben)
            if (Gruppe == QLatin1String(Name))
                return Farbe(Wert);
    } else if (Spalte == esNiv) {
        const QString Niveau = FAnalyse.Zelle(Zeile, esNiv);
        if (Niveau == u"E")
            return Farbe(F.ENFarbe);
        if (Niveau == u"G")
            return Farbe(F.GNFarbe);
    }
    return {};
}

QColor tEinzelAnalyseModell::Schrift(int Zeile, int Spalte) const
{
    if (Zeile < 1 || !FAnalyse.Schalter().FarbModus)
        return {};
    const QString Text = FAnalyse.Zelle(Zeile, Spalte);
    if (Text.isEmpty())
        return {};
    switch (Spalte) {
    case esNo:
        // The first character decides, so "2-" is green just like "2". Texts that start with
        // neither 1, 2, 5 nor 6 keep the default colour.
        if (Text.startsWith(u'1') || Text.startsWith(u'2'))
            return QColor(Qt::darkGreen);
        if (Text.startsWith(u'5') || Text.startsWith(u'6'))
            return QColor(Qt::red);
        return {};
    case esD:
        return QColor(Qt::red);
    case esA:
        return QColor(Qt::darkGreen);
    case esNP:
        return QColor(Qt::blue);
    default:
        return {};
    }
}

bool tEinzelAnalyseModell::IstFett(int Zeile, int Spalte) const
{
    // Headers are bold even with the colour mode off. Just the export gets here with row 0,
    // because data() adds 1 to the model row.
    if (Zeile < 1)
        return true;
    if (!FAnalyse.Schalter().FarbModus)
        return false;
    const QString Text = FAnalyse.Zelle(Zeile, Spalte);
    const QString Ken = FAnalyse.Zelle(Zeile, esKen);
    switch (Spalte) {
    case esFach:
    case esKen:
        return Ken == u"LBNW" || Ken == u"LBAL";
    case esNo:
        // "x" and "-" fill the grade cell but stay in normal weight, as an empty cell does.
        return !Text.isEmpty() && Text != u"x" && Text != u"-";
    case esD:
    case esA:
    case esNP:
        return !Text.isEmpty();
    default:
        return false;
    }
}

QVariant tEinzelAnalyseModell::data(const QModelIndex& Index, int Rolle) const
{
    if (!Index.isValid())
        return {};
    // From here on the row counts as in the analysis; passing Index.row() on unshifted would show
    // the headers as the first data row.
    const int Zeile = Index.row() + 1;
    const int Spalte = Index.column();
    switch (Rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return FAnalyse.Zelle(Zeile, Spalte);
    case Qt::BackgroundRole:
        if (const QColor c = Hintergrund(Zeile, Spalte); c.isValid())
            return c;
        return {};
    case Qt::ForegroundRole:
        if (const QColor c = Schrift(Zeile, Spalte); c.isValid())
            return c;
        return {};
    case Qt::FontRole:
        if (IstFett(Zeile, Spalte)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: {
        const bool Mitte = Spalte == esNiv || Spalte == esD || Spalte == esA || Spalte == esNP;
        return int((Mitte ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant tEinzelAnalyseModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const
{
    if (Richtung == Qt::Vertical)
        return Rolle == Qt::DisplayRole ? QVariant(Abschnitt + 1) : QVariant();
    if (Rolle == Qt::DisplayRole)
        return FAnalyse.Zelle(0, Abschnitt);
    if (Rolle == Qt::ToolTipRole) {
        // Indexed by column: the order must follow the column constants, and each column below
        // EAGitterSpalten needs an entry, or the bounds check below would let a read run past the
        // end.
        static const char* const Hinweise[] = {" - Gruppe zu der das Fach gehört",
                                               " - Fachkürzel",
                                               " - Unterrichtsfach",
                                               " - Unterrichtsniveau (E/G)",
                                               " - Notenkürzel",
                                               " - Defizite",
                                               " - Ausgleichsfach",
                                               " - Nachprüfung",
                                               " - Zusätzliche Angaben: Lehrkraft, Kursname, etc.",
                                               " - Zwischenspeicher"};
        if (Abschnitt >= 0 && Abschnitt < EAGitterSpalten)
            return QStringLiteral("Notenbild des Schülers / der Schülerin") + QString::fromUtf8(Hinweise[Abschnitt]);
    }
    return {};
}

Qt::ItemFlags tEinzelAnalyseModell::flags(const QModelIndex& Index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(Index);
    if (Index.isValid() && FAnalyse.KannBearbeiten(Index.row() + 1, Index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool tEinzelAnalyseModell::setData(const QModelIndex& Index, const QVariant& Wert, int Rolle)
{
    if (!Index.isValid() || Rolle != Qt::EditRole)
        return false;
    tEingabeFehler Fehler;
    // The analysis decides whether the text is accepted. A refusal with a title is reported
    // through the signal, one without a title passes silently; either way the view is told that
    // nothing was set.
    if (!FAnalyse.ZelleEingeben(Index.row() + 1, Index.column(), Wert.toString(), &Fehler)) {
        if (!Fehler.Titel.isEmpty())
            emit EingabeAbgelehnt(Fehler.Titel, Fehler.Text);
        return false;
    }
    // The whole row is reported, since the look of a cell can hang on a neighbour: the subject's
    // background, for example, follows the group cell.
    ZeileGeaendert(Index.row() + 1);
    return true;
}

void tEinzelAnalyseModell::Neuaufbau()
{
    // The analysis has already changed by now; the empty reset only makes the views read row
    // count, headers and cells again. Indexes kept from before are invalid afterwards.
    beginResetModel();
    endResetModel();
}

void tEinzelAnalyseModell::ZeileGeaendert(int Zeile)
{
    emit dataChanged(index(Zeile - 1, 0), index(Zeile - 1, EAGitterSpalten - 1));
}

// ---- Quick entry ---------------------------------------------------------------------------------------

tNotenDelegate::tNotenDelegate(tEinzelAnalyse& Analyse, tEinzelAnalyseModell& Modell, QTableView& Ansicht)
    : QStyledItemDelegate(&Ansicht), FAnalyse(Analyse), FModell(Modell), FAnsicht(Ansicht)
{
}

QWidget* tNotenDelegate::createEditor(QWidget* Eltern, const QStyleOptionViewItem& Option,
                                      const QModelIndex& Index) const
{
    QWidget* Editor = QStyledItemDelegate::createEditor(Eltern, Option, Index);
    auto* Zeile = qobject_cast<QLineEdit*>(Editor);
    // Kept so that TextGeaendert can reach the editor that the view opens for the next row, since
    // edit() does not hand it back. The QPointer empties itself when the editor is deleted.
    FEditor = Zeile;
    if (Zeile && Index.column() == esNo) {
        // A persistent index follows its cell while the editor is open. textEdited reports typing
        // by the user but not setText, so the corrections in TextGeaendert do not call it again.
        const QPersistentModelIndex Ort(Index);
        connect(Zeile, &QLineEdit::textEdited, this, [this, Zeile, Ort](const QString& Text) {
            const_cast<tNotenDelegate*>(this)->TextGeaendert(Zeile, Ort, Text);
        });
    }
    return Editor;
}

// Runs after each keystroke in a grade editor and lets SchnellEingabe judge the text. Example: in
// model row 4 the call passes row 5; if it answers with NaechsteZeile 6, the editor closes here
// and a new one opens in model row 5, holding S.Zweite.
void tNotenDelegate::TextGeaendert(QLineEdit* Editor, const QModelIndex& Index, const QString& Text)
{
    const tSchnellEingabe S = FAnalyse.SchnellEingabe(Index.row() + 1, Index.column(), Text);
    if (!S.Ausgeloest)
        return;
    // There is no row to go on to, so the editor stays open with the first part, which is then
    // entered in the usual way.
    if (S.NaechsteZeile == -1) {
        Editor->setText(S.Erste);
        return;
    }
    // The first digit is already in its row; the editor there is done.
    Editor->blockSignals(true);
    Editor->setText(S.Erste);
    Editor->blockSignals(false);
    // Closed without commitData, so setData does not run for this cell and the row has to be
    // reported by hand below. NoHint keeps the view from choosing a next cell itself.
    emit closeEditor(Editor, QAbstractItemDelegate::NoHint);
    FModell.ZeileGeaendert(Index.row() + 1);
    const QModelIndex Naechste = FModell.index(S.NaechsteZeile - 1, Index.column());
    FAnsicht.setCurrentIndex(Naechste);
    // Opening the editor runs createEditor, which stores the new line edit in FEditor.
    FAnsicht.edit(Naechste);
    if (FEditor) {
        FEditor->setText(S.Zweite);
        // A selected text would be replaced by the next key; with the cursor at the end, typing
        // continues behind the digit.
        FEditor->deselect();
        FEditor->setCursorPosition(int(S.Zweite.size()));
    }
}

// ---- Export view -----------------------------------------------------------------------------------------

int tEinzelAnalyseExport::Zeilenzahl() const
{
    // Unlike rowCount this includes the header row, so the export passes analysis rows and no
    // method here shifts them.
    return FAnalyse.Zeilenzahl();
}

int tEinzelAnalyseExport::Spaltenzahl() const
{
    return EAGitterSpalten;
}

QString tEinzelAnalyseExport::Ueberschrift() const
{
    return EinzelAnalyseExportTitel(FAnalyse.Rechner(), FAnalyse.AngezeigteVersion(), tUhr::Jetzt());
}

QString tEinzelAnalyseExport::Anzeigetext(int Zeile, int Spalte) const
{
    return FAnalyse.Zelle(Zeile, Spalte);
}

bool tEinzelAnalyseExport::ZeileSichtbar(int Zeile) const
{
    return !FAnalyse.ZeileVersteckt(Zeile);
}

bool tEinzelAnalyseExport::SpalteSichtbar(int Spalte) const
{
    return !FAnalyse.SpalteVersteckt(Spalte);
}

QColor tEinzelAnalyseExport::Hintergrundfarbe(int Zeile, int Spalte) const
{
    // The model's method already expects analysis rows, so exported colours match those on screen.
    return FModell.Hintergrund(Zeile, Spalte);
}

QColor tEinzelAnalyseExport::Schriftfarbe(int Zeile, int Spalte) const
{
    return FModell.Schrift(Zeile, Spalte);
}

bool tEinzelAnalyseExport::Fett(int Zeile, int Spalte) const
{
    return FModell.IstFett(Zeile, Spalte);
}
