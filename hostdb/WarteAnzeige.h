#pragma once

#include "engine/Austauschbar.h"

// The hourglass while the host database is opened and read. The desktop
// installs the cursor; without a desktop nothing is shown.
class tWarteAnzeige
{
public:
    virtual ~tWarteAnzeige() = default;
    virtual void Beginne() {}
    virtual void Beende() {}
};

tAustauschbar<tWarteAnzeige>& WarteAnzeige();

// Shows the hourglass for its lifetime.
class tWarteZeit
{
public:
    tWarteZeit() { WarteAnzeige()->Beginne(); }
    ~tWarteZeit() { WarteAnzeige()->Beende(); }
    tWarteZeit(const tWarteZeit&) = delete;
    tWarteZeit& operator=(const tWarteZeit&) = delete;
};
