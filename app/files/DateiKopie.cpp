#include "app/files/DateiKopie.h"

#include "app/files/AtomaresSpeichern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum class tKopie { Kopiert, Unnoetig, Fehler };

tKopie kopiere(const QString& Quelle, const QString& Ziel, bool NurWennNeuer)
{
    const QFileInfo quelle(Quelle);
    const QFileInfo ziel(Ziel);
    if (quelle.absoluteFilePath().compare(ziel.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return tKopie::Unnoetig;
    if (!quelle.isFile())
        return tKopie::Fehler;
    if (NurWennNeuer && ziel.exists() && quelle.lastModified() <= ziel.lastModified())
        return tKopie::Unnoetig;

    QFile ein(Quelle);
    if (!ein.open(QIODevice::ReadOnly))
        return tKopie::Fehler;
    const tDateiErgebnis kopiert = SchreibeAtomar(Ziel, [&ein](QIODevice& Aus) {
        while (!ein.atEnd()) {
            const QByteArray block = ein.read(1 << 16);
            if (block.isEmpty() || Aus.write(block) != block.size())
                return false;
        }
        return ein.error() == QFileDevice::NoError;
    });
    if (!kopiert)
        return tKopie::Fehler;
    QFile kopie(Ziel);
    if (kopie.open(QIODevice::ReadWrite))
        kopie.setFileTime(quelle.lastModified(), QFileDevice::FileModificationTime);
    return tKopie::Kopiert;
}

} // namespace

bool KopiereDatei(const QString& Quelle, const QString& Ziel, bool NurWennNeuer)
{
    return kopiere(Quelle, Ziel, NurWennNeuer) != tKopie::Fehler;
}

int KopiereDateien(const QString& QuellOrdner, const QString& ZielOrdner, const QString& Maske, bool NurWennNeuer)
{
    const QDir quelle(QuellOrdner);
    const QDir ziel(ZielOrdner);
    int kopiert = 0;
    bool fehler = false;
    for (const QString& name : quelle.entryList({Maske}, QDir::Files | QDir::Hidden, QDir::Name)) {
        switch (kopiere(quelle.filePath(name), ziel.filePath(name), NurWennNeuer)) {
        case tKopie::Kopiert:
            ++kopiert;
            break;
        case tKopie::Fehler:
            fehler = true;
            break;
        case tKopie::Unnoetig:
            break;
        }
    }
    return fehler ? -1 : kopiert;
}
