/*
 * Holds the state and rules behind a dialog that configures database access and user data. The
 * constructor takes two copies of the admin data: the setters here change m_daten, while m_start
 * stays as the yardstick for IstGeaendert. The caller's own record changes only when UebernimmNach
 * writes the edited fields into it. That method checks nothing itself, so PruefeSpeichern has to
 * succeed first. The three flags passed in decide which parts are shown and whether the admin
 * password is checked.
 */
#include "hostdb/SBConfigLogik.h"

#include "app/messages/Meldung.h"
#include "app/passwords/PasswortRichtlinie.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Programmverzeichnis.h"

tSBConfigLogik::tSBConfigLogik(const tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
                               QString Programmverzeichnis)
    : m_daten(Admin), m_start(Admin), m_artVorher(Admin.VarnikZugriff.ZugriffTyp), m_mitAdminPW(MitAdminPW),
      m_mitIntBen(MitIntBen), m_mitVarnikZugriff(MitVarnikZugriff),
      m_programmverzeichnis(std::move(Programmverzeichnis))
{
}

// Index 0 is the UDL type, so switching to an MDB file hides the database user fields.
bool tSBConfigLogik::ZeigtDatenbankbenutzer() const
{
    return m_mitVarnikZugriff && ArtIndex() == 0;
}

QString tSBConfigLogik::Fenstertitel() const
{
    QString titel = QStringLiteral("Konfigurieren: ");
    if (m_mitVarnikZugriff)
        titel += QStringLiteral("Varnik-Zugriff");
    // The separator appears only when both parts do: "Varnik-Zugriff / Benutzerdaten".
    if (m_mitVarnikZugriff && ZeigtBenutzerdaten())
        titel += QStringLiteral(" / ");
    if (ZeigtBenutzerdaten())
        titel += QStringLiteral("Benutzerdaten");
    return titel;
}

int tSBConfigLogik::Hoehe() const
{
    if (!ZeigtBenutzerdaten())
        return 330;
    // The part for the Varnik access takes 230 of the height: with internal users 700 shrinks to
    // 470 without it, and 430 shrinks to 200.
    const int hoehe = m_mitIntBen ? 700 : 430;
    return m_mitVarnikZugriff ? hoehe : hoehe - 230;
}

QStringList tSBConfigLogik::Zugriffsarten()
{
    return {QStringLiteral("Varnik UDL-Datei (*.udl)"), QStringLiteral("Varnik MDB-Datei (*.mdb)")};
}

// Index 1 selects MDB, any other value UDL. Going from "x.udl" to index 1 clears the file name,
// since it lacks ".MDB"; choosing the same type again keeps it.
void tSBConfigLogik::SetzeArt(int Index)
{
    tVarnikZugriff& z = m_daten.VarnikZugriff;
    z.ZugriffTyp = Index == 1 ? ztMDB : ztUDL;
    const QString endung = Index == 1 ? QStringLiteral(".MDB") : QStringLiteral(".UDL");
    if (!z.DBDateiname.toUpper().contains(endung))
        z.DBDateiname.clear();
}

tSBConfigLogik::tDateiFeld tSBConfigLogik::DateiFeld() const
{
    if (ArtIndex() == 1)
        return {QStringLiteral("Varnik: MDB-Datei"),
                GetVarnikDBVerzeichnis(m_programmverzeichnis),
                QStringLiteral("Auswahl einer MDB-Varnikdatenbankdatei für Varnik-Datenbank"),
                {QStringLiteral("MDB-Varnikdatenbankdatei (*.MDB *.mdb)")}};
    return {QStringLiteral("Varnik: UDL-Datei"),
            GetVarnikUDLVerzeichnis(m_programmverzeichnis),
            QStringLiteral("Auswahl einer MS-Datenbankverknüpfungsdatei für Varnik-Datenbank"),
            {QStringLiteral("Microsoft Datenverknüpfungsdatei (*.UDL *.udl)")}};
}

void tSBConfigLogik::SetzeDatenbankbenutzer(const QString& Name, const QString& Passwort)
{
    m_daten.VarnikZugriff.DBUser = {Name, Passwort};
}

// Nr counts from 1, so user 1 sits at index 0. Numbers outside the list are ignored, which keeps
// the size_t conversion below from turning 0 into a huge index.
void tSBConfigLogik::SetzeIntBenutzer(int Nr, const QString& Name, const QString& Passwort)
{
    if (Nr < 1 || Nr > int(m_daten.IntBenutzer.size()))
        return;
    m_daten.IntBenutzer[size_t(Nr - 1)].BN = Name;
    m_daten.IntBenutzer[size_t(Nr - 1)].PW = Passwort;
}

// Returns true if the warning was shown. It only informs; what stops the start password from being
// saved is PruefeSpeichern.
bool tSBConfigLogik::ZeigeSicherheitshinweis() const
{
    if (!m_mitAdminPW || !IstStartkennwort())
        return false;
    ZeigeMeldung(QStringLiteral("Sicherheitshinweis"),
                 QStringLiteral("Startkennwort \"%1\"").arg(StartkennwortText(m_daten)),
                 QStringLiteral("Ändern Sie das Startkennwort des Benutzers \"QZ4Admin\""), miWarnung,
                 MeldungsButton::OK);
    return true;
}

