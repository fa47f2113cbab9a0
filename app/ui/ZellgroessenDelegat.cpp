#include "app/ui/ZellgroessenDelegat.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <array>
#include <optional>

namespace {

// Far more than a class has texts; a grid of other data must not grow it without end.
constexpr qsizetype HoechstzahlGroessen = 20000;
// The kept pictures of cells, in pixels: some thousand cells of a class, a few megabytes.
constexpr qsizetype HoechstzahlBildpunkte = 4'000'000;

// An alignment or check state as a number for the key, -1 when the role is
// empty; nothing for a value of another kind, which is measured afresh.
std::optional<int> AlsZahl(const QVariant& Wert)
{
    if (!Wert.isValid())
        return -1;
    if (Wert.typeId() == QMetaType::Int)
        return Wert.value<int>();
    if (Wert.metaType() == QMetaType::fromType<Qt::Alignment>())
        return int(Wert.value<Qt::Alignment>());
    if (Wert.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return int(Wert.value<Qt::AlignmentFlag>());
    if (Wert.metaType() == QMetaType::fromType<Qt::CheckState>())
        return int(Wert.value<Qt::CheckState>());
    return std::nullopt;
}

// The opaque colour a cell without a ground of its own is painted onto: the
// view's own ground, when it fills it with one plain colour; nothing when
// something else may lie under the cell.
std::optional<QRgb> GrundDerAnsicht(const QStyleOptionViewItem& Option)
{
    const auto* flaeche = qobject_cast<const QAbstractScrollArea*>(Option.widget);
    if (!flaeche || (Option.features & QStyleOptionViewItem::Alternate))
        return std::nullopt;
    const QWidget* viewport = flaeche->viewport();
    if (!viewport->autoFillBackground())
        return std::nullopt;
    const QBrush& grund = viewport->palette().brush(viewport->backgroundRole());
    if (grund.style() != Qt::SolidPattern || grund.color().alpha() != 255)
        return std::nullopt;
    return grund.color().rgba();
}

} // namespace

QSize tZellgroessenDelegat::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    std::array<QModelRoleData, 6> rollen{{QModelRoleData(Qt::SizeHintRole), QModelRoleData(Qt::DecorationRole),
                                          QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
                                          QModelRoleData(Qt::TextAlignmentRole), QModelRoleData(Qt::CheckStateRole)}};
    Index.multiData(rollen);
    const QVariant& text = rollen[2].data();
    const QVariant& schrift = rollen[3].data();
    const std::optional<int> ausrichtung = AlsZahl(rollen[4].data());
    const std::optional<int> marke = AlsZahl(rollen[5].data());
    const bool einfach = !rollen[0].data().isValid() && !rollen[1].data().isValid() &&
                         (!text.isValid() || text.typeId() == QMetaType::QString) &&
                         (!schrift.isValid() || schrift.typeId() == QMetaType::QFont) && ausrichtung && marke;
    if (!einfach)
        return QStyledItemDelegate::sizeHint(Option, Index);

    const QWidget* widget = Option.widget;
    tAnsicht ansicht{Option.font,
                     Option.features,
                     Option.decorationSize,
                     Option.decorationPosition,
                     (Option.features & QStyleOptionViewItem::WrapText) ? Option.rect.size() : QSize(),
                     Option.direction,
                     Option.textElideMode,
                     Option.state,
                     Option.locale,
                     widget ? widget->style() : QApplication::style(),
                     Option.fontMetrics.fontDpi()};
    if (!(ansicht == m_ansicht) || m_groessen.size() >= HoechstzahlGroessen) {
        m_groessen.clear();
        m_ansicht = std::move(ansicht);
    }

    tInhalt inhalt;
    inhalt.HatText = text.isValid();
    if (inhalt.HatText)
        inhalt.Text = text.toString();
    if (schrift.isValid())
        inhalt.Schrift = schrift.value<QFont>();
    inhalt.Ausrichtung = *ausrichtung;
    inhalt.Marke = *marke;
    const auto gemerkt = m_groessen.constFind(inhalt);
    if (gemerkt != m_groessen.constEnd())
        return *gemerkt;
    const QSize groesse = QStyledItemDelegate::sizeHint(Option, Index);
    m_groessen.insert(std::move(inhalt), groesse);
    return groesse;
}

