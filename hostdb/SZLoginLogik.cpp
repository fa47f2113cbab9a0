#include "hostdb/SZLoginLogik.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"

tSZLoginLogik::tSZLoginLogik(tQZ4Dat& P, const tModulStartParameter& SP, tOeffnen Oeffnen)
    : m_p(P), m_sp(SP), m_oeffnen(std::move(Oeffnen))
{
}

QString tSZLoginLogik::Fehlertext(int Code)
{
    switch (Code) {
    case -1:
        return QStringLiteral("Benutzername fehlt!");
    case -2:
        return QStringLiteral("Passwort fehlt!");
    default:
        return QStringLiteral("Benutzername oder Passwort falsch!");
    }
}

bool tSZLoginLogik::AbbrechenBestaetigt()
{
    return ZeigeKurzMeldung(QStringLiteral("Wollen Sie diesen Dialog wirklich abbrechen?"), miFrage,
                            MeldungsButton::Ja | MeldungsButton::Nein) == MeldungsErgebnis::Ja;
}

int tSZLoginLogik::Versuche(const QString& BN, const QString& PW)
{
    const QString bn = BN.trimmed();
    const QString pw = PW.trimmed();
    if (bn.isEmpty())
        return -1;
    if (pw.isEmpty())
        return -2;
    tVarnikzentralUser& user = m_p.AdminDaten.VarnikZugriff.ZentralUser;
    user.B_LoginName = bn;
    user.B_PW = pw;
    const bool ok = m_oeffnen && m_oeffnen(m_p);
    // The user's rights are checked against the host's user table next.
    m_p.CheckVarnikUser = true;
    m_p.BenutzerDaten.B_LoginName = bn;
    m_p.BenutzerDaten.B_PW = pw;
    return ok ? 0 : -3;
}

bool tSZLoginLogik::Ausfuehren(tSZLoginFenster& Fenster)
{
    tVarnikZugriff& a = m_p.AdminDaten.VarnikZugriff;
    a.ZentralUser.SchulNr = m_sp.SN;
    a.SchulNrEigner = m_sp.SN;
    a.ZugriffTyp = ztZentral;
    QString bn, pw;
    for (int versuch = 1; versuch <= kVersuche; ++versuch) {
        if (!m_sp.StartBN.isEmpty())
            bn = m_sp.StartBN;
        if (!m_sp.StartPW.isEmpty())
            pw = m_sp.StartPW;
        const tSZLoginEingabe e = Fenster.Zeige(bn.left(kMaxLaenge), pw.left(kMaxLaenge));
        if (!e.OK)
            return false;
        bn = e.BN;
        pw = e.PW;
        const int code = Versuche(e.BN, e.PW);
        if (code == 0) {
            m_p.BenutzerDaten.B_LoginName = a.ZentralUser.B_LoginName;
            m_p.BenutzerDaten.B_PW = a.ZentralUser.B_PW;
            a.SchulNrEigner = a.ZentralUser.SchulNr;
            return true;
        }
        ZeigeMeldung(QStringLiteral("Anmeldung"), QStringLiteral("Fehler bei der Varnikzentral - Anmeldung"),
                     Fehlertext(code), miFehler, MeldungsButton::OK);
    }
    ZeigeKurzMeldung(QStringLiteral("IDENTIFIKATIONSFEHLER - Programmabbruch"), miFehler, MeldungsButton::OK);
    return false;
}

bool ZentralAnmeldeDialog(tQZ4Dat& P, const tModulStartParameter& SP, tSZLoginFenster& Fenster,
                          const tSZLoginLogik::tOeffnen& Oeffnen)
{
    return tSZLoginLogik(P, SP, Oeffnen).Ausfuehren(Fenster);
}
