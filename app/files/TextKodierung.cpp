/*
 * Decodes the bytes of a text file into a string. ErkenneKodierung tests the leading marks first
 * and then whether the bytes are valid UTF-8; DekodiereText switches on its answer and cuts off
 * the mark.
 */
#include "app/files/TextKodierung.h"

#include "app/files/Windows1252.h"

#include <QStringDecoder>

namespace {

bool IstUtf7Bom(const QByteArray& Daten)
{
    // "+/v" followed by one of 8, 9, + or /.
    return Daten.size() >= 4 && Daten.startsWith("+/v") && QByteArray("89+/").contains(Daten.at(3));
}

bool IstGueltigesUtf8(QByteArrayView Daten)
{
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result in a QString is what runs the decoder; without it hasError would have
    // nothing to report.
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
    // Has to precede the UTF-8 test: the mark is plain ASCII, so "+/v8abc" would pass as valid
    // UTF-8 and keep its mark.
    if (IstUtf7Bom(Daten))
        return tTextKodierung::Utf7MitBom;
    // Empty input counts as valid UTF-8 and decodes to an empty text.
    return IstGueltigesUtf8(Daten) ? tTextKodierung::Utf8 : tTextKodierung::Windows1252;
}

QString DekodiereText(const QByteArray& Daten)
{
    switch (ErkenneKodierung(Daten)) {
    case tTextKodierung::Utf8MitBom:
        // The mark was found, so at least three bytes exist and the cut stays in range.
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
