/*
 * Binds F1 in a window to a help topic. The overload taking tQZ4Dat wraps its settings in a
 * callback and hands it to the general one, which calls it at each press.
 */
#include "app/ui/FensterHilfe.h"

#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"

#include <QAction>
#include <QWidget>

tHilfeEinstellungen HilfeEinstellungen(const tQZ4Dat& Dat)
{
    const tModulStartParameter& sp = ModulStartParameter();
    return {Dat.Parameter.Allgemein.HelpModus, sp.HelpPath, sp.ExeName, kStandardHilfeAdresse};
}

void HilfeMitF1(QWidget& Fenster, const QString& Thema, const tQZ4Dat& Dat)
{
    // Dat is captured by reference, so it must live as long as F1 can be pressed in the window.
    HilfeMitF1(Fenster, Thema, [&Dat] { return HilfeEinstellungen(Dat); });
}

void HilfeMitF1(QWidget& Fenster, const QString& Thema, std::function<tHilfeEinstellungen()> Einstellungen)
{
    auto* hilfe = new QAction(&Fenster);
    hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    hilfe->setShortcutContext(Qt::WindowShortcut);
    Fenster.addAction(hilfe);
    QObject::connect(hilfe, &QAction::triggered, &Fenster,
                     [Thema, Einstellungen = std::move(Einstellungen)] { ZeigeHilfe(Thema, Einstellungen()); });
}
