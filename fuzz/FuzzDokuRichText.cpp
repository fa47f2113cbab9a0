// Stored documentation (grade files, host database) as rich text for the
// result panes: nothing but the calculator's own elements may come through.
#include "engine/DokuRichText.h"
#include "fuzz/FuzzHilfen.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    const QString richText = DokuAlsRichText(QString::fromUtf8(FuzzBytes(Daten, Groesse)));
    // Whatever the input: no element but ours, no address but our images and help topics.
    static const QRegularExpression fremd(
        QStringLiteral("<(?!/?(b|br|hr|ul|li|span|a|img)[ >])|(href|src)=\"(?!hilfe:|bild:)|url\\("),
        QRegularExpression::CaseInsensitiveOption);
    if (fremd.match(richText).hasMatch())
        std::abort();
    return 0;
}
