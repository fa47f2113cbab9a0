#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QObject;
class QWidget;
struct tIconDat;

// The named actions and buttons of a window, its menus' entries among them,
// with their names.
QList<std::pair<QObject*, QString>> Benannte(QWidget* W);

// What a user clicks in W that names no image: menu entries and other actions
// with a text, push and tool buttons. Option boxes show no pictures, and Qt's
// own buttons are not ours.
QStringList Unbenannte(QWidget* W);

// Every named action and button of W shows the picture of its name in set
// Satz (the program's own in set 0, else that of "Icons.db3"), drawn.
void PruefeBilder(tIconDat& Icons, QWidget* W, int Satz);
