/*
 * Copies one file, or the files of a folder that match a mask, by streaming the source in blocks
 * into the atomic writer and then stamping the target with the source's modification time. Both
 * entry points go through one helper, whose flag tells a real copy from a skipped one so that the
 * folder version can count.
 */
#include "app/files/DateiKopie.h"

#include "app/files/AtomaresSpeichern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Kopiert tells a copy made from one found unnecessary.
tDateiErgebnis kopiere(const QString& Quelle, const QString& Ziel, bool NurWennNeuer, bool& Kopiert)
{
    Kopiert = false;
    const QFileInfo quelle(Quelle);
    const QFileInfo ziel(Ziel);
    if (quelle.absoluteFilePath().compare(ziel.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return tDateiErgebnis::Erfolg();
    // A missing source fails isFile() here and runs on into the open below, so it is reported as a
    // failure and not as up to date.
    if (NurWennNeuer && quelle.isFile() && ziel.exists() && quelle.lastModified() <= ziel.lastModified())
        return tDateiErgebnis::Erfolg();

    QFile ein(Quelle);
    if (!ein.open(QIODevice::ReadOnly) || !quelle.isFile())
        return tDateiErgebnis::Fehlgrund(ein.errorString());
    tDateiErgebnis geschrieben = SchreibeAtomar(Ziel, [&ein](QIODevice& Aus) {
        while (!ein.atEnd()) {
            const QByteArray block = ein.read(1 << 16);
            // An empty block before the end is a read error, a short write a failing device;
            // returning false keeps the former target.
            if (block.isEmpty() || Aus.write(block) != block.size())
                return false;
        }
        return ein.error() == QFileDevice::NoError;
    });
    if (!geschrieben)
        return geschrieben;
    QFile kopie(Ziel);
    if (kopie.open(QIODevice::ReadWrite))
        kopie.setFileTime(quelle.lastModified(), QFileDevice::FileModificationTime);
    Kopiert = true;
    return geschrieben;
}

} // namespace

tDateiErgebnis KopiereDatei(const QString& Quelle, const QString& Ziel, bool NurWennNeuer)
{
    bool kopiert = false;
    return kopiere(Quelle, Ziel, NurWennNeuer, kopiert);
}

int KopiereDateien(const QString& QuellOrdner, const QString& ZielOrdner, const QString& Maske, bool NurWennNeuer)
{
    const QDir quelle(QuellOrdner);
    const QDir ziel(ZielOrdner);
    int kopiert = 0;
    bool fehler = false;
    for (const QString& name : quelle.entryList({Maske}, QDir::Files | QDir::Hidden, QDir::Name)) {
        bool neu = false;
        // A failure does not end the loop: with three files copied and one failed, the three stay
        // in place and the result is -1.
        if (!kopiere(quelle.filePath(name), ziel.filePath(name), NurWennNeuer, neu))
            fehler = true;
        else if (neu)
            ++kopiert;
    }
    return fehler ? -1 : kopiert;
}