// Tries the values as they stand in the dialog, before anything is saved. Success is announced
// here; on failure this method shows nothing of its own and returns false.
bool tSBConfigLogik::VerbindungTesten() const
{
    tVarnikZugriff probe;
    probe.ZugriffTyp = m_daten.VarnikZugriff.ZugriffTyp;
    probe.DBDateiname = m_daten.VarnikZugriff.DBDateiname;
    probe.DBUser = m_daten.VarnikZugriff.DBUser;
    // A data module of its own: the host connection the main window holds
    // stays as it is.
    TDMQZ4 test;
    // Has to be set before connecting, because the new data module does not know the password from
    // the admin data.
    test.SetzeJetDatenbankPasswort(m_daten.JetDatenbankPasswort);
    const bool ok = test.VerbindeVarnikDB(probe, false);
    if (ok)
        ZeigeKurzMeldung(QStringLiteral("Verbindung erfolgreich!"), miInformation, MeldungsButton::OK);
    test.CloseDBVarnik();
    return ok;
}

// Letter case is ignored, so changing only the capitals of the start password does not count as a
// new password.
bool tSBConfigLogik::IstStartkennwort() const
{
    return m_daten.AdminPasswort.compare(m_daten.Startkennwort, Qt::CaseInsensitive) == 0;
}

// Without the admin password part there is nothing to check and saving is allowed. Otherwise the
// start password is refused before the policy is consulted, even if it would satisfy it; either
// reason ends up in meldung for the one dialog below.
bool tSBConfigLogik::PruefeSpeichern() const
{
    if (!m_mitAdminPW)
        return true;
    QString meldung;
    double staerke = 0;
    if (IstStartkennwort())
        meldung = QStringLiteral("Ändern Sie das Startkennwort des Benutzers \"QZ4Admin\"");
    else if (PruefePasswortRichtlinie(m_daten.AdminPasswort, tPasswortRichtlinie{8, 1, 1, 1, 1}, meldung, staerke))
        return true;
    ZeigeMeldung(QStringLiteral("QZ4Admin - Kennwortprüfung"),
                 QStringLiteral("Die Sicherheitsrichtlinie für das Kennwort des Benutzers \"QZ4Admin\" wird nicht "
                                "eingehalten!"),
                 meldung, miFehler, MeldungsButton::OK);
    return false;
}

bool tSBConfigLogik::IstGeaendert() const
{
    const tVarnikZugriff& a = m_daten.VarnikZugriff;
    const tVarnikZugriff& s = m_start.VarnikZugriff;
    if (a.ZugriffTyp != m_artVorher || a.DBDateiname != s.DBDateiname || a.DBUser.B_LoginName != s.DBUser.B_LoginName ||
        a.DBUser.B_PW != s.DBUser.B_PW || m_daten.AdminPasswort != m_start.AdminPasswort)
        return true;
    // Both lists come from the same record and SetzeIntBenutzer never resizes, so one index serves
    // both.
    for (size_t i = 0; i < m_daten.IntBenutzer.size(); ++i) {
        const tInternerBenutzer& n = m_daten.IntBenutzer[i];
        const tInternerBenutzer& v = m_start.IntBenutzer[i];
        if (n.BN != v.BN || n.PW != v.PW || n.UV != v.UV)
            return true;
    }
    return false;
}

// Has three outcomes: unchanged data or a "Nein" discards, "Ja" with an accepted password saves,
// and "Ja" with a refused one leaves the dialog open for correction.
tSBConfigLogik::tSchliessen tSBConfigLogik::SchliessenOhneKnopf() const
{
    if (!IstGeaendert())
        return tSchliessen::Verwerfen;
    const int antwort = ZeigeKurzMeldung(QStringLiteral("Daten wurden geändert - Daten speichern?"), miFrage,
                                         MeldungsButton::Ja | MeldungsButton::Nein);
    if (antwort != MeldungsErgebnis::Ja)
        return tSchliessen::Verwerfen;
    // Saving this way keeps the password rules of "Speichern".
    return PruefeSpeichern() ? tSchliessen::Speichern : tSchliessen::Offen;
}

// Copies just the editable fields; the start password and the Jet database password in Ziel stay
// untouched.
void tSBConfigLogik::UebernimmNach(tAdmindaten& Ziel) const
{
    Ziel.VarnikZugriff.ZugriffTyp = m_daten.VarnikZugriff.ZugriffTyp;
    Ziel.VarnikZugriff.DBDateiname = m_daten.VarnikZugriff.DBDateiname;
    Ziel.VarnikZugriff.DBUser = m_daten.VarnikZugriff.DBUser;
    Ziel.AdminPasswort = m_daten.AdminPasswort;
    Ziel.IntBenutzer = m_daten.IntBenutzer;
}