void tZellgroessenDelegat::paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem option = Option;
    initStyleOption(&option, Index);
    const QWidget* widget = option.widget;
    const QStyle* stil = widget ? widget->style() : QApplication::style();
    if (!MaleGemerkt(Maler, option, stil))
        stil->drawControl(QStyle::CE_ItemViewItem, &option, Maler, widget);
}

// Copies the kept picture of the cell, painting it first when there is none;
// false when the cell must be painted by the style where it stands.
bool tZellgroessenDelegat::MaleGemerkt(QPainter* Maler, const QStyleOptionViewItem& Option, const QStyle* Stil) const
{
    constexpr auto ohneBild = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if ((Option.features & ohneBild) || (Option.state & QStyle::State_Selected) || Option.rect.isEmpty() ||
        Stil->inherits("QStyleSheetStyle"))
        return false;
    // Only a copy onto a screen image, pixel onto pixel, is the same as painting there.
    const QPaintEngine* maschine = Maler->paintEngine();
    if (!maschine || maschine->type() != QPaintEngine::Raster || !maschine->paintDevice() ||
        maschine->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto& ziel = *static_cast<const QImage*>(maschine->paintDevice());
    const QTransform lage = Maler->deviceTransform();
    if (ziel.devicePixelRatio() != 1.0 || Maler->device()->devicePixelRatio() != 1.0 ||
        lage.type() > QTransform::TxTranslate || lage.dx() != qRound(lage.dx()) || lage.dy() != qRound(lage.dy()) ||
        Maler->opacity() != 1.0 || Maler->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;

    tBildInhalt inhalt;
    const QBrush& eigenerGrund = Option.backgroundBrush;
    if (eigenerGrund.style() == Qt::SolidPattern && eigenerGrund.color().alpha() == 255) {
        // The style fills the whole cell with it first: what lay under it does not matter.
        inhalt.EigenerGrund = true;
        inhalt.Grund = eigenerGrund.color().rgba();
    } else if (eigenerGrund.style() == Qt::NoBrush) {
        const std::optional<QRgb> grund = GrundDerAnsicht(Option);
        if (!grund)
            return false;
        inhalt.Grund = *grund;
    } else {
        return false;
    }
    if (Stil != m_bildStil || m_bildPunkte >= HoechstzahlBildpunkte) {
        m_bilder.clear();
        m_bildPunkte = 0;
        m_bildStil = Stil;
    }
    inhalt.Ansicht = Option.widget;
    inhalt.Text = Option.text;
    inhalt.Schrift = Option.font;
    inhalt.Farben = Option.palette;
    inhalt.Groesse = Option.rect.size();
    inhalt.Ausrichtung = int(Option.displayAlignment);
    inhalt.Zustand = Option.state;
    inhalt.Merkmale = Option.features;
    inhalt.Lage = Option.viewItemPosition;
    inhalt.Richtung = Option.direction;
    inhalt.Kuerzen = Option.textElideMode;
    inhalt.Hinweise = int(Maler->renderHints());
    inhalt.Format = ziel.format();

    auto gemerkt = m_bilder.constFind(inhalt);
    if (gemerkt == m_bilder.constEnd()) {
        QImage bild(inhalt.Groesse, inhalt.Format);
        bild.fill(QColor::fromRgba(inhalt.Grund));
        {
            QPainter bildMaler(&bild);
            bildMaler.setRenderHints(Maler->renderHints());
            bildMaler.setFont(Maler->font());
            bildMaler.setPen(Maler->pen());
            bildMaler.setBrush(Maler->brush());
            bildMaler.setLayoutDirection(Maler->layoutDirection());
            bildMaler.translate(-Option.rect.topLeft());
            Stil->drawControl(QStyle::CE_ItemViewItem, &Option, &bildMaler, Option.widget);
        }
        m_bildPunkte += qsizetype(bild.width()) * bild.height();
        gemerkt = m_bilder.insert(std::move(inhalt), std::move(bild));
    }
    Maler->drawImage(Option.rect.topLeft(), *gemerkt);
    return true;
}
