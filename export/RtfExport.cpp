/*
 * Writes the RTF as one string, with widths, font size and paper taken from the shared page
 * layout. The body is built first because its cells fill the colour table, which has to stand in
 * the header before them; header, colours, page setup and body are joined at the end.
 */
#include "export/RtfExport.h"

#include "export/ExportTabelle.h"
#include "export/SeitenTabelle.h"

#include <QList>
#include <QString>

namespace {

QString rtfText(const QString& Text)
{
    QString rtf;
    // Without this step a lone CR would still vanish below, so only LF breaks a line.
    const QString normal = QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar c : normal) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            rtf += QLatin1Char('\\');
            rtf += c;
        } else if (u == u'\n') {
            rtf += QStringLiteral("\\line ");
        } else if (u == u'\t') {
            rtf += QStringLiteral("\\tab ");
        } else if (u < 0x20) {
            // control characters have no place in the text
        } else if (u < 0x80) {
            rtf += c;
        } else {
            // \uN takes a signed 16-bit number; "?" is for readers without Unicode.
            rtf += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return rtf;
}

// Collects colours in the order they are first asked for. An index stays valid because entries are
// only appended, but Rtf() must run after the last Index() call or it lacks colours already
// referred to.
class tFarbtabelle
{
public:
    // Index into the colour table; 0 is the reader's default.
    int Index(const QColor& Farbe)
    {
        if (!Farbe.isValid())
            return 0;
        const QRgb rgb = Farbe.rgb();
        qsizetype i = m_farben.indexOf(rgb);
        if (i < 0) {
            m_farben.append(rgb);
            i = m_farben.size() - 1;
        }
        // The first stored colour gets 1, because the lone semicolon after \colortbl takes entry
        // 0.
        return int(i) + 1;
    }

    QString Rtf() const
    {
        QString rtf = QStringLiteral("{\\colortbl ;");
        for (const QRgb rgb : m_farben)
            rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        return rtf + QLatin1Char('}');
    }

private:
    QList<QRgb> m_farben;
};

} // namespace

QByteArray ErzeugeRtf(const tExportTabelle& Tabelle)
{
    const QList<int> spalten = Tabelle.SichtbareSpalten();
    const tSeitenTabelle seite = LegeSeitenTabelleAus(Tabelle);

    tFarbtabelle farben;
    QString koerper;
    // The heading is two points larger than the cells: 20 half points become 24.
    if (const QString titel = Tabelle.Ueberschrift(); !titel.isEmpty())
        koerper += QStringLiteral("\\pard\\plain\\f0\\fs%1\\b\\sa120 ").arg(seite.Halbpunkte + 4) + rtfText(titel) +
                   QStringLiteral("\\par\n");
    for (const int z : Tabelle.SichtbareZeilen()) {
        // A row is never split across two pages.
        koerper += QStringLiteral("\\trowd\\trgaph%1\\trleft0\\trkeep").arg(seite.Zellrand);
        if (z < Tabelle.Kopfzeilen())
            koerper += QStringLiteral("\\trhdr");
        // \cellx takes the right edge of a cell, not its width: widths of 1000 and 1500 give
        // \cellx1000 and \cellx2500. RTF wants all cell definitions of a row before its contents,
        // hence two loops over the columns.
        int rechts = 0;
        for (qsizetype i = 0; i < spalten.size(); ++i) {
            const int s = spalten[i];
            rechts += seite.Breiten.value(i);
            koerper += QStringLiteral("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                                      "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
            const int hintergrund = farben.Index(Tabelle.Hintergrundfarbe(z, s));
            if (hintergrund > 0)
                koerper += QStringLiteral("\\clcbpat%1").arg(hintergrund);
            koerper += QStringLiteral("\\cellx%1").arg(rechts);
        }
        koerper += QStringLiteral("\n");
        for (const int s : spalten) {
            // \plain resets the character format, so bold and colour do not run on into the next
            // cell.
            koerper += QStringLiteral("\\pard\\intbl\\plain\\f0\\fs%1").arg(seite.Halbpunkte);
            const int schriftfarbe = farben.Index(Tabelle.Schriftfarbe(z, s));
            if (schriftfarbe > 0)
                koerper += QStringLiteral("\\cf%1").arg(schriftfarbe);
            if (Tabelle.Fett(z, s))
                koerper += QStringLiteral("\\b");
            // The space ends the last control word; without it a cell text "12" after \fs20 would
            // read as \fs2012.
            koerper += QLatin1Char(' ') + rtfText(Tabelle.Anzeigetext(z, s)) + QStringLiteral("\\cell\n");
        }
        koerper += QStringLiteral("\\row\n");
    }

    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss %1;}}\n")
                      .arg(rtfText(seite.Schriftart));
    rtf += farben.Rtf() + QLatin1Char('\n');
    rtf += QStringLiteral("\\paperw%1\\paperh%2").arg(seite.Papierbreite).arg(seite.Papierhoehe);
    if (seite.Quer)
        rtf += QStringLiteral("\\landscape");
    rtf += QStringLiteral("\\margl%1\\margr%1\\margt%1\\margb%1\n").arg(seite.Rand);
    rtf += koerper;
    rtf += QStringLiteral("\\pard\\par\n}\n");
    return rtf.toLatin1(); // only ASCII remains after the escapes
}
