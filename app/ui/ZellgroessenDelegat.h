#pragma once

#include <QFont>
#include <QHash>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <optional>

class QStyle;

// The standard delegate, but a cell's size is worked out once per content:
// fitting the columns asks every cell of the grid, again after each load or
// calculation, while most cells hold the same few texts in the same font.
// A cell whose look the cache cannot capture (a picture, a size of its own,
// a value that is no text) is measured afresh every time.
class tZellgroessenDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    // What of a cell goes into its size beside the view's options.
    struct tInhalt
    {
        QString Text;
        std::optional<QFont> Schrift;
        bool HatText = false;
        int Ausrichtung = -1;
        int Marke = -1;
        bool operator==(const tInhalt&) const = default;
    };
    friend size_t qHash(const tInhalt& Inhalt, size_t Saat = 0) noexcept
    {
        return qHashMulti(Saat, Inhalt.Text, Inhalt.Schrift && Inhalt.Schrift->bold(), Inhalt.Ausrichtung,
                          Inhalt.Marke);
    }
    // The view's side: a change of any of these measures every cell anew.
    struct tAnsicht
    {
        QFont Schrift;
        QStyleOptionViewItem::ViewItemFeatures Merkmale;
        QSize Bildgroesse;
        QStyleOptionViewItem::Position Bildlage = QStyleOptionViewItem::Left;
        QSize Flaeche; // wraps text only with WrapText
        Qt::LayoutDirection Richtung = Qt::LeftToRight;
        Qt::TextElideMode Kuerzen = Qt::ElideRight;
        QStyle::State Zustand;
        QLocale Sprache;
        const QStyle* Stil = nullptr;
        qreal Dpi = 0; // the screen's, as the style scales by it
        bool operator==(const tAnsicht&) const = default;
    };

    mutable tAnsicht m_ansicht;
    mutable QHash<tInhalt, QSize> m_groessen;
};
