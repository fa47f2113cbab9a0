/*
 * Writes a file so that the target changes only once everything has been written. The data goes
 * into QSaveFile's temporary file, which the commit then puts in the target's place. Device and
 * commit are both reached through SpeicherEingriff(), whose default passes them on unchanged.
 */
#include "app/files/AtomaresSpeichern.h"

#include <QSaveFile>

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
    static tDirekt direkt;
    static tAustauschbar<tSpeicherEingriff> anbindung(direkt);
    return anbindung;
}

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const tDateiSchreiber& Schreiber)
{
    QSaveFile datei(Pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return tDateiErgebnis::Fehlgrund(datei.errorString());
    // A writer's error is read from this device, which need not be datei itself.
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
