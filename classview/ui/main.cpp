#include "ancillary/HerstellerAngaben.h"
#include "ancillary/ProgrammErstellung.h"
#include "ancillary/UpdateAbruf.h"
#include "ancillary/ui/HilfsFensterDienste.h"
#include "ancillary/ui/SplashScreen.h"
#include "ancillary/EinstellungsHost.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/EinstellungsFenster.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Fortschritt.h"
#include "app/messages/Meldung.h"
#include "app/messages/PasswortAbfrage.h"
#include "app/messages/TextEingabe.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammStopp.h"
#include "app/start/ProgrammVersion.h"
#include "app/ui/DesktopDateiAuswahl.h"
#include "app/ui/DesktopUrlOeffner.h"
#include "app/ui/DesktopZwischenablage.h"
#include "app/ui/DialogPasswortPresenter.h"
#include "app/ui/DialogPresenter.h"
#include "app/ui/DialogTextEingabe.h"
#include "app/ui/ExportFormatFenster.h"
#include "app/ui/FAusWahl.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FortschrittsFenster.h"
#include "app/ui/HilfeFenster.h"
#include "classview/AktuelleRechte.h"
#include "classview/HostStart.h"
#include "classview/StartAblauf.h"
#include "classview/ui/FQZ4.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Programmverzeichnis.h"
#include "hostdb/ui/FSZLogin.h"
#include "hostdb/ui/LoginFenster.h"
#include "hostdb/ui/SBConfig.h"
#include "overviews/ui/UebersichtsDienste.h"
#include "printing/ui/FormulardruckDienste.h"
#include "single/VarnikHostDienste.h"
#include "single/ui/EinzelAnalyseKopplung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Answered before any window or display is needed.
    if (argc == 2 && qstrcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", qPrintable(VersionsZeile(QStringLiteral("qz4"), ProgrammErstellung())));
        return 0;
    }
    QApplication app(argc, argv);
    // QSettings of the program (pass phrase, host program folder) live under these names.
    QApplication::setOrganizationName(QStringLiteral("QZ4"));
    QApplication::setApplicationName(QStringLiteral("QZ4"));
    // Qt's own dialogs (file chooser, print preview, input) speak German too.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    const tProgrammErstellung erstellung = ProgrammErstellung();
    QApplication::setApplicationVersion(erstellung.Version);
    // Until the login or the main window: the program is on its way.
    TSplashScreen splash(SplashText(ProgrammVersion(), erstellung.Zeit));
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    // The desktop's side of every seam, for the whole run.
    tDialogPresenter meldungen;
    MeldungsPresenter().Setze(&meldungen);
    tDesktopUrlOeffner oeffner;
    UrlOeffner().Setze(&oeffner);
    tDesktopHilfeAnzeige hilfe;
    HilfeAnzeige().Setze(&hilfe);
    tDesktopZwischenablage zwischenablage;
    Zwischenablage().Setze(&zwischenablage);
    tDesktopDateiAuswahl dateiAuswahl;
    DateiAuswahl().Setze(&dateiAuswahl);
    tFensterExportFormatWaehler formatWaehler;
    ExportFormatWaehler().Setze(&formatWaehler);

    tQZ4Dat dat;
    // The pictures of every window: the icon set of the settings, from the
    // template folder once the start-up has set it.
    tIconStore iconStore(
        IconDat(), [&dat] { return dat.Parameter.Allgemein.Iconset; },
        [] { return ModulStartParameter().VorlagenPath; }, Programmdatenordner());
    BilderAnwender().Setze(&iconStore);
    TFQZ4 hauptfenster(dat);
    // The host database for the whole run: the start-up's login, the host
    // commands and the single analysis's history and photo.
    TDMQZ4 dm;
    tUebersichtsHostDienste hostDienste(dm, dat);
    tAktuelleRechte druckRechte(dat);
    tFormulardruckDienste druckFenster(dat, dm, druckRechte, &hauptfenster);
    tNetzUpdateAbruf updateAbruf;
    tHilfsFensterDienste hilfsFenster(
        dat, ModulStartParameter(), erstellung, [] { return LiesHerstellerAngaben(QSettings()); }, updateAbruf,
        druckFenster, &hauptfenster);
    tStartErgebnis start;
    // The settings window, for its command and the first start.
    tVarnikEinstellungsHost einstellungsHost(dm, dat, ModulStartParameter().OhneVarnikZugriff);
    tEinstellungsFenster einstellungsFenster(
        dat, einstellungsHost, hilfsFenster, IconDat(), [&start] { return start.Speicher.get(); },
        [&hauptfenster] { return &hauptfenster; });
    tUebersichtsFensterDienste uebersichten(dat, &hauptfenster, einstellungsFenster);
    tEinzelAnalyseKopplung einzelanalyse(dat, hauptfenster, hostDienste, uebersichten);
    hauptfenster.SetzeFensterDienste(&einzelanalyse);
    tDialogPasswortPresenter passwoerter(&hauptfenster);
    PasswortPresenter().Setze(&passwoerter);
    tDialogTextEingabe texte(&hauptfenster);
    TextEingabePresenter().Setze(&texte);
    tFortschrittsFenster fortschritt(&hauptfenster);
    Fortschritt().Setze(&fortschritt);
    tFensterAuswahl auswahl(
        dat.AuswahlFenster,
        [&dat] {
            const tAllgProgParameter& a = dat.Parameter.Allgemein;
            return tFensterStilEinstellungen{a.BildschirmFont, a.FontSizeBF, a.ErgebnisFont, a.FontSizeEF};
        },
        &hauptfenster);
    AuswahlPresenter().Setze(&auswahl);
    const std::function<void()> stoppe = [&hauptfenster] {
        hauptfenster.close();
        QCoreApplication::quit();
    };
    ProgrammStoppHandler().Setze(&stoppe);

    // The messages of the start-up are windows of their own: closing one of
    // them must not end the program before the main window is up.
    QApplication::setQuitOnLastWindowClosed(false);
    // The login on it.
    tDialogLoginPresenter loginFenster(&hauptfenster, [&dat] { return HilfeEinstellungen(dat); });
    LoginPresenter().Setze(&loginFenster);
    tAnmeldung anmeldung(dat, dm, ModulStartParameter());
    anmeldung.SetzeSplashVerbergen([&splash] { splash.hide(); });
    // Always with the access and QZ4Admin's password (kept to the password
    // rules); the internal users' entries are not edited here.
    const auto zugriffKonfigurieren = [&dat, &hauptfenster] {
        const tModulStartParameter& sp = ModulStartParameter();
        return TfSBConfig::Konfiguriere(
            dat.AdminDaten, true, false, true, GetVarnikProgrammverzeichnis(sp, QSettings()),
            {dat.Parameter.Allgemein.HelpModus, sp.HelpPath, sp.ExeName, kStandardHilfeAdresse}, &hauptfenster);
    };
    tAnmeldeFenster anmeldeFenster;
    anmeldeFenster.Ersteinrichtung = zugriffKonfigurieren;
    // The settings window through the main window's services, as its command opens it.
    anmeldeFenster.Einstellungen = [&einzelanalyse] { return einzelanalyse.Einstellungen(); };
    anmeldeFenster.VarnikZugriff = [zugriffKonfigurieren] { zugriffKonfigurieren(); };
    TfSZLogin zentralFenster(&hauptfenster);
    const QSettings programmEinstellungen;
    tVarnikStart host(anmeldung, dm, programmEinstellungen, anmeldeFenster, &zentralFenster);
    tAktuelleRechte rechte(dat);
    hauptfenster.SetzeHostZugang(dm, anmeldung, rechte, zugriffKonfigurieren);
    // The start-up runs once the message loop exists, so a stop can end it;
    // the main window appears only when the start mode is known.
    QTimer::singleShot(0, &hauptfenster, [&] {
        start = FuehreStartAus(tStartUmgebung::AusProzess(), QSettings(), dat, hauptfenster, host,
                               QGuiApplication::primaryScreen()->virtualGeometry());
        splash.hide();
        hauptfenster.SetzeEinstellungsSpeicher(start.Speicher.get());
        einstellungsHost.SetzeOffline(start.Offline);
        // A host class can be chosen only when the user has one in the chosen period.
        if (!start.Offline)
            hauptfenster.Aktion(QStringLiteral("Action_AnalyseVarnikKlasse"))->setEnabled(host.MitKlassen());
        // The single mode ends with the analysis: its switches and geometry are kept for the next start.
        if (start.Gestartet && start.StartModus == amEinzel && start.Speicher)
            start.Speicher->SchreibeBenutzerParameter(dat);
        if (!start.Gestartet || !hauptfenster.isVisible()) {
            QCoreApplication::quit();
            return;
        }
        QApplication::setQuitOnLastWindowClosed(true);
    });
    return QApplication::exec();
}
