/*
 * Supplies the pass phrase for the encoded start parameter; the setting is looked up on each call.
 */
#include "app/start/ParameterPassphrase.h"

#include <QSettings>

QString StandardParameterPassphrase()
{
    return QStringLiteral("Hq2mTz9RvKp4sWx8LbNc3jYdFe6");
}

QString ParameterPassphrase(const QSettings& Einstellungen)
{
    // Gives "Sicherheit/ParameterPassphrase"; QSettings takes the part before the slash as the
    // group.
    const QString schluessel = QStringLiteral("%1/%2").arg(QLatin1String(ParameterPassphraseEinstellung::Gruppe),
                                                           QLatin1String(ParameterPassphraseEinstellung::Schluessel));
    const QString wert = Einstellungen.value(schluessel).toString();
    return wert.isEmpty() ? StandardParameterPassphrase() : wert;
}
