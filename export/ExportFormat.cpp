/*
 * Looks up export formats in one constant list and fits file names to them. The lookup accepts
 * either case and yields null for characters outside the list, which the path functions take as
 * "leave the path alone" and IstDateiFormat as "no file". The last export and the chooser in force
 * live in function-local statics, so the whole program shares them.
 */
#include "export/ExportFormat.h"

#include <QFileInfo>

namespace {

// Without a desktop nobody can choose.
class tKeinExportFormatWaehler : public tExportFormatWaehler
{
public:
    void Waehle(tExportFormat& Format) override { Format.Format = ExportFormat::Abgebrochen; }
};

} // namespace

tExportFormat& LetztesExportFormat()
{
    static tExportFormat letztes;
    return letztes;
}

const QList<tExportFormatInfo>& ExportFormate()
{
    // Excel and Word are written in their open formats, hence the "x".
    static const QList<tExportFormatInfo> formate = {
        {ExportFormat::Html, QStringLiteral("Html"), QStringLiteral("htm"),
         QStringLiteral("Dateien im Html-Format (*.htm)")},
        {ExportFormat::Word, QStringLiteral("MS-Word"), QStringLiteral("docx"),
         QStringLiteral("Dateien im MS-Word-Format (*.docx)")},
        {ExportFormat::Excel, QStringLiteral("MS-Excel"), QStringLiteral("xlsx"),
         QStringLiteral("Dateien im MS-Excel-Format (*.xlsx)")},
        {ExportFormat::Csv, QStringLiteral("CSV"), QStringLiteral("csv"),
         QStringLiteral("Dateien im CSV-Format (*.csv)")},
        {ExportFormat::Rtf, QStringLiteral("RTF"), QStringLiteral("rtf"),
         QStringLiteral("Dateien im RTF-Format (*.rtf)")},
        {ExportFormat::Pdf, QStringLiteral("PDF"), QStringLiteral("pdf"),
         QStringLiteral("Dateien im PDF-Format (*.pdf)")},
        {ExportFormat::Zwischenablage, QStringLiteral("Zwischenablage"), {}, {}},
        {ExportFormat::ZwischenablageHtml, QStringLiteral("Zwischenablage (Html-Format)"), {}, {}},
    };
    return formate;
}

const tExportFormatInfo* ExportFormatInfo(QChar Format)
{
    // Makes "h" find Html. The characters " " and "~" are not listed and end in nullptr; a pointer
    // that is returned refers into the static list and stays valid.
    const QChar gross = Format.toUpper();
    for (const tExportFormatInfo& info : ExportFormate()) {
        if (info.Zeichen == gross)
            return &info;
    }
    return nullptr;
}

bool IstDateiFormat(QChar Format)
{
    const tExportFormatInfo* info = ExportFormatInfo(Format);
    return info && !info->Endung.isEmpty();
}

QString MitStandardEndung(const QString& Pfad, QChar Format)
{
    const tExportFormatInfo* info = ExportFormatInfo(Format);
    // Any existing suffix counts, even a foreign one: for Pdf, "liste.txt" stays as it is and
    // "liste" becomes "liste.pdf".
    if (!info || info->Endung.isEmpty() || !QFileInfo(Pfad).suffix().isEmpty())
        return Pfad;
    return Pfad + QLatin1Char('.') + info->Endung;
}

QString MitFormatEndung(const QString& Pfad, QChar Format)
{
    const tExportFormatInfo* info = ExportFormatInfo(Format);
    if (!info || info->Endung.isEmpty())
        return Pfad;
    const QString endung = QFileInfo(Pfad).suffix();
    // Only the last suffix and its dot are cut: for Pdf, "liste.alt.txt" becomes "liste.alt.pdf".
    const QString ohne = endung.isEmpty() ? Pfad : Pfad.left(Pfad.size() - endung.size() - 1);
    return ohne + QLatin1Char('.') + info->Endung;
}

tAustauschbar<tExportFormatWaehler>& ExportFormatWaehler()
{
    // Defined before the holder so that it is destroyed after it.
    static tKeinExportFormatWaehler keiner;
    static tAustauschbar<tExportFormatWaehler> anbindung(keiner);
    return anbindung;
}

void WaehleExportFormat(tExportFormat& Format)
{
    ExportFormatWaehler()->Waehle(Format);
}
