#pragma once

#include "engine/Austauschbar.h"

#include <QIcon>
#include <QString>

class QObject;
class QWidget;

// Every action and button of a window names its image; which picture it
// shows is the icon store's business, installed by the program. A window
// takes part by naming its images and calling WendeFensterBilderAn in its
// styling (WendeFensterStilAn does it for the windows it styles).
void SetzeBildname(QObject* AktionOderKnopf, const QString& Bildname);
QString Bildname(const QObject* AktionOderKnopf);

class tBilderAnwender
{
public:
    virtual ~tBilderAnwender() = default;
    // Gives every named action and button of the window its picture.
    virtual void WendeAn(QWidget* /*Fenster*/) {}
    // The picture of one name, for what is drawn rather than an action or a
    // button (the icons of the message dialog); null when there is none.
    virtual QIcon Bild(const QString& /*Bildname*/) { return {}; }
};

// Without an installed store nothing changes: the windows keep their texts.
tAustauschbar<tBilderAnwender>& BilderAnwender();

void WendeFensterBilderAn(QWidget* Fenster);
