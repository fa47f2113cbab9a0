#pragma once

#include <QFont>
#include <QString>

// Fonts every window takes from the settings; empty names and sizes of 0
// fall back to these.
inline const QString kRueckfallBildschirmFont = QStringLiteral("Segoe UI");
inline const QString kRueckfallErgebnisFont = QStringLiteral("Consolas");
constexpr int kRueckfallFontSizeEF = 12;

struct tFensterStilEinstellungen
{
    QString BildschirmFont;
    int FontSizeBF = 0;
    QString ErgebnisFont;
    int FontSizeEF = 0;
};

// The font of all controls of a window.
QFont BildschirmSchrift(const tFensterStilEinstellungen& Einstellungen);
// The font of result lists and texts.
QFont ErgebnisSchrift(const tFensterStilEinstellungen& Einstellungen);
