#pragma once

#include "export/ExportFormat.h"

#include <QString>

// What the format chooser window does, without the window: it starts with
// the remembered format and file, keeps the file's extension in step with
// the format, asks the file chooser for a file, and decides when "Export"
// may close the window.
class tExportFormatWahl
{
public:
    explicit tExportFormatWahl(const tExportFormat& Start);

    QChar Format() const { return m_format; }
    const QString& Dateiname() const { return m_dateiname; }
    // The clipboard formats need no file.
    bool DateinameSichtbar() const { return IstDateiFormat(m_format); }

    // A file format gives a usable file name its extension.
    void WaehleFormat(QChar Format);
    void SetzeDateiname(const QString& Dateiname) { m_dateiname = Dateiname; }

    // "Datei": the save dialog for the current format; true when a file was
    // picked (it then becomes the file name).
    bool DateiWaehlen();

    // "Export": true when the window may close with this choice - always for
    // the clipboard, for a file when its folder exists and its name is
    // valid, or else when the user picks a file in the save dialog. A name
    // without a folder stands in the folder of the last export.
    bool Exportieren();

    // "Schließen": nothing is exported.
    void Schliessen() { m_ergebnis = {ExportFormat::Abgebrochen, {}}; }

    // Format "~" unless Exportieren() succeeded.
    const tExportFormat& Ergebnis() const { return m_ergebnis; }

    // The name "~" stands for this file in the temporary folder.
    static QString TestDatei();

private:
    QString aufgeloesterName() const;

    QChar m_format;
    QString m_dateiname;
    QString m_ordner; // where a name without folder goes
    tExportFormat m_ergebnis{ExportFormat::Abgebrochen, {}};
};
