// F1 in each window opens that window's own page of the help.
#include "ancillary/EinstellungsDialog.h"
#include "ancillary/EinstellungsHost.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/About.h"
#include "ancillary/ui/FQZ4Parameter.h"
#include "ancillary/ui/FTextEditor.h"
#include "app/messages/Hilfe.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/FNSA.h"
#include "classview/ui/FQZ4.h"
#include "classview/ui/FSuchenErsetzen.h"
#include "hostdb/SBConfigLogik.h"
#include "hostdb/ui/SBConfig.h"
#include "overviews/ui/FLDUebersicht.h"
#include "overviews/ui/FPDUebersicht.h"
#include "printing/ReportHostDienste.h"
#include "printing/ui/ExplorerDruck.h"
#include "single/HostDienste.h"
#include "single/ui/FEinzelAnalyse.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The macro has to expand to a string literal, because it is joined with the folder name at
// compile time. The trailing slash belongs to the value.
const QString kHilfe = QStringLiteral(QZ4_SOURCE_DIR "/hilfe/");

// Takes the place of the help display while it lives: it records each requested page and reports
// success, so the test can read what F1 asked for without a viewer opening.
class tSkriptHilfe : public tHilfeAnzeige
{
public:
    bool Zeige(const QUrl& Seite, const QString&) override
    {
        Gezeigt.append(Seite);
        return true;
    }
    QList<QUrl> Gezeigt;

private:
    // Declared after Gezeigt and so destroyed before it: whatever the replacement undoes at its
    // end happens while the list still exists.
    tEingesetzt<tHilfeAnzeige> m_eingesetzt{HilfeAnzeige(), *this};
};

// The windows, each as the program opens it.
struct tFenster
{
    // The windows are built on references to these members, so the order of declaration matters:
    // members die in reverse order, Widget first and Dat last. A member that a window refers to
    // belongs above Widget.
    tQZ4Dat Dat;
    std::unique_ptr<tKlassenTabelle> Tabelle;
    tKeineHostDienste Host;
    // The settings dialog's logic and what it works on.
    tEinstellungsHost EinstellungsHost;
    tIconDat Icons;
    std::unique_ptr<tEinstellungsDialog> Einstellungen;
    tOhneHostDienste ReportHost;
    std::unique_ptr<QTableView> Gitter;
    std::unique_ptr<QWidget> Widget;
};

} // namespace

