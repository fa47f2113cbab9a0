#pragma once

#include "../../classview/ui/DemoHostFenster.h"
#include "single/ui/EinzelAnalyseKopplung.h"

#include <QAction>
#include <QTableView>
#include <QTest>

// The class teacher of 10a with his class on screen, and the single analysis
// of one of his students opened from the grid as the command does it, with
// the host services the test gives it.
template <typename tDienste> struct tHostAnalyseMit : tDemoHostFenster
{
    tDienste Dienste{DM, Dat};
    tFehlendeFensterDienste Andere;
    tEinzelAnalyseKopplung Kopplung{Dat, Fenster, Dienste, Andere};

    bool KlasseLaden()
    {
        if (!MeldeAn(QStringLiteral("KRA")))
            return false;
        Fenster.SetzeFensterDienste(&Kopplung);
        Fenster.HostKlasseLaden(QStringLiteral("10a"));
        Fenster.Zeigen();
        return QTest::qWaitForWindowExposed(&Fenster) && Fenster.Tabelle().Modus() == amVarnik;
    }

    // The student's row made current and opened.
    TfEinzelAnalyse* Oeffne(const QString& Name)
    {
        tKlassenTabelle& t = Fenster.Tabelle();
        auto* gitter = Fenster.findChild<QTableView*>(QStringLiteral("Gitter"));
        for (int R = 1; R < t.Zeilenzahl(); ++R)
            if (t.GetCellByHeader(R, QStringLiteral("Name"), false) == Name) {
                gitter->setCurrentIndex(gitter->model()->index(R - 1, 1));
                Fenster.Aktion(QStringLiteral("Action_Analyse_MarkierterDatensatz"))->trigger();
                return Kopplung.Fenster();
            }
        return nullptr;
    }
};
