#pragma once

#include "engine/Austauschbar.h"

#include <QString>

// A one-line question for a text ("Referenz - Begründung"). Like messages it
// goes through one replaceable presenter: the desktop dialog, or a scripted
// one in tests. Without a presenter (the batch tool) nobody can answer, and
// the question counts as cancelled.
class tTextEingabePresenter
{
public:
    virtual ~tTextEingabePresenter() = default;
    // True when confirmed; Text holds the preset on entry and the answer then.
    virtual bool Eingabe(QString& Text, const QString& Titel, const QString& Aufforderung) = 0;
};

tAustauschbar<tTextEingabePresenter>& TextEingabePresenter();

bool TextEingabe(QString& Text, const QString& Titel, const QString& Aufforderung);
