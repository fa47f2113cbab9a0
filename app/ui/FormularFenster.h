#pragma once

#include "app/settings/Formular.h"

class QWidget;

// Ribbon and zoom slider of a window. Windows that have them implement this
// beside QWidget, so that their saved state is applied and taken with the
// geometry; windows without them keep just their geometry.
class tFormularBedienelemente
{
public:
    virtual ~tFormularBedienelemente() = default;

    virtual bool MenueAnzeige() const = 0; // ribbon expanded
    virtual void SetzeMenueAnzeige(bool Anzeigen) = 0;
    virtual int MenueSeite() const = 0; // active ribbon page
    virtual void SetzeMenueSeite(int Seite) = 0;
    virtual int ZoomFaktor() const = 0; // zoom slider position
    virtual void SetzeZoomFaktor(int Zoom) = 0;
};

// A window without a ribbon: of its controls only the zoom is kept.
class tZoomBedienelemente : public tFormularBedienelemente
{
public:
    bool MenueAnzeige() const override { return true; }
    void SetzeMenueAnzeige(bool) override {}
    int MenueSeite() const override { return 0; }
    void SetzeMenueSeite(int) override {}
};

// Position and size (left and top of the frame, width and height of the window),
// then ribbon page, ribbon state and zoom.
void FormularAnwenden(QWidget* Fenster, const tFormular& Formular);
void FormularMerken(const QWidget* Fenster, tFormular& Formular);
