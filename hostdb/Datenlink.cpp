/*
 * Decodes the bytes of a data-link file and picks the provider line out of the text.
 */
#include "hostdb/Datenlink.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

QString DatenlinkText(const QByteArray& Inhalt)
{
    const auto kodierung = QStringConverter::encodingForData(Inhalt);
    QStringDecoder dekodierer(kodierung.value_or(QStringConverter::Utf8), QStringDecoder::Flag::Stateless);
    QString text = dekodierer.decode(Inhalt);
    // A mark left in front would keep a provider entry on the first line from being recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString DatenlinkProviderZeile(const QString& Text)
{
    QString provider;
    const QStringList zeilen = Text.split(u'\n');
    for (QString zeile : zeilen) {
        // Splitting at the line feed leaves the carriage return of Windows line ends behind.
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.toUpper().startsWith(QLatin1String("PROVIDER=")))
            provider = zeile;
    }
    return provider;
}
