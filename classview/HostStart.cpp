/*
 * Runs the host side of the start-up on one of two ways: ZentralAnmelden for the central login,
 * Anmelden for the ordinary one with its first configuration. Both reset m_mitKlassen before they
 * begin, and both call ProgrammStoppen before they return false. The login, the database object
 * and the settings are held by reference, so they have to outlive the tVarnikStart object.
 */
#include "classview/HostStart.h"

#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsAblauf.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Rechte.h"
#include "hostdb/SZLoginLogik.h"
#include "hostdb/ZentralBenutzerPruefung.h"
#include "hostdb/ZentralStart.h"

QString ErsteinrichtungsText(const tAdmindaten& Admin)
{
    const QString kennwort = MeldungsDaten(StartkennwortText(Admin));
    return QStringLiteral("1. Melden Sie sich als Benutzer \"QZ4Admin\" an\r    (Das Startkennwort lautet \"%1\").\r\r"
                          "2. Konfigurieren Sie den Varnik-Zugriff\r    und testen Sie die Verbindung.\r\r"
                          "3. Konfigurieren Sie die Einstellungen (optional)\r    (Fachersetzungen, sonst. "
                          "Einstellungen, etc.).\r\r4. Melden Sie sich ggf. als Varnik-Benutzer\r    mit "
                          "Administrationsrechten an (nur mdb-Zugriff), \r    um QZ4 für den Zugriff auf Varnik zu "
                          "autorisieren.")
        .arg(kennwort);
}

tVarnikStart::tVarnikStart(tAnmeldung& Anmeldung, TDMQZ4& DM, const QSettings& Einstellungen, tAnmeldeFenster Fenster,
                           tSZLoginFenster* ZentralFenster)
    : m_anmeldung(Anmeldung), m_dm(DM), m_einstellungen(Einstellungen), m_fenster(std::move(Fenster)),
      m_zentralFenster(ZentralFenster)
{
}

bool tVarnikStart::ZentralAnmelden(tQZ4Dat& Dat)
{
    // Reset first, so that a failed login does not leave the flag of an earlier one standing.
    m_mitKlassen = false;
    tModulStartParameter& sp = ModulStartParameter();
    const tZentralKontext kontext{VarnikProgrammordner(sp, m_einstellungen),
                                  VarnikzentralStandardCS(LiesVarnikzentralStandard(m_einstellungen))};
    tHostBenutzerPruefung pruefung(m_dm);
    // Handed over as a callback, so the window opens only if ZentralStart asks for it. The test of
    // the pointer comes first: without a window the result is false and nothing is dereferenced.
    const auto anmeldeDialog = [&] {
        return m_zentralFenster && ZentralAnmeldeDialog(Dat, sp, *m_zentralFenster,
                                                        [this](tQZ4Dat& P) { return m_dm.OpenDBVarnik(P, true); });
    };
    // Nothing of the host is read before the user passed the check of the
    // host's user table: a connection handed over by the host opens the
    // database for any password typed into the login window.
    const tZentralStartErgebnis ergebnis = ZentralStart(Dat, m_dm, sp, kontext, pruefung, anmeldeDialog);
    if (!ergebnis.Ok) {
        ProgrammStoppen(ergebnis.Grund);
        return false;
    }
    if (!AutorisiereZugriff(m_anmeldung, Dat)) {
        ProgrammStoppen(QString());
        return false;
    }
    // The login holds whatever comes back here: false only means that MitKlassen() reports no
    // classes.
    m_mitKlassen = LiesBenutzerLernabschnitte(m_dm, Dat);
    return true;
}

bool tVarnikStart::ErsteinrichtungBestaetigt(const tQZ4Dat& Dat)
{
    // Only OK counts as confirmation; every other way of leaving the message returns false.
    return ZeigeMeldung(QStringLiteral("QZ4 - Prognosemodul für Varnik"), QStringLiteral("Ersteinrichtung"),
                        ErsteinrichtungsText(Dat.AdminDaten) +
                            QStringLiteral("~Erst wenn die Ersteinrichtung abgeschlossen ist, erfolgt der "
                                           "eigentliche Programmstart."),
                        miAnwendung, MeldungsButton::OK | MeldungsButton::Abbrechen) == MeldungsErgebnis::OK;
}

bool tVarnikStart::Ersteinrichtung(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher) const
{
    // Without a configuration window, or when it returns false, nothing is saved and the start
    // learns of it through false.
    if (!m_fenster.Ersteinrichtung || !m_fenster.Ersteinrichtung())
        return false;
    // Cancelling the settings window keeps their defaults; the access just
    // configured is kept either way.
    if (m_fenster.Einstellungen)
        m_fenster.Einstellungen();
    SpeichereNachErsteinrichtung(Speicher, Dat);
    return true;
}

bool tVarnikStart::Anmelden(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher, bool ErsterStart, bool& Offline)
{
    m_mitKlassen = false;
    tModulStartParameter& sp = ModulStartParameter();
    // The key tables (grades, options of the versions) come with the host's
    // program, else from the school folder.
    Dat.AdminDaten.VarnikZugriff.Intern_DBDateiname = VarnikInternDateiname(sp, m_einstellungen);
    // Every refusal on the way has told the user why.
    tAnmeldeFenster fenster = m_fenster;
    // The entry is replaced in a copy. Ersteinrichtung itself calls m_fenster.Ersteinrichtung, so
    // putting the lambda into the member would make it call itself without end. The lambda holds
    // references to the parameters and must not be kept beyond this call.
    fenster.Ersteinrichtung = [&] { return Ersteinrichtung(Dat, Speicher); };
    if (!StartMitAnmeldung(m_anmeldung, m_dm, Dat, sp, ErsterStart, fenster, m_mitKlassen)) {
        ProgrammStoppen(QString());
        return false;
    }
    // Written only on success; after a refusal the caller's value stands unchanged.
    Offline = sp.OhneVarnikZugriff;
    return true;
}

bool tVarnikStart::IstModulAdministrator(const tQZ4Dat& Dat) const
{
    return Dat.BenutzerDaten.B_InternAdmin;
}

bool tVarnikStart::IstAdministrator(const tQZ4Dat& Dat) const
{
    return IstAdmin(Dat, false);
}
