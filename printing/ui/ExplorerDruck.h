#pragma once

#include "printing/ReportExplorer.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableView;
struct tQZ4Dat;

// The student list of the Report-Explorer over its logic's rows: the check
// box (also in the header), number, class, names, forecast and the hidden key.
class tExplorerSchuelerModell : public QAbstractTableModel
{
public:
    explicit tExplorerSchuelerModell(tReportExplorer& Explorer, QObject* Eltern = nullptr);
    int rowCount(const QModelIndex& = QModelIndex()) const override;
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 7; }
    QVariant data(const QModelIndex& Index, int Rolle) const override;
    bool setData(const QModelIndex& Index, const QVariant& Wert, int Rolle) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const override;
    void KopfKlick(int Spalte);

private:
    tReportExplorer& FExplorer;
};

// "Report-Explorer": letters and lists from report templates for the
// students handed over by the main window's form printing.
class TfQZ4ExplorerDruck : public QDialog
{
public:
    // F1 opens this help page.
    static inline const QString kHilfeThema = QStringLiteral("Berichtsdruck");
    TfQZ4ExplorerDruck(tQZ4Dat& Dat, const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt,
                       tReportHostDienste& Host, bool IstVarnikAdmin, QWidget* Eltern = nullptr);

    tReportExplorer& Logik() { return FExplorer; }
    // The preview is shown modally; tests replace how.
    std::function<void(const QByteArray& Pdf)> ZeigeVorschau;

    void Drucken();
    void Doku();
    void Designer();
    void Neu();
    void WaehleVorlage();
    void Zoom(int Schritt);

protected:
    void done(int Ergebnis) override;

private:
    void uebernimm();
    void zeigeZoom(int Stufe);

    tQZ4Dat& FDat;
    tReportExplorer FExplorer;
    tExplorerSchuelerModell FModell;
    QTableView* FListe;
    QCheckBox* FNurMitNoten;
    QLineEdit* FDatei;
    QSlider* FZoom;
    QPushButton* FDoku;
    QPushButton* FDesigner;
    int FGrundschrift = 10;
};
