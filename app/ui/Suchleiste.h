#pragma once

#include <QModelIndexList>
#include <QWidget>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

// The cells of a table whose shown text contains Text (with AbAnfang: begins
// with it), row by row, left to right; hidden rows and columns of the view
// are left out.
QModelIndexList FindeZellen(const QTableView& Ansicht, const QString& Text, Qt::CaseSensitivity Gross,
                            bool AbAnfang = false);

// The search bar below a data grid: a search text, next and previous match,
// "markieren" selects every match, the match count "(3 von 7)".
class tSuchleiste : public QWidget
{
    Q_OBJECT

public:
    explicit tSuchleiste(QTableView& Ansicht, QWidget* Parent = nullptr);

    void Naechster();
    void Vorheriger();
    void AlleMarkieren();
    QString Ergebnis() const;
    QLineEdit* Suchfeld() const { return m_text; }
    // Matches only at the start of a cell's text.
    void SetzeAbAnfang(bool AbAnfang) { m_abAnfang = AbAnfang; }

signals:
    void Geschlossen();

private:
    QModelIndexList Treffer() const;
    QString Ergebnis(const QModelIndexList& Gefunden) const;
    void Gehe(int Schritt);

    QTableView& m_ansicht;
    QLineEdit* m_text;
    QCheckBox* m_grossKlein;
    QLabel* m_ergebnis;
    bool m_abAnfang = false;
};
