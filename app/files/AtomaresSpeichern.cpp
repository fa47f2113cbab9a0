#include "app/files/AtomaresSpeichern.h"

#include <QSaveFile>

namespace {

tSpeicherEingriff* g_eingriff = nullptr;

} // namespace

void SetzeSpeicherEingriff(tSpeicherEingriff* Eingriff)
{
    g_eingriff = Eingriff;
}

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const tDateiSchreiber& Schreiber)
{
    QSaveFile datei(Pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return tDateiErgebnis::Fehlgrund(datei.errorString());
    QIODevice& geraet = g_eingriff ? g_eingriff->Geraet(datei) : datei;
    // Without a commit the destructor throws the temporary file away.
    if (!Schreiber(geraet))
        return tDateiErgebnis::Fehlgrund(geraet.errorString());
    const bool uebernommen = g_eingriff ? g_eingriff->Uebernehmen(datei) : datei.commit();
    if (!uebernommen)
        return tDateiErgebnis::Fehlgrund(datei.errorString());
    return tDateiErgebnis::Erfolg();
}

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const QByteArray& Daten)
{
    return SchreibeAtomar(Pfad, [&Daten](QIODevice& Geraet) { return Geraet.write(Daten) == Daten.size(); });
}
