#pragma once

#include <QObject>

class QHeaderView;
class QPaintEvent;
class QTableView;
class QWidget;

// Keeps the first columns of a grid in place while it scrolls sideways (ID,
// name and first name stay in sight beside forty subject columns): a second
// view over the same model and selection lies on the grid's left edge and
// scrolls with it up and down.
class tFixierteSpalten : public QObject
{
    Q_OBJECT

public:
    // Kopf: the header of the fixed columns, when it is to be another than
    // a plain one (the overlay takes it over).
    explicit tFixierteSpalten(QTableView& Gitter, QHeaderView* Kopf = nullptr);

    // Columns 0 .. Anzahl-1 stay; 0 switches the overlay off.
    void SetzeAnzahl(int Anzahl);
    int Anzahl() const { return m_anzahl; }
    QTableView* Ansicht() const { return m_fest; }

    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void Abgleichen();
    void Lage();
    bool MaleFrei(const QPaintEvent& Ereignis);

    QTableView& m_gitter;
    QWidget* m_flaeche; // the grid's viewport
    QTableView* m_fest;
    int m_anzahl = 0;
    bool m_maltFrei = false;
};
