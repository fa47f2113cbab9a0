#pragma once

#include "app/settings/ProgModus.h"
#include "app/ui/FormularFenster.h"
#include "single/EinzelAnalyse.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSlider;
class QSplitter;
class QTableView;
class QToolButton;
class tErgebnisAnzeige;
class tHistorienGitter;
class tEinzelAnalyseModell;
class tKlassenTabelle;
class tPrognoseBerechnung;
struct tQZ4Dat;

// The single analysis window: one student's grades beside the forecast and
// its documentation under the version shown. Its logic is tEinzelAnalyse;
// the window binds it to controls and keys.
class TfEinzelAnalyse : public QDialog, public tZoomBedienelemente
{
    Q_OBJECT

public:
    TfEinzelAnalyse(tQZ4Dat& Dat, tKlassenTabelle& Tabelle, tEinzelAnalyseHostDienste& Host, QWidget* Parent = nullptr);
    ~TfEinzelAnalyse() override;

    tEinzelAnalyse& Analyse() { return FAnalyse; }
    QAction* Aktion(const QString& Name) const { return FAktionen.value(Name); }

    // Shows the student in the calculator; in mode amEinzel modally, returning once closed.
    void EinzelAnalyseOeffnen(tProgModus Modus, const tPrognoseBerechnung& PB, int KAZeile);
    bool CheckPrognoseAenderungen() { return FAnalyse.CheckPrognoseAenderungen(); }
    bool IsPrognoseModified() const { return FAnalyse.IsPrognoseModified(); }
    void GetParameter();
    void MarkierePruefOrdStatus(int PruefOrdID);
    // After a saved settings dialog: fonts, zoom and pictures as the settings now say.
    void EinstellungenAnwenden() { ZoomAnwenden(ZoomFaktor()); }

    // The window has no ribbon; its zoom is the slider's position.
    int ZoomFaktor() const override;
    void SetzeZoomFaktor(int Zoom) override;

    // "Nächster" (+1) and "Vorheriger" (-1): the main window moves its row.
    std::function<void(int Schritt)> Blaettern;
    // After the window has closed.
    std::function<void()> Geschlossen;

protected:
    void closeEvent(QCloseEvent* Ereignis) override;
    void reject() override;
    bool event(QEvent* Ereignis) override;

private:
    void BaueAktionen();
    void BaueFenster();
    void BaueMenues();
    QAction* NeueAktion(const QString& Name, const QString& Text, const QString& Hinweis, const QString& Taste);
    void Anzeigen();
    void ModusAnwenden();
    void SchuelerPanelZeigen();
    void HistorieZeigen();
    // Once the window stands: the saved split of grade area, comment and history.
    void AufteilungAnwenden();
    void HistorieHoeheSetzen(int Hoehe);
    void ZoomAnwenden(int Stufe);
    void ErgebnisFarbe();
    void Schalten(bool tEASchalter::*Schalter, bool An);
    void KommentarZeigen();
    void Hilfe(const QString& Thema);
    void Drucken();
    void Ausfuehren(const std::function<void()>& Befehl);

    tQZ4Dat& FDat;
    tEinzelAnalyse FAnalyse;
    QHash<QString, QAction*> FAktionen;
    QMenu* FAnsichtMenue = nullptr;
    QMenu* FSteuerungMenue = nullptr;
    QMenu* FKontextMenue = nullptr;
    tEinzelAnalyseModell* FModell = nullptr;
    QTableView* FGitter = nullptr;
    tHistorienGitter* FHistorie = nullptr;
    QSplitter* FTeiler = nullptr;
    QSplitter* FNotenTeiler = nullptr;
    QSplitter* FErgebnisTeiler = nullptr;
    QLabel* FFoto = nullptr;
    QWidget* FSchuelerPanel = nullptr;
    QLabel* FName = nullptr;
    QLabel* FVorname = nullptr;
    QLabel* FPrognose = nullptr;
    QLabel* FVersionLabel = nullptr;
    QToolButton* FVersionKnopf = nullptr;
    tErgebnisAnzeige* FErgebnis = nullptr;
    QGroupBox* FKommentarGruppe = nullptr;
    QPlainTextEdit* FKommentar = nullptr;
    QSlider* FZoom = nullptr;
    QList<QLabel*> FStatus;
    QHash<QString, QToolButton*> FKnoepfe;
    QList<std::pair<QAction*, bool tEASchalter::*>> FSchalterAktionen;
    bool FAnzeigeLaeuft = false;
};
