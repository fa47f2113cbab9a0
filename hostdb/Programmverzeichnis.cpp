/*
 * Locates the host's program folder and its sub-folders, and recognises a host installation by its
 * executables. The sub-folder lookups share one helper that joins, corrects the letter case and
 * checks the result.
 */
#include "hostdb/Programmverzeichnis.h"

#include "app/start/ProgrammPfade.h"
#include "hostdb/Pfadsuche.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString unterordnerWennDa(const QString& Programmverzeichnis, const QString& Name)
{
    // An empty folder name would make QDir look in the current working directory and could find an
    // unrelated "DB" there.
    if (Programmverzeichnis.isEmpty())
        return {};
    // The host names its folders on a file system that ignores case.
    const QString ordner = LoeseGrossKleinAuf(QDir(Programmverzeichnis).filePath(Name));
    // LoeseGrossKleinAuf returns its input when nothing matches, so only this check tells a found
    // folder from a missing one.
    return QFileInfo(ordner).isDir() ? MitTrennzeichen(ordner) : QString();
}

} // namespace

QString GetVarnikProgrammverzeichnis(const tModulStartParameter& SP, const QSettings& Einstellungen)
{
    return VarnikProgrammordner(SP, Einstellungen);
}

QString GetVarnikUDLVerzeichnis(const QString& Programmverzeichnis)
{
    return unterordnerWennDa(Programmverzeichnis, QStringLiteral("UDL"));
}

QString GetVarnikDBVerzeichnis(const QString& Programmverzeichnis)
{
    return unterordnerWennDa(Programmverzeichnis, QStringLiteral("DB"));
}

bool IstVarnikzentralUmgebung(const QString& Ordner)
{
    const QDir ordner(Ordner);
    return QFileInfo::exists(ordner.filePath(QStringLiteral("VARNIKZentral.exe"))) ||
           QFileInfo::exists(ordner.filePath(QStringLiteral("VarnikExtMod.exe")));
}
