#pragma once

#include "app/ui/FormularFenster.h"
#include "overviews/Leistungsdatenuebersicht.h"

#include <QDialog>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QSlider;
class QSplitter;
class QStatusBar;
class QTableView;
class tFixierteSpalten;
class tLDGitterModell;
class tUebersichtsDiagramm;
struct tQZ4Dat;

// Reads a student's history; false when it could not be read (the reader
// has said why).
using tHistorienLeser = std::function<bool(int SID, tSchuelerLeistungsdaten& Historie)>;

// The grade overview of one student: his grades over all learning periods
// the host stores, and the distribution of one period's grades
// (cross-section) or of one subject's grades over the periods (longitudinal
// section). It only reads.
class TFLDUebersicht : public QDialog, public tZoomBedienelemente
{
    Q_OBJECT
public:
    // F1 opens this help page.
    static inline const QString kHilfeThema = QStringLiteral("Notenuebersicht");
    TFLDUebersicht(tQZ4Dat& Dat, tHistorienLeser Leser, int SID, const QString& NachVorName, QWidget* Eltern = nullptr);
    ~TFLDUebersicht() override;

    void ZeigeLeistungsdaten(int SID);
    // P: a grid column (cross-section) or grid row (longitudinal section); 0 the current one.
    void AktualisiereNotenverteilung(int P);
    void SetzeQuerschnittModus(bool Querschnitt);
    bool QuerschnittModus() const { return m_querschnittModus; }

    const tLDGitter& Gitter() const { return m_gitter; }
    const tSchuelerLeistungsdaten& Historie() const { return m_historie; }
    const tNotenQuerschnitt& Querschnitt() const { return m_querschnitt; }
    const tNotenLaengsschnitt& Laengsschnitt() const { return m_laengsschnitt; }
    // Makes a grid cell current, as a click does (grid row and column).
    void WaehleZelle(int Zeile, int Spalte);

    int ZoomFaktor() const override;
    void SetzeZoomFaktor(int Zoom) override;

    void Action_Export();
    void Action_Drucken();

    void done(int Ergebnis) override;

protected:
    bool event(QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    void BaueFenster();
    void Start();
    void ZoomAnwenden();
    void ZeigeQuerschnitt();
    void ZeigeLaengsschnitt();

    tQZ4Dat& m_dat;
    tHistorienLeser m_leser;
    int m_sid;
    QString m_name;
    bool m_querschnittModus = true;
    tSchuelerLeistungsdaten m_historie;
    tLDGitter m_gitter;
    tNotenQuerschnitt m_querschnitt;
    tNotenLaengsschnitt m_laengsschnitt;

    tLDGitterModell* m_modell = nullptr;
    QTableView* m_tabelle = nullptr;
    tFixierteSpalten* m_fest = nullptr;
    tUebersichtsDiagramm* m_diagramm = nullptr;
    QSplitter* m_teiler = nullptr;
    QCheckBox* m_einspaltig = nullptr;
    QButtonGroup* m_modus = nullptr;
    QSlider* m_zoom = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_umfang = nullptr;
    QAction* m_menueQuer = nullptr;
    QAction* m_menueLaengs = nullptr;
    bool m_aufgeteilt = false;
};
