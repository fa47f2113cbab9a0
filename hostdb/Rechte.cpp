/*
 * Decides what the logged-in user may see and change, from the admin flags, the role in the
 * current learning period and the school's named heads. The small predicates are combined into the
 * class rights: DarfKlasseSehen builds on DarfPrognoseAendern, and PruefeKlassenZugriff adds the
 * message. The head and deputy checks write their result into the user record, which is why they
 * and their callers take Dat non-const. RechteNachKlassenLaden brings period, role and grade lock
 * together once a class is shown.
 */
#include "hostdb/Rechte.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Eintragsliste.h"

namespace {

// The result is false in every case, so callers can write "condition || verweigert(...)": the
// message appears only when the condition fails and Melden is set.
bool verweigert(bool Melden, const QString& Inhalt)
{
    if (Melden)
        ZeigeMeldung(QStringLiteral("QZ4 - Zugangskontrolle"), QStringLiteral("Unzureichende Rechte!"), Inhalt,
                     miInformation, MeldungsButton::OK);
    return false;
}

// Goes from surname to abbreviation to login, ignoring case and outer spaces. If "Meier" belongs
// to MEI and then MEJ, the login "mei" passes and "mej" does not.
bool istLeitungNamens(const tQZ4Dat& Dat, const QString& Nachname, const char* Rolle)
{
    const QString login = Dat.BenutzerDaten.B_LoginName.trimmed().toUpper();
    const QString gesucht = Nachname.trimmed().toUpper();
    // Without this, an unset head name would match teacher records that have an empty surname.
    if (login.isEmpty() || gesucht.isEmpty())
        return false;
    QString kuerzel;
    int treffer = 0;
    for (const tLehrer& l : Dat.dicLehrer) {
        if (l.Nachname.trimmed().toUpper() != gesucht)
            continue;
        if (++treffer == 1)
            kuerzel = l.Kuerzel;
    }
    if (treffer > 1)
        SchreibeLog(QStringLiteral("%1: %2 Lehrkräfte heißen \"%3\"; es gilt nur die erste (%4).")
                        .arg(QLatin1String(Rolle))
                        .arg(treffer)
                        .arg(Nachname, kuerzel));
    return !kuerzel.trimmed().isEmpty() && kuerzel.trimmed().toUpper() == login;
}

// True only if the user's single current role is among Rollen and the class is in his class list;
// an empty class name is refused.
bool rolleMitKlasse(const tQZ4Dat& Dat, const QString& Klasse, std::initializer_list<tQZ4UserRole> Rollen)
{
    const tUserLA& la = Dat.BenutzerDaten.AktUserLA;
    for (const tQZ4UserRole r : Rollen)
        if (la.UserRole == r)
            return !Klasse.isEmpty() && IstEintrag(Klasse, la.sLAKlassen);
    return false;
}

// Computed on first use and kept in the user record until the next login.
template <typename tBerechnung> bool gemerkt(bool& Wert, bool& Berechnet, tBerechnung Berechnung)
{
    // A negative result is kept as well, so the teacher list is searched once and the
    // duplicate-surname log entry is not repeated at each check.
    if (!Berechnet) {
        Wert = Berechnung();
        Berechnet = true;
    }
    return Wert;
}

} // namespace

bool IstOhneVarnikZugriff(const tModulStartParameter& SP, bool Melden)
{
    if (SP.OhneVarnikZugriff && Melden)
        ZeigeKurzMeldung(QStringLiteral("Keine Verbindung zur Varnik-Datenbank!"), miFehler, MeldungsButton::OK);
    return SP.OhneVarnikZugriff;
}

bool IstQZ4Admin(const tQZ4Dat& Dat, bool Melden)
{
    return Dat.BenutzerDaten.B_InternAdmin || verweigert(Melden, QStringLiteral("Nur für den QZ4-Administrator!"));
}

