/*
 * Walks visible rows and columns in the order the table returns them and joins the cell texts into
 * one block. The copy function puts this text on the clipboard in every case and adds the HTML
 * form to the same QMimeData on request, so the pasting program can pick.
 */
#include "export/ZwischenablageExport.h"

#include "export/ExportTabelle.h"
#include "export/HtmlExport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

QString ErzeugeTabText(const tExportTabelle& Tabelle)
{
    const QList<int> spalten = Tabelle.SichtbareSpalten();
    QStringList zeilen;
    for (const int z : Tabelle.SichtbareZeilen()) {
        QStringList felder;
        for (const int s : spalten) {
            QString text = Tabelle.Anzeigetext(z, s);
            // A tab or line break inside a cell would shift the pasted cells.
            text.replace(QLatin1Char('\t'), QLatin1Char(' '));
            // CR LF goes before the lone line feed so that "a\r\nb" becomes "a b" with one space;
            // the other order would leave the carriage return in the cell.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            felder.append(text);
        }
        zeilen.append(felder.join(QLatin1Char('\t')));
    }
    // The last row ends in CR LF too, so a table without visible rows still gives one CR LF.
    return zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void KopiereInZwischenablage(const tExportTabelle& Tabelle, bool AlsHtml)
{
    auto* daten = new QMimeData;
    daten->setText(ErzeugeTabText(Tabelle));
    if (AlsHtml)
        daten->setHtml(ErzeugeHtmlTabelle(Tabelle));
    QGuiApplication::clipboard()->setMimeData(daten); // the clipboard takes ownership
}
