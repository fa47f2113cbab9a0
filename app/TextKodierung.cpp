/*
 * Guesses the encoding of raw bytes and turns them into a QString. Marks at the start are tested
 * first, then the bytes are tried as UTF-8, and what fails that is read as Windows-1252.
 * DekodiereText follows this verdict and cuts off the mark, where there is one, before it decodes.
 */
#include "app/TextKodierung.h"

#include <QStringDecoder>

namespace {

// 0x80..0x9F of code page 1252; the five unassigned bytes keep their value.
constexpr char16_t Cp1252Oben[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IstUtf7Bom(const QByteArray& Daten)
{
    // "+/v" followed by one of 8, 9, + or /.
    return Daten.size() >= 4 && Daten.startsWith("+/v") && QByteArray("89+/").contains(Daten.at(3));
}

bool IstGueltigesUtf8(QByteArrayView Daten)
{
    // Stateless makes a sequence cut off at the end of the data count as an error instead of being
    // kept for a further call.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The call alone returns a lazy proxy; storing it in a QString runs the decoding, and
    // hasError() has nothing to report before that.
    const QString text = dekoder(Daten);
    Q_UNUSED(text);
    return !dekoder.hasError();
}

} // namespace

tTextKodierung ErkenneKodierung(const QByteArray& Daten)
{
    if (Daten.startsWith("\xEF\xBB\xBF"))
        return tTextKodierung::Utf8MitBom;
    if (Daten.startsWith("\xFF\xFE"))
        return tTextKodierung::Utf16LE;
    if (Daten.startsWith("\xFE\xFF"))
        return tTextKodierung::Utf16BE;
    // Has to come before the UTF-8 test, because this mark is plain ASCII and would pass as valid
    // UTF-8.
    if (IstUtf7Bom(Daten))
        return tTextKodierung::Utf7MitBom;
    // Pure ASCII and empty input end up as Utf8.
    return IstGueltigesUtf8(Daten) ? tTextKodierung::Utf8 : tTextKodierung::Windows1252;
}

QString DekodiereWindows1252(QByteArrayView Daten)
{
    // May stay uninitialised because each byte gives exactly one QChar and the loop fills them
    // all.
    QString text(Daten.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < Daten.size(); ++i) {
        const auto b = static_cast<unsigned char>(Daten.at(i));
        // Outside 0x80..0x9F the byte value is the code point: 0xE4 becomes U+00E4, while 0x80
        // goes through the table to U+20AC.
        ziel[i] = (b >= 0x80 && b <= 0x9F) ? QChar(Cp1252Oben[b - 0x80]) : QChar(b);
    }
    return text;
}

QString DekodiereText(const QByteArray& Daten)
{
    switch (ErkenneKodierung(Daten)) {
    case tTextKodierung::Utf8MitBom:
        return QString::fromUtf8(QByteArrayView(Daten).sliced(3));
    case tTextKodierung::Utf16LE: {
        QStringDecoder dekoder(QStringDecoder::Utf16LE);
        return dekoder(QByteArrayView(Daten).sliced(2));
    }
    case tTextKodierung::Utf16BE: {
        QStringDecoder dekoder(QStringDecoder::Utf16BE);
        return dekoder(QByteArrayView(Daten).sliced(2));
    }
    case tTextKodierung::Utf7MitBom: {
        // The mark is "+/v8" or "+/v9"; "+/v+" and "+/v/" carry a fifth byte "-".
        qsizetype start = 4;
        if (Daten.size() > 4 && Daten.at(4) == '-')
            start = 5;
        return QString::fromLatin1(QByteArrayView(Daten).sliced(start));
    }
    case tTextKodierung::Utf8:
        return QString::fromUtf8(Daten);
    case tTextKodierung::Windows1252:
        return DekodiereWindows1252(Daten);
    }
    return {};
}
