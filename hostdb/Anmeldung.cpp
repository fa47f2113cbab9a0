/*
 * Checks names and passwords against the module's own administrator and the host database, and
 * keeps the outcome in BenutzerDaten. AnmeldeDialog shows the window through LoginPresenter, hands
 * the input to PruefeAnmeldung and reports a refusal through MeldeAnmeldefehler, for up to five
 * attempts. While the host database is closed, a host user is accepted provisionally with
 * CheckVarnikUser set; once it is open, PruefeVerzoegerteAnmeldung has to be called to make up for
 * the check. IstAutorisiert settles separately whether the module may use a school's Access
 * database.
 */
#include "hostdb/Anmeldung.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Benutzerrollen.h"
#include "hostdb/Benutzersuche.h"
#include "hostdb/DMQZ4.h"

namespace {

// In use until a real window is set: each login counts as cancelled, so AnmeldeDialog returns
// false at the first attempt.
class tOhneLoginFenster : public tLoginPresenter
{
public:
    tLoginLogik::tErgebnis Zeige(tLoginLogik&) override { return tLoginLogik::tErgebnis::Abbrechen; }
};

const QString kAnmeldung = QStringLiteral("Anmeldung");
const QString kVarnikFehler = QStringLiteral("Fehler bei der Varnik - Anmeldung");

// The texts of the host lookup's codes, the same in both login messages;
// empty for the others.
QString hostText(int Code)
{
    switch (Code) {
    case bcAbfragefehler:
        return QStringLiteral("Fehler bei Zugriff auf Varnik-Datenbank");
    case bcNichtGeoeffnet:
        return QStringLiteral("Varnik-Datenbank nicht geöffnet");
    case bcPasswortFalsch:
        return QStringLiteral("Passwort falsch");
    case bcUnbekannt:
        return QStringLiteral("Benutzer nicht in Varnik-Datenbank");
    default:
        return {};
    }
}

} // namespace

// A code without a text still shows its number, in the form Fehlercode: 99, where
// AnmeldefehlerText returns an empty text.
QString VerzoegerteAnmeldungText(int Code)
{
    if (Code == bcOhneName)
        return QStringLiteral("Benutzername nicht angegeben");
    const QString text = hostText(Code);
    return text.isEmpty() ? QStringLiteral("Fehlercode: ") + QString::number(Code) : text;
}

tAustauschbar<tLoginPresenter>& LoginPresenter()
{
    // Built before presenter, which is given it, and so destroyed after it.
    static tOhneLoginFenster ohne;
    static tAustauschbar<tLoginPresenter> presenter(ohne);
    return presenter;
}

