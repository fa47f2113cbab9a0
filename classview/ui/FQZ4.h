#pragma once

#include "classview/AutoFilter.h"
#include "classview/DateiBefehle.h"
#include "classview/FensterDienste.h"
#include "classview/KlassenLauf.h"
#include "classview/KlassenTabelle.h"
#include "classview/Spaltenbreiten.h"
#include "classview/StartAblauf.h"
#include "classview/StartWahl.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class TDMQZ4;
class tAnmeldung;
class tHostBefehle;
class tHostRechte;
class QLabel;
class QMenu;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTableView;
class TFSuchenErsetzen;
class TfNSA;
class tErgebnisBereich;
class tKlassenTabellenModell;
class tSuchleiste;
class tFixierteSpalten;
struct tQZ4Dat;

// The main window of the desktop program: the class grid with its result
// panes, the commands in tabbed tool bars, the status bar. The commands'
// logic lives in the class table and the file commands; the window binds it
// to controls and keys.
class TFQZ4 : public QMainWindow, public tStartFenster
{
    Q_OBJECT

public:
    explicit TFQZ4(tQZ4Dat& Dat, QWidget* Parent = nullptr);
    ~TFQZ4() override;

    tKlassenTabelle& Tabelle() { return m_tabelle; }
    tDateiBefehle& Datei() { return m_datei; }
    QAction* Aktion(const QString& Name) const { return m_aktionen.value(Name); }
    QMenu* Kontextmenue() const { return m_kontextmenue; }
    // The marking menu of the mark column's header.
    QMenu* Markierungsmenue() const { return m_markierenMenue; }
    TfNSA* NSAFenster() const;
    TFSuchenErsetzen* SuchenErsetzenDialog() const { return m_suchenErsetzen; }
    void SetzeFensterDienste(tFensterDienste* Dienste);
    // Moves the grid's current row by Schritt; false at either end.
    bool ZeileWechseln(int Schritt);
    // Where the window's geometry and the user's view settings are written
    // when it closes; without one nothing is written.
    void SetzeEinstellungsSpeicher(tEinstellungsSpeicher* Speicher) { m_speicher = Speicher; }
    // The host database, its login and the user's rights for the host
    // commands; until they are given those commands say they are missing.
    // Konfigurieren: the host-access window; true when the access was saved.
    void SetzeHostZugang(TDMQZ4& DM, tAnmeldung& Anmeldung, const tHostRechte& Rechte,
                         std::function<bool()> Konfigurieren = {});
    tHostBefehle* HostBefehle() const { return m_host.get(); }

    // What the start-up asks of the window.
    void HostBefehleVerbergen() override;
    void BenutzereinstellungenAnwenden() override;
    void EinzelanalyseOhneHauptfenster() override;
    void HostKlasseLaden(const QString& Klasse) override;
    void NotendateiOeffnen(const QString& Pfad) override;
    void StartAuswahl() override;
    void Zeigen() override;
    void Schliessen() override;

    // The save question of every command that replaces or closes the table.
    bool AenderungenSpeichernAbfrage();
    void AnsichtAktualisieren();
    // "Referenz Begründung" of the result panes: the reason of the current
    // student's reference value, in a grade file with that column.
    void ReferenzBegruendung();
    void StatusleisteAktualisieren();
    void TitelAktualisieren();

protected:
    void closeEvent(QCloseEvent* Ereignis) override;
    bool event(QEvent* Ereignis) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;
    void dragEnterEvent(QDragEnterEvent* Ereignis) override;
    void dropEvent(QDropEvent* Ereignis) override;

private:
    void BearbeitenUmschalten(bool An);
    bool TippenOhneBearbeiten(const QKeyEvent& Taste);
    void EingabeWeiter();
    void BaueAktionen();
    void BaueLeiste();
    void BaueMenues();
    void BaueStatusleiste();
    void BaueStatuspanels();
    void ZoomAnwenden(int Stufe);
    void BaueKontextmenue();
    void Verbinde(const QString& Name, void (TFQZ4::*Befehl)());
    void ErgebnisseZeigen();
    void GitterbreitenAnpassen();
    void ZeilenSichtbarkeitAbgleichen();
    void FilterAuswaehlen(int Spalte, const QPoint& Ort);
    void FormularAnwenden();
    void FormularMerken();
    void StatuspanelsPlatzGeben();