bool IstVarnikAdmin(const tQZ4Dat& Dat, bool Melden)
{
    return Dat.BenutzerDaten.B_VarnikAdmin || verweigert(Melden, QStringLiteral("Nur für Varnik-Administratoren!"));
}

bool IstAdmin(const tQZ4Dat& Dat, bool Melden)
{
    return IstAdmin(Dat.BenutzerDaten) ||
           verweigert(Melden, QStringLiteral("Nur für den QZ4-Administrator\r\roder für Varnik-Administratoren!"));
}

bool IstSchulleiter(tQZ4Dat& Dat)
{
    tBenutzerdaten& b = Dat.BenutzerDaten;
    return gemerkt(b.B_Schulleiter, b.B_SLChecked,
                   [&Dat] { return istLeitungNamens(Dat, Dat.VarnikDaten.SchulleiterName, "Schulleitung"); });
}

bool IstStvSchulleiter(tQZ4Dat& Dat)
{
    tBenutzerdaten& b = Dat.BenutzerDaten;
    return gemerkt(b.B_sSchulleiter, b.B_sSLChecked, [&Dat] {
        return istLeitungNamens(Dat, Dat.VarnikDaten.StvSchulleiterName, "Stellvertretende Schulleitung");
    });
}

bool IstKlassenleitung(const tQZ4Dat& Dat, const QString& Klasse)
{
    return rolleMitKlasse(Dat, Klasse, {prKL, prSKL, prKL2});
}

bool IstAbteilungsleitung(const tQZ4Dat& Dat, const QString& Klasse)
{
    return rolleMitKlasse(Dat, Klasse, {prAL});
}

bool DarfPrognoseAendern(const tQZ4Dat& Dat, const QString& Klasse)
{
    return IstVarnikAdmin(Dat, false) || IstKlassenleitung(Dat, Klasse) || IstAbteilungsleitung(Dat, Klasse);
}

bool DarfKlasseSehen(tQZ4Dat& Dat, const QString& Klasse)
{
    // The heads come last, so the teacher search runs only when no other right already grants
    // access.
    return DarfPrognoseAendern(Dat, Klasse) || IstSchulleiter(Dat) || IstStvSchulleiter(Dat);
}

bool DarfNotenAendern(const tQZ4Dat& Dat, const QString& Klasse, bool HostKlasseOffen)
{
    // The lock is tested before the roles and therefore binds Varnik administrators too. Class
    // teachers are not in the list below: they may change prognoses but not grades.
    if (HostKlasseOffen && Dat.VarnikDaten.NotenGesperrt)
        return false;
    return IstVarnikAdmin(Dat, false) || IstAbteilungsleitung(Dat, Klasse);
}

bool PruefeKlassenZugriff(tQZ4Dat& Dat, const QString& Klasse)
{
    if (DarfKlasseSehen(Dat, Klasse))
        return true;
    ZeigeKurzMeldung(QStringLiteral("Zugriff auf die Prognose- und Leistungsdaten der Klasse '") + Klasse +
                         QStringLiteral("' nicht gestattet!"),
                     miInformation, MeldungsButton::OK);
    return false;
}

tKlassenRechte RechteNachKlassenLaden(const tQZ4Dat& Dat, const QString& Klasse, int GezeigtesJahr,
                                      int GezeigterAbschnitt)
{
    tKlassenRechte r;
    // Year and section must both match; the same section of another year counts as a different
    // period.
    if (GezeigtesJahr == Dat.VarnikDaten.Schuljahr && GezeigterAbschnitt == Dat.VarnikDaten.Abschnitt) {
        r.NotenAendern = DarfNotenAendern(Dat, Klasse, true);
        r.PrognoseAendern = DarfPrognoseAendern(Dat, Klasse);
    } else {
        r.NotenAendern = r.PrognoseAendern = IstVarnikAdmin(Dat, false);
    }
    // Repeats the lock for the other periods, where the administrator branch above has not looked
    // at it.
    if (Dat.VarnikDaten.NotenGesperrt)
        r.NotenAendern = false;
    return r;
}
