/*
 * Checks a host user's name and password and gives back his rights for the period set in Dat, or
 * null with a text in Fehler. Both public methods lead to anmelden() and differ in whether it
 * receives a place for the pending password result. The name is checked first, then the login,
 * then the authorization of the program; his sections are read only when all of these let him
 * through.
 */
#include "classview/VarnikHostAnmeldung.h"

#include "app/settings/QZ4Dat.h"
#include "classview/HostRechteAnmeldung.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/Benutzersuche.h"
#include "hostdb/PasswortPruefung.h"

std::unique_ptr<tHostRechte> tVarnikHostAnmeldung::Anmelden(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                            const QString& Passwort, QString& Fehler)
{
    return anmelden(DM, Dat, Login, Passwort, Fehler, nullptr);
}

std::unique_ptr<tHostRechte> tVarnikHostAnmeldung::AnmeldenOhneWarten(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                                      const QString& Passwort, QString& Fehler,
                                                                      std::shared_future<bool>& PasswortRichtig)
{
    // Emptied first, so the result of an earlier call cannot be taken for this one. Rights may
    // come back while the password is still being checked: when PasswortRichtig is valid
    // afterwards, the caller has to look at its result too.
    PasswortRichtig = {};
    return anmelden(DM, Dat, Login, Passwort, Fehler, &PasswortRichtig);
}

std::unique_ptr<tHostRechte> tVarnikHostAnmeldung::anmelden(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                            const QString& Passwort, QString& Fehler,
                                                            std::shared_future<bool>* PasswortRichtig)
{
    const QString Name = Login.trimmed();
    // As in the login window: a reserved name is refused like a wrong password.
    int Code = bcPasswortFalsch;
    if (Name.isEmpty())
        Code = acOhneName;
    else if (!IstInternerBenutzer(Dat.AdminDaten, Name))
        Code = CheckVarnikBenutzer(DM, Dat.Parameter, Dat.AdminDaten, false, Name, Passwort, true,
                                   Dat.AdminDaten.VarnikZugriff, Dat.BenutzerDaten, QStringLiteral(";"), PasswortRichtig);
    // bcGefunden is the one code that lets the login go on. A code without a text of its own gets
    // the general one, so null does not come back with an empty Fehler.
    if (Code != bcGefunden) {
        Fehler = AnmeldefehlerText(Code);
        if (Fehler.isEmpty())
            Fehler = QStringLiteral("IDENTIFIKATIONSFEHLER");
        return nullptr;
    }
    Dat.BenutzerDaten.B_VarnikLoggedIn = true;
    if (!IstAutorisiert(Dat.AdminDaten, Dat.BenutzerDaten)) {
        // Without the right password nobody learns more than that it was wrong.
        if (PasswortRichtig && PasswortRichtig->valid() && !PruefungBestanden(*PasswortRichtig)) {
            Fehler = AnmeldefehlerText(bcPasswortFalsch);
            return nullptr;
        }
        Fehler = QStringLiteral("Sie müssen sich einmal als Varnik-Benutzer mit Administrationsrechten anmelden, um "
                                "QZ4 für den Zugriff auf Varnik zu autorisieren!");
        return nullptr;
    }
    // Only the period of the run decides his rights.
    GetdicUserLernabschnitt(DM, Dat, Dat.Schuljahr, Dat.Abschnitt, Dat.dicUserLernabschnitte);
    return std::make_unique<tAnmeldungsRechte>(Dat, Dat.Schuljahr, Dat.Abschnitt);
}
