#include "classview/ui/KlassenDruck.h"

#include "app/ui/FensterBilder.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/KlassenExportAnsicht.h"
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

// The export view without the change marker: a printed overview is read on
// paper, where "X" for "changed since loading" means nothing.
class tKlassenDruckAnsicht : public tKlassenExportAnsicht
{
public:
    tKlassenDruckAnsicht(const tKlassenTabelle& Tabelle, const tKlassenDruckEinstellungen& Einstellungen)
        : tKlassenExportAnsicht(Tabelle, false), m_aenderung(Tabelle.CbH(QStringLiteral("Ä"), false)),
          m_einstellungen(Einstellungen)
    {
    }
    bool SpalteSichtbar(int Spalte) const override
    {
        return Spalte != m_aenderung && tKlassenExportAnsicht::SpalteSichtbar(Spalte);
    }
    int Schriftgroesse() const override { return m_einstellungen.Schriftgroesse; }
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override
    {
        return m_einstellungen.Farben ? tKlassenExportAnsicht::Hintergrundfarbe(Zeile, Spalte) : QColor();
    }
    QColor Schriftfarbe(int Zeile, int Spalte) const override
    {
        return m_einstellungen.Farben ? tKlassenExportAnsicht::Schriftfarbe(Zeile, Spalte) : QColor();
    }

private:
    int m_aenderung;
    const tKlassenDruckEinstellungen& m_einstellungen;
};

// Any grid as the settings want it printed.
class tGitterDruckAnsicht : public tExportTabelle
{
public:
    tGitterDruckAnsicht(const tExportTabelle& Ansicht, const tKlassenDruckEinstellungen& Einstellungen)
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
    const tKlassenDruckEinstellungen& m_einstellungen;
};

tKlassenDruckEinstellungen& LetzteEinstellungen()
{
    static tKlassenDruckEinstellungen letzte;
    return letzte;
}

// The settings dialog; false on "Abbrechen".
bool FrageEinstellungen(tKlassenDruckEinstellungen& Einstellungen, QWidget* Eltern)
{
    QDialog dialog(Eltern);
    dialog.setWindowTitle(QStringLiteral("Druckeinstellungen"));
    auto* titel = new QLineEdit(Einstellungen.Titel);
    // The whole heading in sight, as long as the screen allows.
    titel->setMinimumWidth(qBound(420, titel->fontMetrics().horizontalAdvance(Einstellungen.Titel) + 24, 900));
    auto* ausrichtung = new QComboBox;
    ausrichtung->addItems({QStringLiteral("Querformat"), QStringLiteral("Hochformat")});
    ausrichtung->setCurrentIndex(Einstellungen.Querformat ? 0 : 1);
    auto* groesse = new QSpinBox;
    groesse->setRange(5, 14);
    groesse->setSuffix(QStringLiteral(" pt"));
    groesse->setValue(Einstellungen.Schriftgroesse);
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
    form->addRow(QString(), linien);
    form->addRow(QString(), farben);
    form->addRow(knoepfe);
    WendeFensterBilderAn(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Einstellungen.Titel = titel->text();
    Einstellungen.Querformat = ausrichtung->currentIndex() == 0;
    Einstellungen.Schriftgroesse = groesse->value();
    Einstellungen.Gitterlinien = linien->isChecked();
    Einstellungen.Farben = farben->isChecked();
    return true;
}

void Vorschau(const QString& Html, const tKlassenDruckEinstellungen& Einstellungen, const QString& Dokumentname,
              QWidget* Eltern)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(Einstellungen.Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setDocName(Dokumentname);
    QTextDocument dokument;
    dokument.setHtml(Html);
    QPrintPreviewDialog vorschau(&drucker, Eltern);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&dokument](QPrinter* Ziel) { DruckeAufSeitenbreite(dokument, *Ziel); });
    vorschau.resize(1000, 750);
    vorschau.exec();
}

} // namespace

QString KlassenuebersichtHtml(const tKlassenTabelle& Tabelle, const tKlassenDruckEinstellungen& Einstellungen)
{
    const tKlassenDruckAnsicht ansicht(Tabelle, Einstellungen);
    QString html = QStringLiteral("<html><body>");
    if (!Einstellungen.Titel.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(Einstellungen.Titel.toHtmlEscaped());
    html += ErzeugeHtmlTabelle(ansicht,
                               {.Zellabstand = 1, .Gitterlinien = Einstellungen.Gitterlinien, .OhneUmbruch = true});
    html += QStringLiteral("</body></html>");
    return html;
}

void KlassenuebersichtDrucken(const tKlassenTabelle& Tabelle, const QString& Titel, QWidget* Eltern)
{
    if (Tabelle.KlasseIstLeer(true))
        return;
    tKlassenDruckEinstellungen einstellungen = LetzteEinstellungen();
    einstellungen.Titel = Titel;
    if (!FrageEinstellungen(einstellungen, Eltern))
        return;
    LetzteEinstellungen() = einstellungen;

    Vorschau(KlassenuebersichtHtml(Tabelle, einstellungen), einstellungen, QStringLiteral("Klassenübersicht"), Eltern);
}

void GitterDrucken(const tExportTabelle& Ansicht, const QString& Vorspann, const QString& Dokumentname,
                   QWidget* Eltern)
{
    tKlassenDruckEinstellungen einstellungen = LetzteEinstellungen();
    einstellungen.Titel.clear();
    einstellungen.Querformat = false;
    if (!FrageEinstellungen(einstellungen, Eltern))
        return;
    LetzteEinstellungen() = einstellungen;
    const tGitterDruckAnsicht ansicht(Ansicht, einstellungen);
    QString html = QStringLiteral("<html><body>");
    if (!einstellungen.Titel.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(einstellungen.Titel.toHtmlEscaped());
    if (!Vorspann.isEmpty()) {
        QString zeilen = Vorspann.toHtmlEscaped();
        zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\r', QStringLiteral("<br>"));
        html += QStringLiteral("<p>%1</p>").arg(zeilen);
    }
    html += ErzeugeHtmlTabelle(ansicht, {.Zellabstand = 1, .Gitterlinien = einstellungen.Gitterlinien});
    html += QStringLiteral("</body></html>");
    Vorschau(html, einstellungen, Dokumentname, Eltern);
}
