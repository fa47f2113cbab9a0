/*
 * Opens the program's auxiliary windows: the about box, the update check and a text editor for
 * results. Each method gathers what it needs from the program data, start parameters and
 * manufacturer details at the time of the call, then runs its window or check. The about box can
 * lead into the update check through a callback, and both use the same test of whether a check is
 * possible.
 */
#include "ancillary/ui/HilfsFensterDienste.h"

#include "ancillary/AboutInfo.h"
#include "ancillary/HerstellerAngaben.h"
#include "ancillary/UpdateAbruf.h"
#include "ancillary/UpdatePruefung.h"
#include "ancillary/ui/About.h"
#include "ancillary/ui/FTextEditor.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammVersion.h"
#include "app/ui/WarteCursor.h"

namespace {

// The hourglass while the network is asked, not while its message is read.
class tWartenderAbruf : public tUpdateAbruf
{
public:
    explicit tWartenderAbruf(tUpdateAbruf& Abruf) : FAbruf(Abruf) {}
    tAbrufErgebnis Hole(const QUrl& Adresse, const tProxyVD& Proxy) override
    {
        // Lives only until Hole returns, so the cursor is already restored when the caller shows a
        // message about the result.
        tWarteCursor warten;
        return FAbruf.Hole(Adresse, Proxy);
    }

private:
    tUpdateAbruf& FAbruf;
};

} // namespace

// Andere goes to the forwarding base class. Abruf is wrapped by reference during each update check
// and must therefore still exist then.
tHilfsFensterDienste::tHilfsFensterDienste(tQZ4Dat& Dat, const tModulStartParameter& SP, tProgrammErstellung Erstellung,
                                           std::function<tHerstellerAngaben()> Hersteller, tUpdateAbruf& Abruf,
                                           tFensterDienste& Andere, QWidget* Parent)
    : tWeiterleitendeFensterDienste(Andere), FDat(Dat), FSP(SP), FErstellung(std::move(Erstellung)),
      FHersteller(std::move(Hersteller)), FAbruf(Abruf), FParent(Parent)
{
}

// Built anew on each call, so a changed help mode applies to the next window opened.
tHilfeEinstellungen tHilfsFensterDienste::hilfe() const
{
    return {FDat.Parameter.Allgemein.HelpModus, FSP.HelpPath, FSP.ExeName, kStandardHilfeAdresse};
}

void tHilfsFensterDienste::ModulInfo()
{
    const tHerstellerAngaben hersteller = FHersteller();
    const QStringList zeilen =
        AboutZeilen(AboutEingabenAus(FDat, FSP, hersteller, ProgrammVersion(), ErstellungsZeitText(FErstellung.Zeit)));
    // Stays empty when no check is possible, and TAbout then receives a function that must not be
    // called untested.
    std::function<void()> update;
    if (IstUpdatePruefungMoeglich(FSP, hersteller.UpdateAdresse))
        update = [this] { UpdatePruefen(); };
    TAbout fenster(zeilen, hilfe(), update, FParent);
    fenster.exec();
}

void tHilfsFensterDienste::UpdatePruefen()
{
    const tHerstellerAngaben hersteller = FHersteller();
    // Tested before the address, so a switched-off installation gets that reason even if its
    // address is missing too.
    if (!FSP.EnableOnlineUpdate || FSP.VarnikzentralModus) {
        ZeigeKurzMeldung(QStringLiteral("Die Prüfung auf eine neue Programmversion ist für diese Installation "
                                        "abgeschaltet."),
                         miInformation, MeldungsButton::OK);
        return;
    }
    if (!IstUpdatePruefungMoeglich(FSP, hersteller.UpdateAdresse)) {
        ZeigeKurzMeldung(QStringLiteral("Für die Prüfung auf eine neue Programmversion ist keine Update-Adresse "
                                        "eingerichtet."),
                         miInformation, MeldungsButton::OK);
        return;
    }
    tWartenderAbruf abruf(FAbruf);
    PruefeAufUpdate({hersteller.UpdateAdresse, FSP.TempPath, FDat.ProxyVD, ProgrammVersion()}, abruf);
}

// The text is set before exec and counts as unmodified, so the closing logic is told of changes
// only if the user made some.
void tHilfsFensterDienste::ErgebnisTextZeigen(const QString& Text)
{
    TFTextEditor editor(true, FParent);
    editor.SetzeText(Text);
    editor.SetzeHilfe(hilfe());
    editor.exec();
}
