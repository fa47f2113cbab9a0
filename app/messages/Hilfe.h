#pragma once

#include <QString>
#include <QUrl>

// Help is shown from the help pages installed with the program (setting
// HelpModus 0, the default) or from the online help.
constexpr int kStandardHelpModus = 0;
// The online help's base address comes with the installation; without one
// only the installed pages can be shown.
inline const QString kStandardHilfeAdresse = QString();

struct tHilfeEinstellungen
{
    int HelpModus = kStandardHelpModus;
    QString HelpPath; // folder of the installed help
    QString ExeName;  // program name without folder and extension
    QString HilfeAdresse = kStandardHilfeAdresse;
};

// Where a help topic is shown: with HelpModus 0 and the installed pages
// present (HelpPath/ExeName/index.html), the topic's page there (Thema +
// ".htm", else the index); otherwise the online address + lower-case ExeName
// + "/hilfe/index.html?" + Thema + ".htm", all in lower case. Invalid when
// neither is available.
QUrl HilfeAdresseFuer(const QString& Thema, const tHilfeEinstellungen& Einstellungen);

// Opens the topic in the browser; without any help says so.
bool ZeigeHilfe(const QString& Thema, const tHilfeEinstellungen& Einstellungen);
