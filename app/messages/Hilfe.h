#pragma once

#include "engine/Austauschbar.h"

#include <QString>
#include <QUrl>

// Help is shown from the help pages installed with the program: in the
// program's help window (setting HelpModus 0, the default) or in the desktop's
// browser (HelpModus 1). Only without pages the online help is asked.
constexpr int kStandardHelpModus = 0;
constexpr int kHelpModusBrowser = 1;
// The online help's base address comes with the installation; without one
// only the installed pages can be shown.
inline const QString kStandardHilfeAdresse = QString();
// The contents page of the help folder; a topic without a page of its own shows it.
inline constexpr char kHilfeStartseite[] = "index.html";

struct tHilfeEinstellungen
{
    int HelpModus = kStandardHelpModus;
    QString HelpPath; // folder of the help pages
    QString ExeName;  // program name without folder and extension
    QString HilfeAdresse = kStandardHilfeAdresse;
};

// The page of a topic in the help folder: Thema + ".htm" (as written or in
// lower case), else the contents page. Invalid when the folder has no
// contents page. A topic never leads out of the folder.
QUrl HilfeSeiteFuer(const QString& Thema, const QString& HelpPath);

// Where a help topic is shown: the local page (above) when there are pages;
// otherwise the online address + lower-case ExeName + "/hilfe/index.html?" +
// Thema + ".htm", all in lower case. Invalid when neither is available.
QUrl HilfeAdresseFuer(const QString& Thema, const tHilfeEinstellungen& Einstellungen);

// The program's help window. The desktop program installs its window;
// without one a page opens in the browser.
class tHilfeAnzeige
{
public:
    virtual ~tHilfeAnzeige() = default;
    // Shows the local page Seite of the help folder Ordner.
    virtual bool Zeige(const QUrl& Seite, const QString& Ordner) = 0;
};
tAustauschbar<tHilfeAnzeige>& HilfeAnzeige();

// Shows the topic: a local page in the help window (HelpModus 0) or in the
// browser (HelpModus 1), the online help in the browser; without any help
// says so.
bool ZeigeHilfe(const QString& Thema, const tHilfeEinstellungen& Einstellungen);
