/*
 * Turns a grid into an HTML document and shows it in a print preview, after asking for the
 * settings. GitterDrucken leads the way: it copies the settings remembered from the last print,
 * puts in the title of the job, lets the dialog change the copy, stores it on OK and passes the
 * HTML to the preview. The HTML is made through an adapter over the grid that answers font size
 * and colours from the settings and passes everything else on. The remembered settings are one
 * static object shared by every caller.
 */
#include "app/ui/GitterDruck.h"

#include "app/files/Dateiname.h"
#include "app/ui/FensterBilder.h"
#include "export/ExportTabelle.h"
#include "export/HtmlExport.h"
#include "export/SeitenbreiteDruck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>

namespace {

// Any grid as the settings want it printed.
class tGitterDruckAnsicht : public tExportTabelle
{
public:
    // Keeps references to both arguments and copies nothing, so grid and settings must outlive the
    // adapter. GitterDruckHtml holds it as a local for one call.
    tGitterDruckAnsicht(const tExportTabelle& Ansicht, const tGitterDruckEinstellungen& Einstellungen)
        : m_ansicht(Ansicht), m_einstellungen(Einstellungen)
    {
    }
    int Zeilenzahl() const override { return m_ansicht.Zeilenzahl(); }
    int Spaltenzahl() const override { return m_ansicht.Spaltenzahl(); }
    int Kopfzeilen() const override { return m_ansicht.Kopfzeilen(); }
    QString Anzeigetext(int Zeile, int Spalte) const override { return m_ansicht.Anzeigetext(Zeile, Spalte); }
    bool ZeileSichtbar(int Zeile) const override { return m_ansicht.ZeileSichtbar(Zeile); }
    bool SpalteSichtbar(int Spalte) const override { return m_ansicht.SpalteSichtbar(Spalte); }
    bool Fett(int Zeile, int Spalte) const override { return m_ansicht.Fett(Zeile, Spalte); }
    int Schriftgroesse() const override { return m_einstellungen.Schriftgroesse; }
    // With colours switched off an invalid QColor is returned, here and for the font colour, and
    // the grid is not asked at all.
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override
    {
        return m_einstellungen.Farben ? m_ansicht.Hintergrundfarbe(Zeile, Spalte) : QColor();
    }
    QColor Schriftfarbe(int Zeile, int Spalte) const override
    {
        return m_einstellungen.Farben ? m_ansicht.Schriftfarbe(Zeile, Spalte) : QColor();
    }

private:
    const tExportTabelle& m_ansicht;
    const tGitterDruckEinstellungen& m_einstellungen;
};

// Made with the defaults of the struct at the first call and alive until the program ends. It
// returns a reference because GitterDrucken also assigns through it.
tGitterDruckEinstellungen& LetzteEinstellungen()
{
    static tGitterDruckEinstellungen letzte;
    return letzte;
}

// The settings dialog; false on "Abbrechen".
bool FrageEinstellungen(tGitterDruckEinstellungen& Einstellungen, QWidget* Eltern)
{
    // The input widgets are made without a parent; the form layout hands them to this dialog on
    // the stack, which deletes them when the function returns.
    QDialog dialog(Eltern);
    dialog.setObjectName(QStringLiteral("Druckeinstellungen"));
    dialog.setWindowTitle(QStringLiteral("Druckeinstellungen"));
    auto* titel = new QLineEdit(Einstellungen.Titel);
    titel->setObjectName(QStringLiteral("Ueberschrift"));
    // The whole heading in sight, as long as the screen allows.
    titel->setMinimumWidth(qBound(420, titel->fontMetrics().horizontalAdvance(Einstellungen.Titel) + 24, 900));
    auto* ausrichtung = new QComboBox;
    ausrichtung->setObjectName(QStringLiteral("Ausrichtung"));
    ausrichtung->addItems({QStringLiteral("Querformat"), QStringLiteral("Hochformat")});
    // Index 0 is landscape because it is the first entry added above; reading the choice back
    // after OK relies on the same order.
    ausrichtung->setCurrentIndex(Einstellungen.Querformat ? 0 : 1);
    auto* groesse = new QSpinBox;
    // The range comes before the value, since the spin box forces a value into its range: a stored
    // 20 would appear as 14.
    groesse->setRange(5, 14);
    groesse->setSuffix(QStringLiteral(" pt"));
    groesse->setValue(Einstellungen.Schriftgroesse);
    auto* breite = new QCheckBox(QStringLiteral("An Seitenbreite anpassen"));
    breite->setObjectName(QStringLiteral("AnSeitenbreite"));
    breite->setChecked(Einstellungen.AnSeitenbreite);
    auto* linien = new QCheckBox(QStringLiteral("Gitterlinien drucken"));
    linien->setChecked(Einstellungen.Gitterlinien);
    auto* farben = new QCheckBox(QStringLiteral("Farben drucken"));
    farben->setChecked(Einstellungen.Farben);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    SetzeBildname(knoepfe->button(QDialogButtonBox::Ok), QStringLiteral("dialog-ok"));
    SetzeBildname(knoepfe->button(QDialogButtonBox::Cancel), QStringLiteral("dialog-cancel"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Überschrift:"), titel);
    form->addRow(QStringLiteral("Ausrichtung:"), ausrichtung);
    form->addRow(QStringLiteral("Schriftgröße:"), groesse);
    form->addRow(QString(), breite);
    form->addRow(QString(), linien);
    form->addRow(QString(), farben);
    form->addRow(knoepfe);
    WendeFensterBilderAn(&dialog);
    // Leaves before anything is written back, so that Einstellungen is unchanged on "Abbrechen".
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Einstellungen.Titel = titel->text();
    Einstellungen.Querformat = ausrichtung->currentIndex() == 0;
    Einstellungen.Schriftgroesse = groesse->value();
    Einstellungen.AnSeitenbreite = breite->isChecked();
    Einstellungen.Gitterlinien = linien->isChecked();
    Einstellungen.Farben = farben->isChecked();
    return true;
}

// Printer, document and preview are locals; exec() blocks until the preview is closed, so they
// live as long as the preview can ask for pages.
void Vorschau(const QString& Html, const tGitterDruckEinstellungen& Einstellungen, const QString& Dokumentname,
              QWidget* Eltern)
{
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the preview is built on this printer, so it opens with the chosen orientation.
    drucker.setPageOrientation(Einstellungen.Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The preview offers it as the name of a PDF file.
    drucker.setDocName(SichererDateiname(Dokumentname));
    QTextDocument dokument;
    dokument.setHtml(Html);
    QPrintPreviewDialog vorschau(&drucker, Eltern);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    // A factor of 1.0 leaves a narrow table at its own size; otherwise 7 points may grow to 7 *
    // 2.5 = 17.5.
    const double vergroesserung = Einstellungen.AnSeitenbreite ? kMaxSeitenVergroesserung : 1.0;
    // The preview emits this each time it needs the pages, also after the page layout was changed
    // in it, so the same document is laid out again for the printer it passes.
    QObject::connect(
        &vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
        [&dokument, vergroesserung](QPrinter* Ziel) { DruckeAufSeitenbreite(dokument, *Ziel, vergroesserung); });
    vorschau.resize(1000, 750);
    vorschau.exec();
}

} // namespace

// Puts the document together in print order: title, lines under it, table. An empty title or
// Vorspann leaves out its paragraph instead of printing a blank one.
QString GitterDruckHtml(const tExportTabelle& Ansicht, const tGitterDruckEinstellungen& Einstellungen,
                        const tGitterDruckAuftrag& Auftrag)
{
    const tGitterDruckAnsicht ansicht(Ansicht, Einstellungen);
    QString html = QStringLiteral("<html><body>");
    if (!Einstellungen.Titel.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(Einstellungen.Titel.toHtmlEscaped());
    if (!Auftrag.Vorspann.isEmpty()) {
        // Escaped before the breaks are put in; the other way round the <br> tags would be escaped
        // too and printed as text.
        QString zeilen = Auftrag.Vorspann.toHtmlEscaped();
        // CR LF goes first so that the pair gives one break and no LF is left behind: "a\r\nb\rc"
        // becomes "a<br>b<br>c".
        zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\r', QStringLiteral("<br>"));
        html += QStringLiteral("<p>%1</p>").arg(zeilen);
    }
    // The table is built from the adapter, not from the grid passed in, so the chosen font size
    // and colours take effect here.
    html += ErzeugeHtmlTabelle(
        ansicht, {.Zellabstand = 1, .Gitterlinien = Einstellungen.Gitterlinien, .OhneUmbruch = Auftrag.OhneUmbruch});
    html += QStringLiteral("</body></html>");
    return html;
}

void GitterDrucken(const tExportTabelle& Ansicht, const tGitterDruckAuftrag& Auftrag, QWidget* Eltern)
{
    tGitterDruckEinstellungen einstellungen = LetzteEinstellungen();
    // The heading belongs to the job, so it replaces the one remembered from the last print before
    // the dialog shows it.
    einstellungen.Titel = Auftrag.Titel;
    if (!FrageEinstellungen(einstellungen, Eltern))
        return;
    // Stored before the preview opens: the settings are kept even when the preview is closed
    // without printing.
    LetzteEinstellungen() = einstellungen;
    Vorschau(GitterDruckHtml(Ansicht, einstellungen, Auftrag), einstellungen, Auftrag.Dokumentname, Eltern);
}
