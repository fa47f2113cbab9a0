#pragma once

#include "app/ui/FormularFenster.h"
#include "overviews/PrognosenUebersicht.h"

#include <QDialog>

class QSplitter;
class QTableWidget;
class tUebersichtsDiagramm;
struct tQZ4Dat;

// "Übersicht Prognosen": the counts of the class's forecasts as a table and a
// bar chart, and the students of the chosen count.
class TFPDUebersicht : public QDialog, public tZoomBedienelemente
{
    Q_OBJECT
public:
    // F1 opens this help page.
    static inline const QString kHilfeThema = QStringLiteral("Prognoseuebersicht");
    TFPDUebersicht(tQZ4Dat& Dat, const tProgKlassenStat& Statistik, const QStringList& Liste,
                   QWidget* Eltern = nullptr);

    const tPrognosenUebersicht& Uebersicht() const { return m_uebersicht; }
    // The count-table row (1 = total) whose students are listed.
    int AktuelleZeile() const;
    void WaehleZeile(int Zeile);

    // The window has no ribbon; the zoom is its tables' step.
    int ZoomFaktor() const override { return m_zoom; }
    void SetzeZoomFaktor(int Zoom) override;

    void Action_Export();
    void Action_Drucken();

    void done(int Ergebnis) override;

protected:
    bool event(QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    void BaueFenster();
    void SchuelerZeigen();
    QString Klasse() const;
    QString Grundtitel() const;

    tQZ4Dat& m_dat;
    tPrognosenUebersicht m_uebersicht;
    tZaehlTabelle m_zaehlExport;
    QTableWidget* m_zaehltabelle = nullptr;
    QTableWidget* m_schuelertabelle = nullptr;
    tUebersichtsDiagramm* m_diagramm = nullptr;
    QSplitter* m_links = nullptr;  // count table over the chart
    QSplitter* m_teiler = nullptr; // left part beside the students
    int m_zoom = 0;
    bool m_aufgeteilt = false;
};