TEST(FensterHilfe, F1ZeigtDieSeiteDesFensters)
{
    tModulStartParameter& sp = ModulStartParameter();
    // ModulStartParameter() hands out a reference, so the two assignments below change state that
    // outlives this test; the copy is what the last line puts back.
    const tModulStartParameter vorher = sp;
    sp.HelpPath = kHilfe;
    sp.ExeName = QStringLiteral("qz4");
    // Some windows take their help settings as an argument, the others get none here. Both ways
    // must lead to the same folder, so the values repeat those in sp.
    const tHilfeEinstellungen hilfe{kStandardHelpModus, kHilfe, QStringLiteral("qz4"), {}};

    // clang-format off
    struct Fall { const char* name; std::function<void(tFenster&)> oeffne; QString thema; };
    // Each case stores what its window refers to in f before it builds the window, for example
    // Tabelle before the window that receives *f.Tabelle. A local object in the lambda would be
    // gone by the time F1 is pressed.
    const Fall faelle[] = {
        {"Hauptfenster", [](tFenster& f) { f.Widget = std::make_unique<TFQZ4>(f.Dat); }, "Vorbemerkungen"},
        {"Einzelanalyse", [](tFenster& f) {
             f.Tabelle = std::make_unique<tKlassenTabelle>(f.Dat);
             f.Widget = std::make_unique<TfEinzelAnalyse>(f.Dat, *f.Tabelle, f.Host);
         }, "RechtlicheGrundlagen"},
        {"Varnik-Zugriff", [&hilfe](tFenster& f) {
             tAdmindaten a;
             a.AdminPasswort = "Sicher#2024";
             f.Widget = std::make_unique<TfSBConfig>(a, true, false, true, QString(), hilfe);
         }, kSBConfigHilfeThema},
        {"Einstellungen", [](tFenster& f) {
             f.Einstellungen = std::make_unique<tEinstellungsDialog>(f.Dat.Parameter, f.Dat.PrognoseBerechnung,
                                                                     f.EinstellungsHost, false);
             // Kept under its own type until Zeige has filled it, since f.Widget only knows a
             // QWidget.
             auto dialog = std::make_unique<TFQZ4Parameter>(*f.Einstellungen, nullptr, f.Icons);
             dialog->Zeige(f.Einstellungen->Parameter2EditControls());
             f.Widget = std::move(dialog);
         }, "Einstellungen"},
        {"Übersicht Prognosen", [](tFenster& f) {
             f.Widget = std::make_unique<TFPDUebersicht>(f.Dat, tProgKlassenStat{}, QStringList{});
         }, TFPDUebersicht::kHilfeThema},
        {"Leistungsdatenübersicht", [](tFenster& f) {
             f.Widget = std::make_unique<TFLDUebersicht>(
                 f.Dat, [](int, tSchuelerLeistungsdaten&) { return false; }, 7, QStringLiteral("Muster, Max"));
         }, TFLDUebersicht::kHilfeThema},
        {"Formulardruck", [](tFenster& f) {
             f.Widget = std::make_unique<TfQZ4ExplorerDruck>(f.Dat, tPrognoseDatenListe{}, 2024, 2, f.ReportHost, false);
         }, TfQZ4ExplorerDruck::kHilfeThema},
        {"Sammeländerungen", [](tFenster& f) {
             f.Tabelle = std::make_unique<tKlassenTabelle>(f.Dat);
             f.Widget = std::make_unique<TfNSA>(*f.Tabelle, f.Dat);
         }, TfNSA::kHilfeThema},
        {"Suchen und Ersetzen", [](tFenster& f) {
             f.Tabelle = std::make_unique<tKlassenTabelle>(f.Dat);
             f.Gitter = std::make_unique<QTableView>();
             f.Widget = std::make_unique<TFSuchenErsetzen>(*f.Tabelle, *f.Gitter);
         }, TFSuchenErsetzen::kHilfeThema},
        {"Informationen", [&hilfe](tFenster& f) {
             f.Widget = std::make_unique<TAbout>(QStringList{"QZ4"}, hilfe, std::function<void()>{});
         }, TAbout::kHilfeThema},
        {"Text-Editor", [&hilfe](tFenster& f) {
             auto editor = std::make_unique<TFTextEditor>(true);
             editor->SetzeHilfe(hilfe);
             f.Widget = std::move(editor);
         }, TFTextEditor::kHilfeThema},
    };
    // clang-format on
    tSkriptPresenter meldungen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new recorder for each window, so the count below covers this window's key press alone.
        // It is declared before fenster and therefore outlives the window.
        tSkriptHilfe anzeige;
        tFenster fenster;
        f.oeffne(fenster);
        fenster.Widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.Widget.get()));
        QTest::keyClick(fenster.Widget.get(), Qt::Key_F1);
        // No page and two pages are both failures. The check is fatal because first() needs an
        // entry.
        ASSERT_EQ(anzeige.Gezeigt.size(), 1);
        const QUrl seite = anzeige.Gezeigt.first();
        EXPECT_EQ(seite, HilfeSeiteFuer(f.thema, kHilfe));
        // The comparison above would also hold if both sides fell back to the same other page. The
        // file name settles it: "Einstellungen" must end in "/Einstellungen.htm".
        EXPECT_TRUE(seite.toLocalFile().endsWith(u'/' + f.thema + QStringLiteral(".htm")))
            << seite.toString().toStdString();
        fenster.Widget->close();
    }
    sp = vorher;
}
