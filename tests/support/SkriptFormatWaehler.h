#pragma once

#include "export/ExportFormatWahl.h"
#include "support/Eingesetzt.h"

#include <QList>

// The format chooser as a test scripts it: hands out one prepared choice and
// records what it was shown.
class tSkriptFormatWaehler : public tExportFormatWaehler
{
public:
    explicit tSkriptFormatWaehler(tExportFormat Antwort) : m_antwort(std::move(Antwort)) {}

    void Waehle(tExportFormat& Format) override
    {
        Gezeigt.append(Format);
        Format = m_antwort;
    }

    QList<tExportFormat> Gezeigt;

private:
    tExportFormat m_antwort;
    tEingesetzt<tExportFormatWaehler> m_eingesetzt{ExportFormatWaehler(), *this};
};
