#pragma once

#include "hostdb/WarteAnzeige.h"

// The hourglass of the desktop while the host database is opened.
class tDesktopWarteAnzeige : public tWarteAnzeige
{
public:
    void Beginne() override;
    void Beende() override;
};
