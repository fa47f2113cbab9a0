#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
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
// Painting works the same way: the style's picture of a plain cell (a text
// on an opaque ground) is kept and copied where the same cell appears again,
// as the grid shows the same marks in the same colours over and over. A cell
// with a picture or a check box, or one painted other than onto a plain
// screen image, is painted by the style each time.
class tZellgroessenDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    void paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    // Everything of a cell's option the style's picture of it depends on.
    struct tBildInhalt
    {
        const QWidget* Ansicht = nullptr;
        QString Text;
        QFont Schrift;
        QPalette Farben;
        QSize Groesse;
        QRgb Grund = 0; // the opaque colour the cell is painted onto
        bool EigenerGrund = false;
        int Ausrichtung = 0;
        QStyle::State Zustand;
        QStyleOptionViewItem::ViewItemFeatures Merkmale;
        QStyleOptionViewItem::ViewItemPosition Lage = QStyleOptionViewItem::Invalid;
        Qt::LayoutDirection Richtung = Qt::LeftToRight;
        Qt::TextElideMode Kuerzen = Qt::ElideRight;
        int Hinweise = 0; // the painter's render hints
        QImage::Format Format = QImage::Format_Invalid;
        bool operator==(const tBildInhalt&) const = default;
    };
    friend size_t qHash(const tBildInhalt& Inhalt, size_t Saat = 0) noexcept
    {
        return qHashMulti(Saat, Inhalt.Text, Inhalt.Groesse.width(), Inhalt.Groesse.height(), Inhalt.Grund,
                          Inhalt.Farben.color(QPalette::Active, QPalette::Text).rgba(), int(Inhalt.Zustand));
    }
    bool MaleGemerkt(QPainter* Maler, const QStyleOptionViewItem& Option, const QStyle* Stil) const;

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
    mutable const QStyle* m_bildStil = nullptr;
    mutable QHash<tBildInhalt, QImage> m_bilder;
    mutable qsizetype m_bildPunkte = 0;
};
