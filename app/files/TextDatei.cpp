/*
 * Reads a text file into a list of lines. LiesTextDatei opens the file through OeffneTextDatei and
 * hands all its bytes to DekodiereTextZeilen, which chooses the decoder by the leading bytes and
 * lets zeilenVon split the text.
 */
#include "app/files/TextDatei.h"

#include "app/files/Windows1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QStringList zeilenVon(const QString& Text)
{
    // CR LF comes first in the pattern, or the pair would count as two breaks.
    static const QRegularExpression umbruch(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList zeilen = Text.split(umbruch);
    // Drops one empty entry at most: "a\n\n" gives "a" and "", and an empty text gives no lines.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

QString dekodiereMit(QStringDecoder::Encoding Kodierung, const QByteArray& Daten)
{
    QStringDecoder decoder(Kodierung, QStringDecoder::Flag::Stateless);
    return decoder(Daten);
}

} // namespace

QStringList DekodiereTextZeilen(const QByteArray& Daten, bool Erkennen)
{
    if (Daten.startsWith("\xEF\xBB\xBF"))
        return zeilenVon(dekodiereMit(QStringDecoder::Utf8, Daten.mid(3)));
    if (Daten.startsWith("\xFF\xFE"))
        return zeilenVon(dekodiereMit(QStringDecoder::Utf16LE, Daten.mid(2)));
    if (Daten.startsWith("\xFE\xFF"))
        return zeilenVon(dekodiereMit(QStringDecoder::Utf16BE, Daten.mid(2)));
    if (!Erkennen)
        return zeilenVon(DekodiereWindows1252(Daten));

    // Line by line: files that were appended to by different programs mix both.
    QStringList zeilen;
    // Latin-1 maps each byte to one character and back, so the split loses nothing.
    for (const QString& roh : zeilenVon(QString::fromLatin1(Daten))) {
        const QByteArray bytes = roh.toLatin1();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding happens on conversion to QString, so hasError must be asked afterwards.
        const QString alsUtf8 = utf8(bytes);
        zeilen.append(utf8.hasError() ? DekodiereWindows1252(bytes) : alsUtf8);
    }
    return zeilen;
}

tDateiErgebnis OeffneTextDatei(QFile& Datei)
{
    if (Datei.open(QIODevice::ReadOnly))
        return tDateiErgebnis::Erfolg();
    return tDateiErgebnis::Meldung({}, DateiNichtZuOeffnen(Datei.fileName()), {}, Datei.errorString());
}

tDateiErgebnis LiesTextDatei(const QString& Pfad, QStringList& Zeilen, bool Erkennen)
{
    Zeilen.clear();
    QFile datei(Pfad);
    tDateiErgebnis ergebnis = OeffneTextDatei(datei);
    if (ergebnis)
        Zeilen = DekodiereTextZeilen(datei.readAll(), Erkennen);
    return ergebnis;
}
