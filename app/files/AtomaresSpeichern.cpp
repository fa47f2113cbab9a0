/*
 * Writes a file through QSaveFile, so the target changes only at the commit that follows a
 * successful writer. The device handed to the writer and the commit both go through the
 * exchangeable SpeicherEingriff(), whose default passes straight to the QSaveFile.
 */
#include "app/files/AtomaresSpeichern.h"

#include <QSaveFile>

#ifdef __linux__
#include <fcntl.h>
#endif

namespace {

class tDirekt : public tSpeicherEingriff
{
public:
    QIODevice& Geraet(QSaveFile& Datei) override { return Datei; }
    bool Uebernehmen(QSaveFile& Datei) override { return Datei.commit(); }
};

} // namespace

tAustauschbar<tSpeicherEingriff>& SpeicherEingriff()
{
    // Constructed before the holder that refers to it, and therefore destroyed after it.
    static tDirekt direkt;
    static tAustauschbar<tSpeicherEingriff> anbindung(direkt);
    return anbindung;
}

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const tDateiSchreiber& Schreiber)
{
    QSaveFile datei(Pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return tDateiErgebnis::Fehlgrund(datei.errorString());
    QIODevice& geraet = SpeicherEingriff()->Geraet(datei);
    // Without a commit the destructor throws the temporary file away.
    if (!Schreiber(geraet))
        return tDateiErgebnis::Fehlgrund(geraet.errorString());
    if (!SpeicherEingriff()->Uebernehmen(datei))
        return tDateiErgebnis::Fehlgrund(datei.errorString());
    return tDateiErgebnis::Erfolg();
}

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const QByteArray& Daten)
{
    // A short write counts as a failure, just like the -1 of an error.
    return SchreibeAtomar(Pfad, [&Daten](QIODevice& Geraet) { return Geraet.write(Daten) == Daten.size(); });
}

void SchreibeSchonZurPlatte(QIODevice& Geraet)
{
    auto* Datei = qobject_cast<QFileDevice*>(&Geraet);
    // Qt's own buffer has to reach the kernel first, since the write-back below sees only the page
    // cache.
    if (!Datei || !Datei->flush())
        return;
#ifdef __linux__
    // Starts the write-back of what is in the page cache and returns at once.
    if (const int fd = Datei->handle(); fd >= 0)
        sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}
