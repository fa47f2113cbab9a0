#pragma once

#include "engine/Austauschbar.h"

#include <QString>

// The clipboard of the desktop, for commands that hand a text to other
// programs. Without a desktop (batch tool) nothing can be put there.
class tZwischenablage
{
public:
    virtual ~tZwischenablage() = default;
    // Replaces the clipboard's content by Text; false if the clipboard refused.
    virtual bool SetzeText(const QString& Text) = 0;
};

// The clipboard in force; by default none.
tAustauschbar<tZwischenablage>& Zwischenablage();
