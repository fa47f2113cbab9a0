/*
 * Checks that the commands of a window show the picture belonging to their name. One helper
 * gathers actions from the widget tree and the menus, and Bildname then splits actions and buttons
 * into named and unnamed ones. PruefeBilder renders the icon a command carries and the SVG
 * expected for its name in the same way, and compares the pixels.
 */
#include "FensterBilderPruefung.h"

#include "ancillary/IconDat.h"
#include "ancillary/ui/EntworfeneBilder.h"
#include "ancillary/ui/SvgBild.h"
#include "app/ui/FensterBilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The actions of W and its children, and the entries of its menus, which
// may belong to the window rather than to the menu.
QList<QAction*> Aktionen(QWidget* W)
{
    QList<QAction*> alle = W->findChildren<QAction*>();
    alle += W->actions();
    QList<QMenu*> menues = W->findChildren<QMenu*>();
    if (auto* menue = qobject_cast<QMenu*>(W))
        menues.append(menue);
    // A submenu's own action only opens the submenu, so it is dropped here and not reported as a
    // command without a picture.
    QSet<QAction*> untermenues;
    for (QMenu* menue : std::as_const(menues)) {
        alle += menue->actions();
        untermenues.insert(menue->menuAction());
    }
    // An action that is a child of the window and also sits in a menu was collected twice; the
    // first occurrence is kept.
    QList<QAction*> eindeutig;
    QSet<QAction*> gesehen;
    for (QAction* a : std::as_const(alle))
        if (!untermenues.contains(a) && !gesehen.contains(a)) {
            gesehen.insert(a);
            eindeutig.append(a);
        }
    return eindeutig;
}

// Fixed size, pixel ratio 1.0 and one pixel format make images from different icons comparable
// with ==.
QImage Bildpunkte(const QIcon& Bild)
{
    return Bild.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An image without pixels counts as not drawn, since neither loop runs.
bool Gezeichnet(const QImage& Bild)
{
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            if (qAlpha(Bild.pixel(x, y)) > 0)
                return true;
    return false;
}

// O must be an action or a button, as the entries from Benannte are; the second cast is not
// checked.
QIcon IconVon(QObject* O)
{
    if (auto* a = qobject_cast<QAction*>(O))
        return a->icon();
    return qobject_cast<QAbstractButton*>(O)->icon();
}

} // namespace

QList<std::pair<QObject*, QString>> Benannte(QWidget* W)
{
    QList<QObject*> alle;
    for (QAction* a : Aktionen(W))
        alle.append(a);
    for (QAbstractButton* k : W->findChildren<QAbstractButton*>())
        alle.append(k);
    QList<std::pair<QObject*, QString>> benannte;
    for (QObject* o : std::as_const(alle))
        if (!Bildname(o).isEmpty())
            benannte.append({o, Bildname(o)});
    return benannte;
}

QStringList Unbenannte(QWidget* W)
{
    QStringList unbenannte;
    for (QAction* a : Aktionen(W))
        if (!a->isSeparator() && !a->text().isEmpty() && Bildname(a).isEmpty())
            unbenannte.append(QStringLiteral("Aktion „%1“").arg(a->text()));
    for (QAbstractButton* k : W->findChildren<QAbstractButton*>()) {
        auto* werkzeug = qobject_cast<QToolButton*>(k);
        // Check boxes and radio buttons are neither type and drop out. A tool button with a
        // default action drops out too, since its command is that action.
        const bool befehlsknopf = qobject_cast<QPushButton*>(k) || (werkzeug && !werkzeug->defaultAction());
        if (befehlsknopf && !k->objectName().startsWith(QLatin1String("qt_")) && Bildname(k).isEmpty())
            unbenannte.append(QStringLiteral("Knopf „%1“ (%2)").arg(k->text(), k->objectName()));
    }
    return unbenannte;
}

void PruefeBilder(tIconDat& Icons, QWidget* W, int Satz)
{
    // Built once per run and shared by all calls.
    static const QSet<QString> entworfen = [] {
        const QStringList namen = EntworfeneBildnamen();
        return QSet<QString>(namen.begin(), namen.end());
    }();
    for (const auto& [objekt, name] : Benannte(W)) {
        const std::string wo = QStringLiteral("%1, Satz %2: %3").arg(W->objectName()).arg(Satz).arg(name).toStdString();
        EXPECT_TRUE(entworfen.contains(name)) << wo;
        // Set 0 never asks Icons; its source comes from EntworfenesBild below.
        const QString ausDemSatz = Satz > 0 ? GetIconData(Icons, name) : QString();
        if (Satz > 0) {
            EXPECT_FALSE(ausDemSatz.isEmpty()) << wo;
        }
        const QImage bild = Bildpunkte(IconVon(objekt));
        EXPECT_TRUE(Gezeichnet(bild)) << wo;
        const QByteArray quelle = Satz > 0 ? ausDemSatz.toUtf8() : EntworfenesBild(name);
        EXPECT_TRUE(bild == Bildpunkte(SvgBild(quelle))) << wo << ": nicht das Bild seines Namens";
    }
}
