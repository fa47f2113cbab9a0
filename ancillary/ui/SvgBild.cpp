/*
 * Turns SVG source into a QIcon whose engine renders the drawing anew for each size requested.
 * Painting goes through pixmap(), which looks in the application-wide QPixmapCache first and
 * renders only on a miss. SvgBild() checks the source before it builds an engine, so a bad source
 * gives a null icon.
 */
#include "ancillary/ui/SvgBild.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

class tSvgBildEngine : public QIconEngine
{
public:
    // The hash stands in for the source in the cache key, so engines with equal sources, clones
    // included, share their pixmaps.
    explicit tSvgBildEngine(const QByteArray& Svg)
        : m_svg(Svg), m_schluessel(QString::fromLatin1(QCryptographicHash::hash(Svg, QCryptographicHash::Md5).toHex()))
    {
    }

    QIconEngine* clone() const override { return new tSvgBildEngine(m_svg); }
    QString key() const override { return QStringLiteral("qz4svg"); }

    void paint(QPainter* Maler, const QRect& Rechteck, QIcon::Mode Modus, QIcon::State Zustand) override
    {
        const qreal verhaeltnis = Maler->device() ? Maler->device()->devicePixelRatioF() : 1.0;
        // Rendered in device pixels: a 24 x 24 rectangle at ratio 2 asks for 48 x 48. The ratio
        // set on the copy afterwards makes it cover 24 x 24 again.
        QPixmap bild = pixmap(Rechteck.size() * verhaeltnis, Modus, Zustand);
        bild.setDevicePixelRatio(verhaeltnis);
        Maler->drawPixmap(Rechteck, bild);
    }

    QPixmap pixmap(const QSize& Groesse, QIcon::Mode Modus, QIcon::State) override
    {
        if (Groesse.isEmpty())
            return {};
        // Whatever changes the pixels has to be in this key. The on/off state is left out because
        // it has no influence on the drawing.
        const QString schluessel = QStringLiteral("qz4svg:%1:%2x%3:%4")
                                       .arg(m_schluessel)
                                       .arg(Groesse.width())
                                       .arg(Groesse.height())
                                       .arg(int(Modus));
        QPixmap bild;
        if (QPixmapCache::find(schluessel, &bild))
            return bild;
        bild = Zeichne(Groesse);
        // The style derives the greyed or highlighted look from the normal rendering, as it does
        // for ordinary pixmap icons.
        if (Modus == QIcon::Disabled || Modus == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            bild = QApplication::style()->generatedIconPixmap(Modus, bild, &option);
        }
        QPixmapCache::insert(schluessel, bild);
        return bild;
    }

    QSize actualSize(const QSize& Groesse, QIcon::Mode, QIcon::State) override { return Groesse; }
    bool isNull() override { return !QSvgRenderer(m_svg).isValid(); }

private:
    QPixmap Zeichne(const QSize& Groesse) const
    {
        QPixmap bild(Groesse);
        bild.fill(Qt::transparent);
        QSvgRenderer zeichner(m_svg);
        if (!zeichner.isValid())
            return bild;
        // The image keeps its proportions, centred in the square asked for.
        QSizeF ziel = zeichner.defaultSize().isEmpty() ? QSizeF(Groesse) : QSizeF(zeichner.defaultSize());
        // A 200 x 100 drawing in a 48 x 48 request becomes 48 x 24 and starts at (0, 12).
        ziel.scale(QSizeF(Groesse), Qt::KeepAspectRatio);
        const QRectF rechteck((Groesse.width() - ziel.width()) / 2, (Groesse.height() - ziel.height()) / 2,
                              ziel.width(), ziel.height());
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        zeichner.render(&maler, rechteck);
        return bild;
    }

    QByteArray m_svg;
    QString m_schluessel;
};

} // namespace

QIcon SvgBild(const QByteArray& Svg)
{
    if (Svg.isEmpty() || !QSvgRenderer(Svg).isValid())
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new tSvgBildEngine(Svg));
}
