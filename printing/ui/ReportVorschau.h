#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>

class QPdfDocument;
class QPdfView;
struct tFormular;

// The preview of a report: the PDF in the window, from where "Drucken"
// prints it through the print dialog and "Als PDF speichern" saves it. Its
// place and size are those of the Report-Explorer's geometry and go back
// into it when it closes.
class TfReportVorschau : public QDialog
{
public:
    TfReportVorschau(const QByteArray& Pdf, const QString& Name, tFormular& Geometrie, QWidget* Eltern = nullptr);
    ~TfReportVorschau() override;

    int Seiten() const;
    void Drucken();
    void AlsPdfSpeichern();

protected:
    void done(int Ergebnis) override;

private:
    QByteArray FPdf;
    QBuffer FPuffer;
    QString FName;
    tFormular& FGeometrie;
    QPdfDocument* FDokument;
    QPdfView* FAnsicht;
};
