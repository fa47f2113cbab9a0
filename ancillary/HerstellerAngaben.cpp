/*
 * Builds the installation's supplier details by reading each setting as trimmed text, so an absent
 * key becomes an empty string.
 */
#include "ancillary/HerstellerAngaben.h"

#include <QSettings>

tHerstellerAngaben LiesHerstellerAngaben(const QSettings& Einstellungen)
{
    const auto text = [&Einstellungen](const char* Schluessel) {
        return Einstellungen.value(QLatin1String(Schluessel)).toString().trimmed();
    };
    tHerstellerAngaben h;
    h.Name = text(HerstellerEinstellung::Name);
    const QString adresse = text(HerstellerEinstellung::Adresse);
    // Splitting an empty string would give one empty entry; the check leaves the list empty.
    if (!adresse.isEmpty())
        h.Adresse = adresse.split(QLatin1Char('\n'));
    h.Webadresse = text(HerstellerEinstellung::Webadresse);
    h.UpdateAdresse = text(HerstellerEinstellung::UpdateAdresse);
    return h;
}
