#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QToolButton;
class QWidget;

// What both overview windows offer alike: their command buttons with a hint
// that the window shows, and Ctrl + numeric-pad plus / minus for the zoom.

template <typename tWidget> tWidget* MitHinweis(tWidget* W, const QString& Hinweis)
{
    W->setToolTip(Hinweis);
    W->setStatusTip(Hinweis);
    return W;
}

// A button with its text beside its picture at the end of Leiste that runs Befehl.
QToolButton* Befehlsknopf(QBoxLayout& Leiste, const QString& Name, const QString& Text, const QString& Bild,
                          const QString& Hinweis, const std::function<void()>& Befehl);

// Schritt is +1 for plus, -1 for minus.
void ZoomKuerzel(QWidget& Fenster, const std::function<void(int Schritt)>& Zoom);
