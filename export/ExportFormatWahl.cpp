#include "export/ExportFormatWahl.h"

#include "app/files/Dateiname.h"
#include "app/messages/DateiAuswahl.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTestName = QStringLiteral("~");

} // namespace

tExportFormatWahl::tExportFormatWahl(const tExportFormat& Start)
    : m_format(ExportFormatInfo(Start.Format) ? Start.Format.toUpper() : ExportFormat::Html),
      m_dateiname(Start.FileName),
      m_ordner(QDir::isAbsolutePath(Start.FileName) ? QFileInfo(Start.FileName).absolutePath() : QDir::currentPath())
{
}

QString tExportFormatWahl::TestDatei()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("test"));
}

// A name typed without a folder goes where the last export went (or, before
// the first, the working folder the save dialog would start in): the name the
// user typed is the file, without a detour through the save dialog.
QString tExportFormatWahl::aufgeloesterName() const
{
    if (m_dateiname == kTestName)
        return TestDatei();
    const QString name = m_dateiname.trimmed();
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return QDir(m_ordner).absoluteFilePath(name);
}

void tExportFormatWahl::WaehleFormat(QChar Format)
{
    if (!ExportFormatInfo(Format))
        return;
    m_format = Format.toUpper();
    // The placeholder and unusable names stay untouched; "~" would otherwise turn into "~.pdf" and
    // lose its meaning.
    const bool brauchbar = m_dateiname != kTestName && IstGueltigerDateiname(QFileInfo(m_dateiname).fileName());
    if (IstDateiFormat(m_format) && brauchbar)
        m_dateiname = MitFormatEndung(m_dateiname, m_format);
}

bool tExportFormatWahl::DateiWaehlen()
{
    const tExportFormatInfo* info = ExportFormatInfo(m_format);
    if (!info || info->Endung.isEmpty())
        return false;
    tDateiDialog dialog;
    dialog.Pfad = aufgeloesterName();
    dialog.Filter = {info->Filter};
    dialog.StandardEndung = info->Endung;
    dialog.ErsetzenFragtAufrufer = true; // the export asks before it replaces a file
    const QString gewaehlt = DateiAuswahl()->Speichern(dialog);
    if (gewaehlt.isEmpty())
        return false;
    m_dateiname = gewaehlt;
    return true;
}

bool tExportFormatWahl::Exportieren()
{
    if (!IstDateiFormat(m_format)) {
        m_ergebnis = {m_format, m_dateiname};
        return true;
    }
    const QString name = aufgeloesterName();
    const QFileInfo info(name);
    const bool brauchbar = QDir::isAbsolutePath(name) && info.dir().exists() && IstGueltigerDateiname(info.fileName());
    if (brauchbar) {
        // Stores the resolved path, while m_dateiname may still be "~".
        m_ergebnis = {m_format, name};
        return true;
    }
    // Without a picked file, m_ergebnis keeps its earlier value and the window has to stay open.
    if (!DateiWaehlen())
        return false;
    m_ergebnis = {m_format, m_dateiname};
    return true;
}
