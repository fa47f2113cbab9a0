/*
 * Appends time-stamped lines to a log file. The short SchreibeLog takes the path from the start
 * parameters and hands it to the other one, which checks it and then opens, writes and closes the
 * file.
 */
#include "app/start/LogDatei.h"

#include "app/start/ModulStartParameter.h"
#include "engine/DatumZeit.h"
#include "engine/Uhr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace {

// A colon passes, since drive paths contain one.
bool hatUngueltigeZeichen(const QString& Pfad)
{
    for (const QChar c : Pfad) {
        if (c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('|'))
            return true;
    }
    return false;
}

} // namespace

QString LogZeile(const QDateTime& Zeitpunkt, const QString& Text)
{
    return DatumZeitText(Zeitpunkt) + QLatin1String(": ") + Text;
}

bool IstLogDateiBrauchbar(const QString& LogFN)
{
    if (LogFN.isEmpty() || hatUngueltigeZeichen(LogFN))
        return false;
    const QFileInfo info(LogFN);
    // A path ending in a separator has no file name and is rejected. The file itself need not
    // exist, because opening it for appending creates it.
    return !info.fileName().isEmpty() && info.absoluteDir().exists() && !info.isDir();
}

void SchreibeLog(const QString& LogFN, const QString& Text)
{
    if (!IstLogDateiBrauchbar(LogFN))
        return;
    QFile datei(LogFN);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // 8-bit text in the system's code page, CR LF line ends.
    QStringEncoder kodierer(QStringConverter::System);
    // Without QIODevice::Text the line end is written exactly as given here.
    const QByteArray zeile = kodierer.encode(LogZeile(tUhr::Jetzt(), Text) + QLatin1String("\r\n"));
    datei.write(zeile);
    datei.flush();
    datei.close();
}

void SchreibeLog(const QString& Text)
{
    SchreibeLog(ModulStartParameter().LogFN, Text);
}
