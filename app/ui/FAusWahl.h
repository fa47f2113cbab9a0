#pragma once

#include "app/messages/ListenAuswahl.h"
#include "app/ui/FensterStil.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
class tAuswahlSortierung;
class tSuchleiste;
struct tFormular;

// The selection window: a list of texts as a table with a title row, the
// running number "#" and a column per value of each entry. Sorting by a
// click on a title, filter drop-downs, a search bar and an export of the
// shown table. Modal; made for one choice and released after it.
class TFAusWahl : public QDialog
{
    Q_OBJECT

public:
    TFAusWahl(const tAuswahlFrage& Frage, QWidget* Parent = nullptr);

    // Shows the window modally and returns how it ended.
    tAuswahlAusgang Ausfuehren();
    // The selection-column cell of the current row.
    QString Ergebnis() const;
    tAuswahlAusgang Ausgang() const { return m_ausgang; }

    QTableView* Gitter() const { return m_gitter; }
    QLineEdit* AuswahlFeld() const { return m_auswahl; }
    tSuchleiste* Suchleiste() const { return m_suchleiste; }
    QToolButton* Knopf(const char* Name) const;
    // The current row's cell of a column, as shown.
    QString AktuelleZelle(int Spalte) const;

    void Bestaetigen();
    void Abbrechen();
    void MarkiereAuswahl(const QString& Auswahl);
    void SuchleisteUmschalten();
    void FilterAn(bool An);
    // Columns to their content with 10 pixels to spare, the window as wide as they are.
    void BreitenAnpassen();

    static constexpr int AuswahlSpalte = 1; // the first data column

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    void FilterWaehlen(int Spalte, const QPoint& Ort);

    QStandardItemModel* m_modell;
    tAuswahlSortierung* m_sortierung;
    QTableView* m_gitter;
    QLineEdit* m_auswahl;
    tSuchleiste* m_suchleiste;
    tAuswahlAusgang m_ausgang = tAuswahlAusgang::Geschlossen;
    bool m_entschieden = false;
};

// The desktop's choice: TFAusWahl with the stored geometry and the window
// styling; the geometry goes back into the record after each choice.
class tFensterAuswahl : public tAuswahlPresenter
{
public:
    // Stil is asked at every choice: the settings may have changed since.
    tFensterAuswahl(tFormular& Geometrie, std::function<tFensterStilEinstellungen()> Stil = {},
                    QWidget* Eigentuemer = nullptr)
        : m_geometrie(Geometrie), m_stil(std::move(Stil)), m_eigentuemer(Eigentuemer)
    {
    }
    tAuswahlAusgang Waehle(const tAuswahlFrage& Frage, QString& Ergebnis) override;

private:
    tFormular& m_geometrie;
    std::function<tFensterStilEinstellungen()> m_stil;
    QWidget* m_eigentuemer;
};