    void Action_FileClose();
    // The host commands (in FQZ4Host.cpp).
    void HostBefehl(const QString& Name);
    void Action_AnalyseVarnikKlasse();
    void Action_BenutzerAnmelden();
    void Action_VarnikZugriff();
    void HostKlasseGezeigt();
    void InfoZeileAktualisieren();
    void Action_Formulardruck();
    // A host class with the host reachable: forms can be printed for it.
    bool FormulardruckMoeglich() const { return !m_hostVerborgen && m_tabelle.FormulardruckMoeglich(); }
    void Action_PrognoseBerechnen();
    void Action_Prognose2Referenz();
    void Action_KLWSIKAWechsel();
    void Action_QZ4Close() { close(); }
    void Action_StandardExport();
    void Action_PrognosenUebersicht();
    void Action_Analyse_Einzel();
    void Action_Analyse_MarkierterDatensatz();
    void Action_Analyse_LeeresNotenbild();
    void Action_ParameterIO();
    void Action_NotenSammelAenderungen();
    void Action_FindAndReplace();
    void Action_ZeilenLoeschen();
    void MarkierungsmenuesEinrichten();
    void Action_Bedienungsanleitung();
    void ZeigeHilfethema(const QString& Thema);
    void Kopieren();

    tQZ4Dat& m_dat;
    tKlassenTabelle m_tabelle;
    tDateiBefehle m_datei;
    tKlassenLauf m_lauf;
    tAutoFilter m_filter;
    tFehlendeFensterDienste m_fehlendeFenster;
    tFensterDienste* m_fenster = &m_fehlendeFenster;
    bool m_hostVerborgen = false;
    bool m_ohneSpeicherfrage = false; // a stop whose save question was answered closes the window
    bool m_bearbeiten = false;
    tEinstellungsSpeicher* m_speicher = nullptr;
    TDMQZ4* m_dm = nullptr;
    tAnmeldung* m_anmeldung = nullptr;
    std::unique_ptr<tHostBefehle> m_host;
    std::function<bool()> m_zugriffKonfigurieren;
    QLabel* m_infoZeile = nullptr;
    tSpaltenbreiten m_spaltenbreiten; // those the user set by hand
    bool m_spalteVonHand = false;     // a mouse on the grid's header is resizing
    QObject* m_kopfFlaeche = nullptr; // the viewport of the grid's header, watched for the mouse
    QList<QObject*> m_tippFlaechen;   // the grid and its fixed columns, watched for typed keys
    bool m_ersteGroesse = false;      // still the settings' first size, untouched by the user
    bool m_setztBreite = false;       // the window widens itself for its status bar

    QHash<QString, QAction*> m_aktionen;
    QList<std::pair<QAction*, bool& (*)(tProgParameter&)>> m_schalter; // menu entry, the setting it switches
    QMenu* m_ansichtsMenue = nullptr;
    QMenu* m_steuerungsMenue = nullptr;
    QMenu* m_speichernMenue = nullptr;
    QAction* m_drucken = nullptr; // the tool bar's print button
    QMenu* m_druckMenue = nullptr;
    QMenu* m_markierenMenue = nullptr;
    QMenu* m_kontextmenue = nullptr;
    QPointer<TfNSA> m_nsa;
    TFSuchenErsetzen* m_suchenErsetzen = nullptr;
    QTabWidget* m_leiste = nullptr;
    QTableView* m_gitter = nullptr;
    tSuchleiste* m_suchleiste = nullptr;
    tFixierteSpalten* m_fixiert = nullptr;
    tKlassenTabellenModell* m_modell = nullptr;
    tErgebnisBereich* m_ergebnisse = nullptr;
    QSplitter* m_teiler = nullptr;
    QSlider* m_zoom = nullptr;
    QToolButton* m_versionKnopf = nullptr; // caption: the version in force
    QLabel* m_versionLabel = nullptr;
    QList<QLabel*> m_panels;
};
