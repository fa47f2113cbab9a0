#pragma once

#include <QString>

class QSettings;

// The pass phrase of the host's encoded start parameter is a setting: the host
// and the module must agree on it, and an installation whose host uses another
// one can configure it without a new build.
namespace ParameterPassphraseEinstellung {
inline constexpr char Gruppe[] = "Sicherheit";
inline constexpr char Schluessel[] = "ParameterPassphrase";
} // namespace ParameterPassphraseEinstellung

// The pass phrase the host uses when nothing else is configured.
QString StandardParameterPassphrase();

// The configured pass phrase; an empty or missing value gives the standard one.
QString ParameterPassphrase(const QSettings& Einstellungen);
