#pragma once

#include <QDialog>

class QListWidget;
class QTreeWidget;
class QLabel;

// "Designer": the template opens in LibreOffice Writer, and beside it this
// panel lists every pipeline and field (a double click copies the
// placeholder) and checks the template ("Prüfen") with the errors'
// paragraphs.
class TfReportDesigner : public QDialog
{
public:
    TfReportDesigner(const QString& Reportdatei, QWidget* Eltern = nullptr);

    // Writer with its windows; the package without them only converts.
    static bool WriterMitOberflaeche();
    bool OeffneInWriter();
    void Pruefen();
    QString Platzhalter() const; // of the current tree item

private:
    QString FDatei;
    QTreeWidget* FFelder;
    QListWidget* FFehler;
    QLabel* FHinweis;
};
