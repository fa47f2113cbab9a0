/*
 * Turns the visible cells into one text, row by row, with each cell passed through feld for
 * quoting, and encodes the whole once at the end.
 */
#include "export/CsvExport.h"

#include "export/ExportTabelle.h"

#include <QStringList>

namespace {

QString feld(const QString& Text)
{
    const bool quoten = Text.isEmpty() || Text.contains(QLatin1Char(';')) || Text.contains(QLatin1Char('"')) ||
                        Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r'));
    if (!quoten)
        return Text;
    QString inhalt = Text;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    inhalt.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inhalt + QLatin1Char('"');
}

} // namespace

QByteArray ErzeugeCsv(const tExportTabelle& Tabelle)
{
    const QList<int> spalten = Tabelle.SichtbareSpalten();
    QString text;
    for (const int z : Tabelle.SichtbareZeilen()) {
        QStringList felder;
        for (const int s : spalten)
            felder.append(feld(Tabelle.Anzeigetext(z, s)));
        text += felder.join(QLatin1Char(';'));
        // The last row gets its line end too; with no visible rows only the byte-order mark is
        // returned.
        text += QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
