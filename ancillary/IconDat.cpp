#include "ancillary/IconDat.h"

#include "ancillary/DMIcons.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

namespace {

QByteArray Pruefsumme(const QString& Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash summe(QCryptographicHash::Sha256);
    summe.addData(&f);
    return summe.result().toHex();
}

// Beside the copy: the checksum it had when the program put it there. A file
// that still has it is the program's and follows the program's updates; one
// the school replaced or changed is the school's and stays.
QString Merkdatei(const QString& Ziel)
{
    return Ziel + QStringLiteral(".qz4");
}

bool Kopiere(const QString& Quelle, const QString& Ziel)
{
    // A copy that stops half-way must not stand there as the file.
    const QString vorlaeufig = Ziel + QStringLiteral(".neu");
    QFile::remove(vorlaeufig);
    if (!QFile::copy(Quelle, vorlaeufig))
        return false;
    QFile(vorlaeufig)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    QFile::remove(Ziel);
    if (!QFile::rename(vorlaeufig, Ziel)) {
        QFile::remove(vorlaeufig);
        return false;
    }
    QSaveFile merk(Merkdatei(Ziel));
    if (merk.open(QIODevice::WriteOnly)) {
        merk.write(Pruefsumme(Ziel));
        merk.commit();
    }
    return true;
}

} // namespace

bool IconDBBereitstellen(const QString& VorlagenPath, const QString& Programmdatenordner)
{
    if (VorlagenPath.isEmpty())
        return false;
    const QString ziel = QDir(VorlagenPath).filePath(IconDBDateiname);
    const QString quelle = QDir(Programmdatenordner).filePath(IconDBDateiname);
    const bool mitQuelle = !Programmdatenordner.isEmpty() && QFileInfo::exists(quelle);
    if (QFileInfo::exists(ziel)) {
        if (!mitQuelle)
            return true;
        QFile merk(Merkdatei(ziel));
        const QByteArray gemerkt = merk.open(QIODevice::ReadOnly) ? merk.readAll().trimmed() : QByteArray();
        const QByteArray jetzt = Pruefsumme(ziel);
        if (!gemerkt.isEmpty() && gemerkt == jetzt && Pruefsumme(quelle) != jetzt)
            Kopiere(quelle, ziel); // a failed update keeps the copy before
        return QFileInfo::exists(ziel);
    }
    if (!mitQuelle || !QDir().mkpath(VorlagenPath))
        return false;
    return Kopiere(quelle, ziel);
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
