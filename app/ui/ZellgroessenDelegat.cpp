#include "app/ui/ZellgroessenDelegat.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <array>
#include <optional>

namespace {

// Far more than a class has texts; a grid of other data must not grow it without end.
constexpr qsizetype HoechstzahlGroessen = 20000;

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
