#include "app/ui/ZellgroessenDelegat.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <array>

namespace {

// Far more than a class has texts; a grid of other data must not grow it without end.
constexpr qsizetype HoechstzahlGroessen = 20000;

} // namespace

QSize tZellgroessenDelegat::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    std::array<QModelRoleData, 6> rollen{{QModelRoleData(Qt::SizeHintRole), QModelRoleData(Qt::DecorationRole),
                                          QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
                                          QModelRoleData(Qt::TextAlignmentRole), QModelRoleData(Qt::CheckStateRole)}};
    Index.multiData(rollen);
    const QVariant& text = rollen[2].data();
    const QVariant& schrift = rollen[3].data();
    const QVariant& ausrichtung = rollen[4].data();
    const QVariant& marke = rollen[5].data();
    const bool einfach = !rollen[0].data().isValid() && !rollen[1].data().isValid() &&
                         (!text.isValid() || text.metaType().id() == QMetaType::QString) &&
                         (!schrift.isValid() || schrift.metaType().id() == QMetaType::QFont) &&
                         (!ausrichtung.isValid() || ausrichtung.canConvert<int>()) &&
                         (!marke.isValid() || marke.canConvert<int>());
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
    inhalt.HatSchrift = schrift.isValid();
    if (inhalt.HatSchrift)
        inhalt.Schrift = schrift.value<QFont>();
    if (ausrichtung.isValid())
        inhalt.Ausrichtung = ausrichtung.toInt();
    if (marke.isValid())
        inhalt.Marke = marke.toInt();
    const auto gemerkt = m_groessen.constFind(inhalt);
    if (gemerkt != m_groessen.constEnd())
        return *gemerkt;
    const QSize groesse = QStyledItemDelegate::sizeHint(Option, Index);
    m_groessen.insert(std::move(inhalt), groesse);
    return groesse;
}
