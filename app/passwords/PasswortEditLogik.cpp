/*
 * Turns password strength into a bar position and colour, and judges a new password by the shared
 * policy. Pruefen and Speichern both use the default tPasswortRichtlinie, so the same minima hold
 * for both; Speichern also compares the old password and the confirmation.
 */
#include "app/passwords/PasswortEditLogik.h"

#include "app/files/Windows1252.h"
#include "app/messages/Meldung.h"
#include "app/passwords/PasswortRichtlinie.h"

#include <cmath>

tPasswortEditLogik::tPasswortEditLogik(const QString& AltesPasswort, bool MitPruefung)
    : m_altesPasswort(AltesPasswort), m_mitPruefung(MitPruefung)
{
}

int tPasswortEditLogik::Qualitaetsbalken(const QString& Passwort)
{
    // The strength is measured on the Windows-1252 bytes, as in PruefePasswortRichtlinie. For
    // "asdfghjk" it is about 0.086, which rounds to 9 percent and gives 36.
    const double staerke = PasswortStaerke(KodiereWindows1252(Passwort), kPasswortStaerkeBasis);
    return qMin(100, 4 * int(std::lround(staerke * 100.0)));
}

tPasswortEditLogik::tBalkenfarbe tPasswortEditLogik::Balkenfarbe(int Balken)
{
    // Bar positions are multiples of 4 up to 100, so 48 is still red, 52 to 72 are yellow and 76
    // upwards is lime.
    if (Balken < 50)
        return tBalkenfarbe::Rot;
    return Balken >= 75 ? tBalkenfarbe::Lime : tBalkenfarbe::Gelb;
}

bool tPasswortEditLogik::Pruefen(const QString& NeuesPasswort) const
{
    QString erklaerung;
    double staerke = 0.0;
    if (PruefePasswortRichtlinie(NeuesPasswort, tPasswortRichtlinie(), erklaerung, staerke)) {
        ZeigeKurzMeldung(QStringLiteral("Die Sicherheitsrichtlinie für das Passwort wird eingehalten!"), miInformation,
                         MeldungsButton::OK);
        return true;
    }
    ZeigeMeldung(QStringLiteral("Passwortprüfung"), QStringLiteral("Sicherheitsrichtlinie nicht eingehalten!"),
                 erklaerung, miFehler, MeldungsButton::OK);
    return false;
}

tPasswortEditLogik::tSpeichernFehler tPasswortEditLogik::Speichern(const QString& EingabeAlt,
                                                                   const QString& NeuesPasswort,
                                                                   const QString& Bestaetigung) const
{
    // The first failed check ends the method, so the user gets one message at a time. Without an
    // old password EingabeAlt is ignored.
    if (HatAltesPasswort() && EingabeAlt != m_altesPasswort) {
        ZeigeKurzMeldung(QStringLiteral("Fehler bei der Eingabe des bisherigen Passwortes!"), miFehler,
                         MeldungsButton::OK);
        return tSpeichernFehler::AltesPasswort;
    }
    // Without MitPruefung even an empty password passes, provided the confirmation is empty too.
    if (m_mitPruefung) {
        QString erklaerung;
        double staerke = 0.0;
        if (!PruefePasswortRichtlinie(NeuesPasswort, tPasswortRichtlinie(), erklaerung, staerke)) {
            ZeigeMeldung(QStringLiteral("Neues Passwort"), QStringLiteral("Sicherheitsrichtlinie nicht eingehalten"),
                         erklaerung, miFehler, MeldungsButton::OK);
            return tSpeichernFehler::Richtlinie;
        }
    }
    if (NeuesPasswort != Bestaetigung) {
        ZeigeKurzMeldung(QStringLiteral("Fehler bei der Eingabe der Bestätigung des Passwortes!"), miFehler,
                         MeldungsButton::OK);
        return tSpeichernFehler::Bestaetigung;
    }
    return tSpeichernFehler::Keiner;
}
