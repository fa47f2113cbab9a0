#pragma once

#include "engine/Austauschbar.h"

#include <QChar>
#include <QList>
#include <QString>

// Format characters of the grid export.
namespace ExportFormat {
constexpr QChar Html = u'H';
constexpr QChar Word = u'W';
constexpr QChar Excel = u'E';
constexpr QChar Csv = u'C';
constexpr QChar Rtf = u'R';
constexpr QChar Pdf = u'P';
constexpr QChar Zwischenablage = u'Z';
constexpr QChar ZwischenablageHtml = u'X';
constexpr QChar Beibehalten = u' '; // keep the last format
constexpr QChar Abgebrochen = u'~';
} // namespace ExportFormat

// A format and its file; one instance remembers the last export of the run.
struct tExportFormat
{
    QChar Format = ExportFormat::Html;
    QString FileName;
};
tExportFormat& LetztesExportFormat();

// One entry of the format chooser, in the chooser's order.
struct tExportFormatInfo
{
    QChar Zeichen;
    QString Bezeichnung; // caption in the chooser
    QString Endung;      // default extension, without dot; empty for the clipboard
    QString Filter;      // filter of the save dialog
};
const QList<tExportFormatInfo>& ExportFormate();
const tExportFormatInfo* ExportFormatInfo(QChar Format);
bool IstDateiFormat(QChar Format);

// The path with the format's extension added when it has none.
QString MitStandardEndung(const QString& Pfad, QChar Format);
// The path with its extension replaced by (or extended with) the format's.
QString MitFormatEndung(const QString& Pfad, QChar Format);

// The format chooser as the desktop shows it (a window) or a test scripts it.
class tExportFormatWaehler
{
public:
    virtual ~tExportFormatWaehler() = default;
    // Lets the user change format and file; Format "~" when cancelled.
    virtual void Waehle(tExportFormat& Format) = 0;
};

// The chooser in force; without a desktop every choice is cancelled.
tAustauschbar<tExportFormatWaehler>& ExportFormatWaehler();
void WaehleExportFormat(tExportFormat& Format);
