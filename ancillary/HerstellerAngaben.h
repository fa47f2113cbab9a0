#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Who ships this installation and where it looks for a newer version: program
// settings (QSettings of the program), so a school or its distributor sets
// them without a new build. The update address is empty by default: an
// installation asks no server until an administrator names one.
struct tHerstellerAngaben
{
    QString Name;
    QStringList Adresse; // one entry per line
    QString Webadresse;
    QString UpdateAdresse; // base address; the description lies below it at "/qz4/qz4_update.inf"
};

namespace HerstellerEinstellung {
inline constexpr char Name[] = "Hersteller/Name";
inline constexpr char Adresse[] = "Hersteller/Adresse"; // lines separated by "\n"
inline constexpr char Webadresse[] = "Hersteller/Webadresse";
inline constexpr char UpdateAdresse[] = "Update/Adresse";
} // namespace HerstellerEinstellung

tHerstellerAngaben LiesHerstellerAngaben(const QSettings& Einstellungen);
