#pragma once

#include "export/ExportTabelle.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;
class QTableView;
class tEinzelAnalyse;
struct tQZ4Dat;

// The grade grid of the single analysis: data rows 1.. of the analysis as
// model rows 0.., the headers as the horizontal header.
class tEinzelAnalyseModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    tEinzelAnalyseModell(tEinzelAnalyse& Analyse, const tQZ4Dat& Dat, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Eltern = {}) const override;
    int columnCount(const QModelIndex& Eltern = {}) const override;
    QVariant data(const QModelIndex& Index, int Rolle) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    bool setData(const QModelIndex& Index, const QVariant& Wert, int Rolle) override;

    void Neuaufbau();
    void ZeileGeaendert(int Zeile); // grid row
    QColor Hintergrund(int Zeile, int Spalte) const;
    QColor Schrift(int Zeile, int Spalte) const;
    bool IstFett(int Zeile, int Spalte) const;

signals:
    void EingabeAbgelehnt(const QString& Titel, const QString& Text);

private:
    tEinzelAnalyse& FAnalyse;
    const tQZ4Dat& FDat;
};

// The cell editor; in the grade column it completes a quick entry: two
// digits put the first into the row and the second into the next row's
// grade, with the editor open there.
class tNotenDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    tNotenDelegate(tEinzelAnalyse& Analyse, tEinzelAnalyseModell& Modell, QTableView& Ansicht);
    QWidget* createEditor(QWidget* Eltern, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    void TextGeaendert(QLineEdit* Editor, const QModelIndex& Index, const QString& Text);

    tEinzelAnalyse& FAnalyse;
    tEinzelAnalyseModell& FModell;
    QTableView& FAnsicht;
    mutable QPointer<QLineEdit> FEditor;
};

// The grid as the exports and the print see it.
class tEinzelAnalyseExport : public tExportTabelle
{
public:
    explicit tEinzelAnalyseExport(const tEinzelAnalyseModell& Modell, const tEinzelAnalyse& Analyse)
        : FModell(Modell), FAnalyse(Analyse)
    {
    }
    int Zeilenzahl() const override;
    int Spaltenzahl() const override;
    QString Anzeigetext(int Zeile, int Spalte) const override;
    bool ZeileSichtbar(int Zeile) const override;
    bool SpalteSichtbar(int Spalte) const override;
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override;
    QColor Schriftfarbe(int Zeile, int Spalte) const override;
    bool Fett(int Zeile, int Spalte) const override;
    // The student, class, period and version shown, and the time.
    QString Ueberschrift() const override;

private:
    const tEinzelAnalyseModell& FModell;
    const tEinzelAnalyse& FAnalyse;
};
