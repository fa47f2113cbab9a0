#include "ancillary/IconDat.h"

#include "ancillary/DMIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

tIconDat& IconDat()
{
    static tIconDat dat;
    return dat;
}

void IconDBVorbereiten(tIconDat& Dat, const QString& VorlagenPath)
{
    if (!Dat.DBFN.isEmpty() && QFileInfo::exists(Dat.DBFN))
        return;
    if (VorlagenPath.isEmpty())
        return;
    Dat.DBFN = QDir(VorlagenPath).filePath(IconDBDateiname);
    Dat.DBExist = QFileInfo::exists(Dat.DBFN);
}

bool IconDBBereitstellen(const QString& VorlagenPath, const QString& Programmdatenordner)
{
    if (VorlagenPath.isEmpty())
        return false;
    const QString ziel = QDir(VorlagenPath).filePath(IconDBDateiname);
    if (QFileInfo::exists(ziel))
        return true;
    const QString quelle = QDir(Programmdatenordner).filePath(IconDBDateiname);
    if (Programmdatenordner.isEmpty() || !QFileInfo::exists(quelle) || !QDir().mkpath(VorlagenPath))
        return false;
    // A copy that stops half-way must not stand there as the file.
    const QString vorlaeufig = ziel + QStringLiteral(".neu");
    QFile::remove(vorlaeufig);
    if (!QFile::copy(quelle, vorlaeufig))
        return false;
    QFile(vorlaeufig)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (!QFile::rename(vorlaeufig, ziel)) {
        QFile::remove(vorlaeufig);
        return QFileInfo::exists(ziel);
    }
    return true;
}

void LadeIconSet(tIconDat& Dat, int N)
{
    if (!Dat.DBExist)
        return;
    TdmIcons dm(Dat);
    bool gelesen = false;
    if (dm.OpenDBIcons()) {
        gelesen = dm.GetslIconsFromDB(N);
        dm.CloseDBIcons();
    }
    // A file that cannot be read is not asked again: every further window
    // would repeat its message.
    if (!gelesen)
        Dat.DBExist = false;
}

QString GetIconData(const tIconDat& Dat, const QString& Bildname)
{
    if (!Dat.slIcons)
        return {};
    const QString gesucht = Bildname.trimmed();
    for (const QString& zeile : *Dat.slIcons) {
        const qsizetype trenner = zeile.indexOf(IconTrenner);
        if (trenner < 0)
            continue;
        if (QStringView(zeile).left(trenner).trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            // All after the first separator: an image's source may hold one itself.
            return zeile.mid(trenner + IconTrenner.size());
    }
    return {};
}
