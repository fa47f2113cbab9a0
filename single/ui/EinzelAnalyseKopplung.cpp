/*
 * Keeps at most one analysis window beside the main window and decides when it is built, refilled
 * or closed. A request carries a grid row; UpdateEinzelAnalyse copies that row into the shared
 * calculator and hands it to the window, which Erzeugen builds if there is none. FFenster is
 * emptied on closing, so a later request starts with a new window. FBlaettert marks row changes
 * made from here, which ZeileGewechselt must not answer with a second update.
 */
#include "single/ui/EinzelAnalyseKopplung.h"

#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"
#include "single/ui/FEinzelAnalyse.h"

#include <QTableView>

tEinzelAnalyseKopplung::tEinzelAnalyseKopplung(tQZ4Dat& Dat, TFQZ4& Hauptfenster, tEinzelAnalyseHostDienste& Host,
                                               tFensterDienste& Andere)
    : tWeiterleitendeFensterDienste(Andere), FDat(Dat), FHaupt(Hauptfenster), FHost(Host)
{
}

tEinzelAnalyseKopplung::~tEinzelAnalyseKopplung()
{
    // The window is a child of the main window and may have gone with it; the QPointer is then
    // null and the delete does nothing.
    delete FFenster.data();
}

TfEinzelAnalyse& tEinzelAnalyseKopplung::Erzeugen()
{
    if (FFenster)
        return *FFenster;
    FFenster = new TfEinzelAnalyse(FDat, FHaupt.Tabelle(), FHost, &FHaupt);
    FFenster->Blaettern = [this](int Schritt) { Blaettern(Schritt); };
    TfEinzelAnalyse* fenster = FFenster;
    FFenster->Geschlossen = [this, fenster] {
        // The next opening builds a new window; the grid takes the focus back.
        FFenster.clear();
        // This runs inside the window's own closeEvent, so the object must outlive the call.
        fenster->deleteLater();
        if (FHaupt.isVisible())
            if (auto* gitter = FHaupt.findChild<QTableView*>(QStringLiteral("Gitter")))
                gitter->setFocus();
    };
    return *FFenster;
}

void tEinzelAnalyseKopplung::Einzelanalyse(int Zeile)
{
    if (Zeile == -1)
        LeeresNotenbild();
    else
        UpdateEinzelAnalyse(Zeile);
}

void tEinzelAnalyseKopplung::LeeresNotenbild()
{
    if (FFenster) {
        ZeigeKurzMeldung(QStringLiteral("Schliessen Sie zunächst das Prognosefenster!"), miInformation,
                         MeldungsButton::OK);
        return;
    }
    // An empty record on a copy: the shared calculator keeps what the main window put there.
    tPrognoseBerechnung pb = FDat.PrognoseBerechnung;
    pb.ClearFaecherNotenNiveauPrognose();
    pb.SetNachname(QString());
    pb.SetVorName(QString());
    tProgModus& modus = FDat.Parameter.Steuerung.AnalyseModus;
    // Opening with amEinzel blocks until the dialog closes, so the mode is put back only after
    // that, and the local pb lives long enough.
    const tProgModus vorher = modus;
    modus = amEinzel;
    Erzeugen().EinzelAnalyseOeffnen(amEinzel, pb, -1);
    modus = vorher;
}

void tEinzelAnalyseKopplung::UpdateEinzelAnalyse(int Zeile)
{
    tKlassenTabelle& tabelle = FHaupt.Tabelle();
    if (GruppenprozessLaeuft() || tabelle.KlasseIstLeer(true) || Zeile < 1 || Zeile >= tabelle.Zeilenzahl())
        return;
    auto* gitter = FHaupt.findChild<QTableView*>(QStringLiteral("Gitter"));
    if (gitter && gitter->indexWidget(gitter->currentIndex())) // a cell is being edited
        return;
    if (FFenster) {
        // Stores size and splitter positions first, because opening applies the stored ones again.
        FFenster->GetParameter();
        if (FFenster->IsPrognoseModified() && !FFenster->CheckPrognoseAenderungen()) {
            // The analysis keeps its student, so the grid goes back to him:
            // both windows show the same student after any answer.
            const int eigene = FFenster->Analyse().ZeileDesSchuelers();
            // Example: with the analysis on row 3 and the grid moved to row 7, the step is -4.
            if (eigene >= 1 && eigene != tabelle.AktuelleZeile()) {
                FBlaettert = true;
                FHaupt.ZeileWechseln(eigene - tabelle.AktuelleZeile());
                FBlaettert = false;
            }
            FFenster->raise();
            FFenster->activateWindow();
            return;
        }
    }
    tabelle.CopyasgKlasseToPrognoseBerechnung(Zeile, FDat.PrognoseBerechnung);
    const tProgModus modus = FDat.Parameter.Steuerung.AnalyseModus;
    Erzeugen().EinzelAnalyseOeffnen(modus == amEinzel ? amND : modus, FDat.PrognoseBerechnung, Zeile);
    // Opening activated the analysis window; this gives the keyboard back to the grid.
    if (gitter && FHaupt.isVisible()) {
        FHaupt.activateWindow();
        gitter->setFocus();
    }
}

void tEinzelAnalyseKopplung::ZeileGewechselt(int Zeile)
{
    if (FBlaettert || !FHaupt.isVisible() || (FFenster && FFenster->Analyse().AnalyseModus() == amEinzel))
        return;
    if (FDat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen)
        UpdateEinzelAnalyse(Zeile);
    else
        CloseEinzelAnalyseFenster(false);
}

void tEinzelAnalyseKopplung::EinzelanalyseImmerZeigen(bool An, int Zeile)
{
    if (An)
        UpdateEinzelAnalyse(Zeile);
    else
        CloseEinzelAnalyseFenster(false);
}

void tEinzelAnalyseKopplung::EinzelanalyseVersion(int PruefOrdID)
{
    if (PruefOrdID != 0 && PruefOrdID != 1)
        return;
    if (!FFenster) {
        FDat.Parameter.EinzelAnalyse.PruefOrdID = PruefOrdID;
        return;
    }
    // Switched as the command does, but the shown result stays until the next calculation.
    if (FFenster->Analyse().AngezeigteVersion() != PruefOrdID)
        FFenster->Analyse().Action_KLWSIEAWechsel(false);
}

void tEinzelAnalyseKopplung::CloseEinzelAnalyseFenster(bool Sofort)
{
    if (!FFenster)
        return;
    if (Sofort) {
        // No closeEvent runs on this way, so nothing is asked, GetParameter is not called and
        // Geschlossen does not fire.
        TfEinzelAnalyse* fenster = FFenster;
        FFenster.clear();
        fenster->deleteLater();
        return;
    }
    // A successful close empties FFenster through Geschlossen, so the check below needs its own
    // pointer. A refused close brings the window to the front.
    const QPointer<TfEinzelAnalyse> fenster = FFenster;
    if (!fenster->close() && fenster) {
        fenster->raise();
        fenster->activateWindow();
    }
}

void tEinzelAnalyseKopplung::Blaettern(int Schritt)
{
    // The flag covers just the grid's move; the update follows once, and only if the row really
    // changed.
    FBlaettert = true;
    const bool bewegt = FHaupt.ZeileWechseln(Schritt);
    FBlaettert = false;
    if (bewegt)
        UpdateEinzelAnalyse(FHaupt.Tabelle().AktuelleZeile());
}
