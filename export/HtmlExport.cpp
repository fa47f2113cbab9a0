/*
 * Turns the visible cells of a table into HTML, either as a fragment or as a whole page.
 * ErzeugeHtml wraps the heading and the table in a UTF-8 document; both fragments can also be used
 * alone and carry their font in inline styles, so they need no style sheet. Texts from the table
 * are escaped before markup is put around them.
 */
#include "export/HtmlExport.h"

#include "export/ExportTabelle.h"
#include "export/Farbe.h"
#include "export/Schriftfamilie.h"

namespace {

// Escaping comes first, or the inserted <br> tags would be escaped as well. "\r\n" is replaced
// before "\n" so that no carriage return is left over: "a<b\r\nc" becomes "a&lt;b<br>c". An empty
// text yields a non-breaking space, so the cell still has content to draw.
QString zelleninhalt(const QString& Text)
{
    QString html = Text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html.isEmpty() ? QStringLiteral("&nbsp;") : html;
}

} // namespace

QString ErzeugeHtmlUeberschrift(const tExportTabelle& Tabelle)
{
    const QString titel = Tabelle.Ueberschrift();
    if (titel.isEmpty())
        return {};
    QString stil = QStringLiteral("font-weight:bold;");
    // The family list may contain quotes, which would end the style attribute early if they were
    // not escaped.
    if (!Tabelle.Schriftart().isEmpty())
        stil += QStringLiteral("font-family:%1;").arg(CssSchriftfamilie(Tabelle.Schriftart()).toHtmlEscaped());
    // Both values go into one arg() call: with chained calls, a "%1" or "%2" in the first value
    // would be taken for a placeholder.
    return QStringLiteral("<p style=\"%1\">%2</p>\n").arg(stil, titel.toHtmlEscaped());
}

QString ErzeugeHtmlTabelle(const tExportTabelle& Tabelle, const tHtmlTabellenForm& Form)
{
    QString stil;
    if (!Tabelle.Schriftart().isEmpty())
        stil += QStringLiteral("font-family:%1;").arg(CssSchriftfamilie(Tabelle.Schriftart()).toHtmlEscaped());
    if (Tabelle.Schriftgroesse() > 0)
        stil += QStringLiteral("font-size:%1pt;").arg(Tabelle.Schriftgroesse());
    if (Form.OhneUmbruch)
        stil += QStringLiteral("white-space:nowrap;");

    // A negative cell padding is raised to 0.
    QString html = QStringLiteral("<table border=\"%1\" cellspacing=\"0\" cellpadding=\"%2\"")
                       .arg(Form.Gitterlinien ? 1 : 0)
                       .arg(qMax(0, Form.Zellabstand));
    if (!stil.isEmpty())
        html += QStringLiteral(" style=\"%1\"").arg(stil);
    html += QStringLiteral(">\n");

    const QList<int> spalten = Tabelle.SichtbareSpalten();
    // These flags track which section is open. With one header row and visible rows 0, 2 and 3,
    // row 0 opens <thead>, row 2 closes it and opens <tbody>, and row 3 just continues. This
    // relies on header rows coming before the others.
    bool imKopf = false;
    bool imKoerper = false;
    for (const int z : Tabelle.SichtbareZeilen()) {
        const bool kopf = z < Tabelle.Kopfzeilen();
        // Header rows in <thead> repeat on every printed page.
        if (kopf && !imKopf) {
            html += QStringLiteral("<thead>\n");
            imKopf = true;
        } else if (!kopf && !imKoerper) {
            if (imKopf)
                html += QStringLiteral("</thead>\n");
            html += QStringLiteral("<tbody>\n");
            imKoerper = true;
        }
        const QString tag = kopf ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const int s : spalten) {
            html += QLatin1Char('<') + tag;
            const QColor hintergrund = Tabelle.Hintergrundfarbe(z, s);
            if (hintergrund.isValid())
                html += QStringLiteral(" bgcolor=\"%1\"").arg(FarbeAlsHTML(hintergrund));
            if (kopf)
                html += QStringLiteral(" align=\"left\"");
            html += QLatin1Char('>');
            QString inhalt = zelleninhalt(Tabelle.Anzeigetext(z, s));
            const QColor schrift = Tabelle.Schriftfarbe(z, s);
            // The cell text is passed together with the colour in one arg() call, so a "%1" typed
            // in a cell stays as it is.
            if (schrift.isValid())
                inhalt = QStringLiteral("<font color=\"%1\">%2</font>").arg(FarbeAlsHTML(schrift), inhalt);
            // Header cells are left out because browsers show <th> bold anyway.
            if (Tabelle.Fett(z, s) && !kopf)
                inhalt = QStringLiteral("<b>") + inhalt + QStringLiteral("</b>");
            html += inhalt + QStringLiteral("</") + tag + QLatin1Char('>');
        }
        html += QStringLiteral("</tr>\n");
    }
    // Closes whichever section is still open: the body, the header if there were only header rows,
    // or neither for a table without visible rows.
    if (imKoerper)
        html += QStringLiteral("</tbody>\n");
    else if (imKopf)
        html += QStringLiteral("</thead>\n");
    html += QStringLiteral("</table>\n");
    return html;
}

QByteArray ErzeugeHtml(const tExportTabelle& Tabelle, const QString& Titel)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n</head>\n<body>\n")
                       .arg(Titel.toHtmlEscaped());
    html += ErzeugeHtmlUeberschrift(Tabelle);
    html += ErzeugeHtmlTabelle(Tabelle);
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
