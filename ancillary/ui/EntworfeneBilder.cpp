/*
 * Delivers the SVG images compiled into the program, by name or as a list of names, registering
 * their resource on first use.
 */
#include "ancillary/ui/EntworfeneBilder.h"

#include <QDir>
#include <QFile>

// The resource lives in a static library: it is registered by hand.
static void RegistriereBilder()
{
    static const bool registriert = [] {
        Q_INIT_RESOURCE(bilder);
        return true;
    }();
    Q_UNUSED(registriert);
}

QByteArray EntworfenesBild(const QString& Bildname)
{
    RegistriereBilder();
    QFile datei(QStringLiteral(":/bilder/") + Bildname.trimmed().toLower() + QStringLiteral(".svg"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

QStringList EntworfeneBildnamen()
{
    RegistriereBilder();
    QStringList namen;
    for (const QString& datei : QDir(QStringLiteral(":/bilder")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        namen.append(datei.chopped(4));
    // Cuts the four characters of ".svg", so "list-add.svg" becomes "list-add", the form
    // EntworfenesBild expects.
    return namen;
}