bool IstInternerBenutzer(const tAdmindaten& Admin, const QString& LoginName)
{
    if (LoginName.toUpper() == QLatin1String("QZ4ADMIN"))
        return true;
    // Entries without a name are skipped, or an empty login name would match them.
    for (const tInternerBenutzer& b : Admin.IntBenutzer)
        if (!b.BN.isEmpty() && b.BN.compare(LoginName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Changes Admin: a host administrator's login notes the school's number, and later calls with the
// same number return true for other users as well.
bool IstAutorisiert(tAdmindaten& Admin, const tBenutzerdaten& U)
{
    const tVarnikZugriff& a = Admin.VarnikZugriff;
    if (!a.IstMDBDatei)
        return true;
    // Without the first test, two empty numbers would count as a match.
    if (!Admin.SchulNummerChecked.isEmpty() && Admin.SchulNummerChecked == a.SchulNrEigner)
        return true;
    if (U.B_VarnikAdmin && !IstInternerBenutzer(Admin, U.B_LoginName)) {
        Admin.SchulNummerChecked = a.SchulNrEigner;
        return true;
    }
    return false;
}

bool tAnmeldung::PruefeAnmeldung(const QString& Name, const QString& Passwort, int& Code, bool QZ4AdminModus,
                                 bool VarnikAdminModus)
{
    m_dat.CheckVarnikUser = false;
    if (Name.isEmpty()) {
        Code = acOhneName;
        return false;
    }
    // The refusal of internal names and of QZ4AdminModus further down sets no code of its own and
    // is reported with this one.
    Code = bcPasswortFalsch;
    tBenutzerdaten& u = m_dat.BenutzerDaten;
    const tAdmindaten& admin = m_dat.AdminDaten;
    // In VarnikAdminModus the name QZ4Admin falls through to IstInternerBenutzer, which knows it,
    // and is refused there.
    if (!VarnikAdminModus && Name.toUpper() == QLatin1String("QZ4ADMIN")) {
        // The start password counts in any letter case while it is in use;
        // a changed password only exactly.
        const QString& start = admin.Startkennwort;
        const bool ok =
            Passwort == admin.AdminPasswort || (Passwort.compare(start, Qt::CaseInsensitive) == 0 &&
                                                admin.AdminPasswort.compare(start, Qt::CaseInsensitive) == 0);
        if (!ok) {
            Code = acQZ4AdminPasswortFalsch;
            return false;
        }
        // Emptied first, so nothing of an earlier user is left beside the rights set here.
        LeereBenutzerdaten(u);
        u.B_LoginName = QStringLiteral("QZ4Admin");
        u.B_Name = QStringLiteral("QZ4-Administrator");
        u.B_InternUser = u.B_InternAdmin = u.B_AppRechte = true;
        Code = bcGefunden;
        return true;
    }
    if (IstInternerBenutzer(admin, Name) || m_sp.OhneVarnikZugriff || QZ4AdminModus)
        return false;
    if (m_dm.IstVarnikDBOffen()) {
        Code = CheckVarnikBenutzer(m_dm, m_dat.Parameter, admin, false, Name, Passwort, true,
                                   m_dat.AdminDaten.VarnikZugriff, u, QStringLiteral(";"));
        // Name and password were right, yet the login is refused; the data already filled in must
        // not stay behind.
        if (VarnikAdminModus && Code == bcGefunden && !u.B_VarnikAdmin) {
            LeereBenutzerdaten(u);
            Code = acKeineAdminRechte;
        }
        return Code == bcGefunden;
    }
    // Held only until the check after the opening.
    m_dat.CheckVarnikUser = true;
    u.B_LoginName = Name;
    u.B_PW = Passwort;
    Code = bcGefunden;
    return true;
}

QString AnmeldefehlerText(int Code)
{
    switch (Code) {
    case acQZ4AdminPasswortFalsch:
        return QStringLiteral("Passwort falsch");
    case acKeineAdminRechte:
        return QStringLiteral("Benutzer hat keine Administrationsrechte");
    case acOhneName:
        return QStringLiteral("Benutzername nicht angegeben");
    default:
        return hostText(Code);
    }
}

void tAnmeldung::MeldeAnmeldefehler(int Code)
{
    const QString inhalt = AnmeldefehlerText(Code);
    if (inhalt.isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("IDENTIFIKATIONSFEHLER"), miFehler, MeldungsButton::OK);
        return;
    }
    ZeigeMeldung(kAnmeldung,
                 Code == acQZ4AdminPasswortFalsch ? QStringLiteral("Fehler bei der QZ4Admin - Anmeldung")
                                                  : kVarnikFehler,
                 inhalt, miFehler, MeldungsButton::OK);
}

bool tAnmeldung::AnmeldeDialog(bool QZ4AdminModus, bool VarnikAdminModus, bool MitOhneVarnik, bool Aktualisieren)
{
    LeereBenutzerdaten(m_dat.BenutzerDaten);
    if (m_splashVerbergen)
        m_splashVerbergen();
    tLoginLogik logik(QZ4AdminModus, VarnikAdminModus, MitOhneVarnik);
    constexpr int kVersuche = 5;
    for (int versuch = 1; versuch <= kVersuche; ++versuch) {
        logik.Vorbelegen(m_sp.StartBN, m_sp.StartPW);
        const tLoginLogik::tErgebnis ergebnis = LoginPresenter()->Zeige(logik);
        if (ergebnis != tLoginLogik::tErgebnis::Anmelden) {
            logik.LeerePasswort();
            // Cancelling returns false and clears the flag. Going on without the host returns true
            // although nobody is logged in, so callers have to look at OhneVarnikZugriff to tell
            // it from a login.
            m_sp.OhneVarnikZugriff = ergebnis == tLoginLogik::tErgebnis::OhneVarnik;
            return m_sp.OhneVarnikZugriff;
        }
        const QString name = logik.Name().trimmed();
        QString passwort = logik.Passwort().trimmed();
        logik.LeerePasswort();
        int code = 0;
        const bool ok = PruefeAnmeldung(name, passwort, code, QZ4AdminModus, VarnikAdminModus);
        passwort.fill(u'\0');
        if (ok) {
            // Set for QZ4Admin and for a host login not yet checked, too;
            // PruefeVerzoegerteAnmeldung later corrects the latter.
            m_dat.BenutzerDaten.B_VarnikLoggedIn = true;
            if (Aktualisieren && m_befehleAktualisieren)
                m_befehleAktualisieren();
            return true;
        }
        MeldeAnmeldefehler(code);
    }
    ZeigeKurzMeldung(QStringLiteral("IDENTIFIKATIONSFEHLER - Programmabbruch"), miFehler, MeldungsButton::OK);
    return false;
}

bool tAnmeldung::PruefeVerzoegerteAnmeldung()
{
    // True also when nothing was postponed, so the caller needs no test of its own.
    if (!m_dat.CheckVarnikUser)
        return true;
    // Cleared before the check, so a second call does not repeat it.
    m_dat.CheckVarnikUser = false;
    tBenutzerdaten& u = m_dat.BenutzerDaten;
    // Name and password are copied out first, as u is handed to CheckVarnikBenutzer to be filled
    // and is not to keep the password any longer.
    const QString name = u.B_LoginName;
    QString passwort = u.B_PW;
    u.B_PW.clear();
    const int code = CheckVarnikBenutzer(m_dm, m_dat.Parameter, m_dat.AdminDaten, false, name, passwort, true,
                                         m_dat.AdminDaten.VarnikZugriff, u, QStringLiteral(";"));
    passwort.fill(u'\0');
    u.B_VarnikLoggedIn = code == bcGefunden;
    if (code != bcGefunden)
        ZeigeMeldung(kAnmeldung, kVarnikFehler, VerzoegerteAnmeldungText(code), miFehler, MeldungsButton::OK);
    return code == bcGefunden;
}
