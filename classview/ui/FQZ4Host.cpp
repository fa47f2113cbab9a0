#include "app/messages/ListenAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammStopp.h"
#include "classview/FensterDienste.h"
#include "classview/HostBefehle.h"
#include "classview/SpaltenKopf.h"
#include "classview/StartWahl.h"
#include "classview/ui/FQZ4.h"
#include "hostdb/Anmeldeablauf.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Rechte.h"

#include <QAction>
#include <QLabel>
#include <QTableView>

namespace {

// The selection window as the host's choices ask for it.
bool AuswahlFenster(const QString& Titel, const QString& Spalten, const QStringList& Zeilen, const QString& Vorauswahl,
                    QString& Gewaehlt)
{
    Gewaehlt = Vorauswahl;
    if (!WaehleAusListe(Zeilen, Titel, Gewaehlt, Spalten)) {
        Gewaehlt.clear();
        return false;
    }
    return !Gewaehlt.isEmpty();
}

} // namespace

void TFQZ4::SetzeHostZugang(TDMQZ4& DM, tAnmeldung& Anmeldung, const tHostRechte& Rechte,
                            std::function<bool()> Konfigurieren)
{
    m_zugriffKonfigurieren = std::move(Konfigurieren);
    m_dm = &DM;
    m_anmeldung = &Anmeldung;
    tHostBefehlAnbindung a;
    a.AenderungenSpeichernAbfrage = [this] { return AenderungenSpeichernAbfrage(); };
    a.KlasseWaehlen = [this](const QString& Vorauswahl) { return KlasseWaehlen(m_dat, Vorauswahl, AuswahlFenster); };
    a.LernabschnittWaehlen = [this](int& Schuljahr, int& Abschnitt) {
        return LernabschnittWaehlen(m_dat, Schuljahr, Abschnitt, AuswahlFenster);
    };
    a.KlassenDesLernabschnitts = [this](int Schuljahr, int Abschnitt) {
        GetUserLAKlassen(m_dat, Schuljahr, Abschnitt, m_dat.slUserLAKlassen, m_dat.BenutzerDaten);
        return m_dat.slUserLAKlassen;
    };
    a.BreitenAnpassen = [this] { GitterbreitenAnpassen(); };
    a.TitelAktualisieren = [this] {
        TitelAktualisieren();
        StatusleisteAktualisieren();
    };
    m_host = std::make_unique<tHostBefehle>(m_tabelle, DM, Rechte, m_lauf.Rechner(), std::move(a));
    m_datei.Anbindung.HostSpeichern = [this] {
        const tZurueckschreibBilanz bilanz = m_host->PrognosedatenZurueckschreiben();
        AnsichtAktualisieren();
        return bilanz.Gelaufen && bilanz.Fehlgeschlagen == 0 && bilanz.NichtVersucht == 0;
    };
    m_datei.Anbindung.HostGeaenderteSpeichern = [this] {
        const tZurueckschreibBilanz bilanz = m_host->GeaenderteZurueckschreiben();
        AnsichtAktualisieren();
        return bilanz.Gelaufen && bilanz.Fehlgeschlagen == 0;
    };
    StatusleisteAktualisieren();
}

void TFQZ4::HostBefehl(const QString& Name)
{
    if (!m_host) {
        MeldeFehlendesFenster(QStringLiteral("„%1“").arg(Aktion(Name)->text()));
        return;
    }
    if (Name == QLatin1String("Action_AnalyseVarnikKlasse"))
        Action_AnalyseVarnikKlasse();
    else if (Name == QLatin1String("Action_LeistungsDatenReRead")) {
        if (m_host->VarnikKlasseLaden(false))
            HostKlasseGezeigt();
    } else if (Name == QLatin1String("Action_LernabschnittFestlegen")) {
        if (m_host->Action_LernabschnittFestlegen())
            HostKlasseGezeigt();
        else
            AnsichtAktualisieren();
    } else if (Name == QLatin1String("Action_BenutzerAnmelden"))
        Action_BenutzerAnmelden();
    else if (Name == QLatin1String("Action_VarnikZugriff") && m_zugriffKonfigurieren)
        Action_VarnikZugriff();
    else
        MeldeFehlendesFenster(QStringLiteral("„%1“").arg(Aktion(Name)->text()));
}

void TFQZ4::HostKlasseLaden(const QString& Klasse)
{
    if (!m_host) {
        MeldeFehlendesFenster(QStringLiteral("Das Einlesen einer Varnik-Klasse"));
        return;
    }
    if (!Klasse.isEmpty())
        m_dat.Parameter.Steuerung.VarnikKlasse = Klasse;
    if (m_host->VarnikKlasseLaden(Klasse.isEmpty()))
        HostKlasseGezeigt();
}

