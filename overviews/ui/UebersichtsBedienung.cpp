/*
 * Creates command buttons and zoom shortcuts and connects them to functions the caller supplies.
 */
#include "overviews/ui/UebersichtsBedienung.h"

#include "app/ui/FensterBilder.h"

#include <QBoxLayout>
#include <QShortcut>
#include <QToolButton>

QToolButton* Befehlsknopf(QBoxLayout& Leiste, const QString& Name, const QString& Text, const QString& Bild,
                          const QString& Hinweis, const std::function<void()>& Befehl)
{
    auto* k = MitHinweis(new QToolButton, Hinweis);
    k->setObjectName(Name);
    k->setText(Text);
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The size of a tool bar's pictures: the themes draw their commands for it.
    k->setIconSize(QSize(24, 24));
    SetzeBildname(k, Bild);
    // The button is the connection's context, so Befehl is not called once the button is gone;
    // whatever Befehl refers to has to live that long.
    QObject::connect(k, &QToolButton::clicked, k, Befehl);
    Leiste.addWidget(k);
    return k;
}

void ZoomKuerzel(QWidget& Fenster, const std::function<void(int Schritt)>& Zoom)
{
    for (const auto& [taste, schritt] : {std::pair{Qt::Key_Plus, 1}, std::pair{Qt::Key_Minus, -1}}) {
        // Qt marks numeric-pad keys with KeypadModifier, so the plus and minus of the main
        // keyboard do not match.
        auto* k = new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, taste)), &Fenster);
        QObject::connect(k, &QShortcut::activated, &Fenster, [Zoom, s = schritt] { Zoom(s); });
    }
}
