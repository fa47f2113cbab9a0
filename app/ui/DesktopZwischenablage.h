/*
 * Declares the clipboard writer, whose result tells whether the text arrived.
 */
#pragma once

#include "app/messages/Zwischenablage.h"

// The desktop's clipboard.
class tDesktopZwischenablage : public tZwischenablage
{
public:
    bool SetzeText(const QString& Text) override;
};