void TFQZ4::Action_AnalyseVarnikKlasse()
{
    if (m_hostVerborgen || ModulStartParameter().OhneVarnikZugriff) {
        if (ZeigeMeldung(QStringLiteral("Varnik-Klasse einlesen"),
                         QStringLiteral("Varnik-Daten können nicht eingelesen werden."),
                         QStringLiteral("Sie müssen sich zunächst als Varnik-Benutzer anmelden.\r\rLogin-Dialog "
                                        "aufrufen?"),
                         miInformation,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) == MeldungsErgebnis::Ja)
            Action_BenutzerAnmelden();
        return;
    }
    if (m_host->VarnikKlasseLaden(true))
        HostKlasseGezeigt();
}

void TFQZ4::Action_BenutzerAnmelden()
{
    if (!AenderungenSpeichernAbfrage())
        return;
    const tBenutzerdaten gemerkt = m_dat.BenutzerDaten;
    m_dat.Parameter.Steuerung.VarnikKlasse.clear();
    m_tabelle.KlassenTabelleEinrichten(StandardKopf(), false);
    m_dat.Parameter.Steuerung.AnalyseModus = amND;
    if (!m_dm->IstVarnikDBOffen() && !m_dm->OpenDBVarnik(m_dat, true)) {
        ZeigeKurzMeldung(QStringLiteral("Varnik-Datenbank kann nicht geöffnet werden, um den Benutzer anzumelden."),
                         miInformation, MeldungsButton::OK);
        AnsichtAktualisieren();
        return;
    }
    FormularMerken();
    if (m_speicher)
        m_speicher->SchreibeBenutzerParameter(m_dat);
    m_infoZeile->hide();
    const tNeuanmeldung ergebnis = BenutzerAnmelden(*m_anmeldung, *m_dm, m_dat);
    if (ergebnis == tNeuanmeldung::Abgebrochen) {
        m_dat.BenutzerDaten = gemerkt;
        AnsichtAktualisieren();
        return;
    }
    Aktion(QStringLiteral("Action_AnalyseVarnikKlasse"))->setEnabled(ergebnis == tNeuanmeldung::MitKlassen);
    AnsichtAktualisieren();
    StartAuswahl();
}

void TFQZ4::HostKlasseGezeigt()
{
    GitterbreitenAnpassen();
    AnsichtAktualisieren();
    InfoZeileAktualisieren();
    if (m_gitter->isVisible())
        m_gitter->setFocus();
}

void TFQZ4::InfoZeileAktualisieren()
{
    const bool hostKlasse = m_tabelle.Modus() == amVarnik && !m_tabelle.KlasseIstLeer(false);
    m_infoZeile->setVisible(hostKlasse);
    if (hostKlasse)
        m_infoZeile->setText(m_tabelle.InfoZeile(m_tabelle.AktuelleSpalte(), m_tabelle.AktuelleZeile()));
}

void TFQZ4::StartAuswahl()
{
    // The module's own administrator configures first, then may go on like any user.
    if (m_host && m_dat.BenutzerDaten.B_InternAdmin && !ModulStartParameter().VarnikzentralModus) {
        const tStartWahl wahl = FrageAdminWahl();
        if (wahl == tStartWahl::Nichts)
            return;
        if (wahl == tStartWahl::Anmelden) {
            Action_BenutzerAnmelden(); // runs the chooser again after a login
            return;
        }
        if (wahl == tStartWahl::HostZugriff)
            HostBefehl(QStringLiteral("Action_VarnikZugriff"));
        else
            Action_ParameterIO();
    }
    const bool mitHostKlassen = m_host && !m_hostVerborgen && !m_dat.slUserLAKlassen.isEmpty();
    switch (FrageStartWahl(mitHostKlassen)) {
    case tStartWahl::Einzelanalyse:
        m_fenster->Einzelanalyse(-1);
        break;
    case tStartWahl::HostKlasse:
        if (m_host->VarnikKlasseLaden(true))
            HostKlasseGezeigt();
        break;
    case tStartWahl::Notendatei:
        if (m_datei.Action_Analyse_Notendatei())
            AnsichtAktualisieren();
        break;
    case tStartWahl::Lernabschnitt:
        HostBefehl(QStringLiteral("Action_LernabschnittFestlegen"));
        break;
    default:
        break;
    }
}

void TFQZ4::Action_VarnikZugriff()
{
    if (!IstQZ4Admin(m_dat, true))
        return;
    // A class still shown came from the database being replaced: its
    // changes are offered for saving first, and it is closed afterwards, so
    // that no later save writes its row IDs into the other database.
    if (!AenderungenSpeichernAbfrage())
        return;
    if (!m_zugriffKonfigurieren())
        return;
    if (m_tabelle.Modus() == amVarnik) {
        m_tabelle.KlasseLeeren();
        m_dat.Parameter.Steuerung.AnalyseModus = amND;
    }
    m_dat.Parameter.Steuerung.VarnikKlasse.clear();
    m_dm->CloseDBVarnik();
    if (m_speicher)
        m_speicher->SchreibeAdminDaten(m_dat);
    if (!NachVarnikZugriff(*m_anmeldung, *m_dm, m_dat)) {
        ProgrammStoppen(QString()); // the refused authorisation has been shown
        return;
    }
    AnsichtAktualisieren();
}
