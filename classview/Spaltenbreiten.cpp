/*
 * Keeps the column widths set by hand in a hash and turns them into one line of text and back.
 * Reading sends each pair through the same range check as setting.
 */
#include "classview/Spaltenbreiten.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Wider than any screen: a stored value beyond it is not a width.
constexpr int kGroessteBreite = 10000;

} // namespace

void tSpaltenbreiten::Setze(const QString& Kopf, int Breite)
{
    if (Kopf.isEmpty() || Breite <= 0 || Breite > kGroessteBreite)
        return;
    m_breiten.insert(Kopf, Breite);
}

QString tSpaltenbreiten::AlsText() const
{
    QStringList koepfe = m_breiten.keys();
    std::sort(koepfe.begin(), koepfe.end()); // the same settings file for the same widths
    QStringList paare;
    // Encoding keeps both separators out of the header: "D-Note//FI=1;" at 80 becomes
    // "D-Note%2F%2FFI%3D1%3B=80".
    for (const QString& kopf : koepfe)
        paare << QString::fromLatin1(QUrl::toPercentEncoding(kopf)) + u'=' + QString::number(m_breiten.value(kopf));
    return paare.join(u';');
}

tSpaltenbreiten tSpaltenbreiten::AusText(const QString& Text)
{
    tSpaltenbreiten breiten;
    for (const QString& paar : Text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype gleich = paar.lastIndexOf(u'=');
        // Skips a pair without "=" or with nothing before it.
        if (gleich <= 0)
            continue;
        bool zahl = false;
        const int breite = paar.mid(gleich + 1).toInt(&zahl);
        if (zahl)
            breiten.Setze(QUrl::fromPercentEncoding(paar.left(gleich).toLatin1()), breite);
    }
    return breiten;
}
