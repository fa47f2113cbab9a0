/*
 * Prints the class table by turning it into HTML and letting a QTextDocument lay it out for the
 * preview. KlassenuebersichtDrucken asks for heading and orientation, has KlassenuebersichtHtml
 * build the page and hands the finished document to the preview. What gets printed is decided by a
 * narrowed export view, so the table itself is not altered.
 */
#include "classview/ui/KlassenDruck.h"

#include "classview/KlassenTabelle.h"
#include "classview/ui/KlassenExportAnsicht.h"
#include "export/HtmlExport.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace {

// The export view without the change marker: a printed overview is read on
// paper, where "X" for "changed since loading" means nothing.
class tKlassenDruckAnsicht : public tKlassenExportAnsicht
{
public:
    // Passing false includes the students that are not marked. The column of "Ä" is looked up once
    // here, so the view should not be kept across a change of the table's columns.
    explicit tKlassenDruckAnsicht(const tKlassenTabelle& Tabelle)
        : tKlassenExportAnsicht(Tabelle, false), m_aenderung(Tabelle.CbH(QStringLiteral("Ä"), false))
    {
    }
    // Adds one exclusion to the base rule, which already drops the mark column and the hidden
    // columns.
    bool SpalteSichtbar(int Spalte) const override
    {
        return Spalte != m_aenderung && tKlassenExportAnsicht::SpalteSichtbar(Spalte);
    }
    // Forty columns and more must fit the width of a page.
    int Schriftgroesse() const override { return 7; }

private:
    int m_aenderung;
};

} // namespace

QString KlassenuebersichtHtml(const tKlassenTabelle& Tabelle, const QString& Titel)
{
    const tKlassenDruckAnsicht ansicht(Tabelle);
    QString html = QStringLiteral("<html><body>");
    // The heading can be typed freely, so it is escaped; characters such as < or & then print
    // literally instead of being read as HTML.
    if (!Titel.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(Titel.toHtmlEscaped());
    QString tabelle = ErzeugeHtmlTabelle(ansicht, true);
    // Narrower cells save width. The replacement depends on the exact attribute text of the
    // generated table and does nothing if that text differs.
    tabelle.replace(QStringLiteral("cellpadding=\"3\""), QStringLiteral("cellpadding=\"1\""));
    html += tabelle;
    html += QStringLiteral("</body></html>");
    return html;
}

void KlassenuebersichtDrucken(const tKlassenTabelle& Tabelle, const QString& Titel, QWidget* Eltern)
{
    if (Tabelle.KlasseIstLeer(true))
        return;
    QDialog einstellungen(Eltern);
    einstellungen.setWindowTitle(QStringLiteral("Druckeinstellungen"));
    auto* titel = new QLineEdit(Titel);
    titel->setMinimumWidth(360);
    auto* ausrichtung = new QComboBox;
    ausrichtung->addItems({QStringLiteral("Querformat"), QStringLiteral("Hochformat")});
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &einstellungen, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &einstellungen, &QDialog::reject);
    // The layout makes the dialog the owner of the widgets created above. They stay readable after
    // exec returns, as long as the dialog exists.
    auto* form = new QFormLayout(&einstellungen);
    form->addRow(QStringLiteral("Überschrift:"), titel);
    form->addRow(QStringLiteral("Ausrichtung:"), ausrichtung);
    form->addRow(knoepfe);
    if (einstellungen.exec() != QDialog::Accepted)
        return;

    QPrinter drucker(QPrinter::HighResolution);
    // Index 0 is "Querformat", the first entry and thus the preselected one.
    drucker.setPageOrientation(ausrichtung->currentIndex() == 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setDocName(QStringLiteral("Klassenübersicht"));
    QTextDocument dokument;
    // Built once; repeated paint requests, for instance after a change of page settings, reuse
    // this document.
    dokument.setHtml(KlassenuebersichtHtml(Tabelle, titel->text()));
    // Declared after the printer and the document because it uses both until it closes; locals are
    // destroyed in reverse order.
    QPrintPreviewDialog vorschau(&drucker, Eltern);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&dokument](QPrinter* Ziel) { dokument.print(Ziel); });
    vorschau.resize(1000, 750);
    vorschau.exec();
}
