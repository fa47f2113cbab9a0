#pragma once

#include "export/ExportFormat.h"
#include "export/ExportFormatWahl.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// The window "Export-Format wählen": binds the chooser's logic to a radio
// group of the formats, the file-name edit and the three buttons.
class TfExportFormat : public QDialog
{
    Q_OBJECT

public:
    explicit TfExportFormat(const tExportFormat& Start, QWidget* Eltern = nullptr);

    const tExportFormat& Ergebnis() const { return m_wahl.Ergebnis(); }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void formatGewaehlt(int Index);
    void dateiWaehlen();
    void exportieren();
    void zeigeZustand();

    tExportFormatWahl m_wahl;
    QButtonGroup* m_formate;
    QLabel* m_dateinameLabel;
    QLineEdit* m_dateiname;
    QPushButton* m_datei;
};

// The chooser the desktop installs for ExportiereGrid: shows the window
// modally over the active window.
class tFensterExportFormatWaehler : public tExportFormatWaehler
{
public:
    void Waehle(tExportFormat& Format) override;
};
