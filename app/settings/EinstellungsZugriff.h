#pragma once

#include "app/settings/VerschluesselteIni.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Guards, key and error handling shared by every settings file of an
// installation. Before an access the folder must exist, the file name must be
// a plain valid name and the file must not be in use; a failed guard skips the
// access silently. A file that cannot be read or decrypted is reported once
// ("Fehler beim Zugriff auf " + path), deleted, and the caller keeps its values.
class tEinstellungsZugriff
{
public:
    // Whether another program instance holds the file (advisory lock test).
    using tBelegtPruefung = std::function<bool(const QString& Datei)>;

    enum class tWache {
        Voll,       // folder, name and in-use test
        OhneName,   // in-use test only: the administrator file and profiles
        OhneBelegt, // folder and name only: the proxy file
    };

    explicit tEinstellungsZugriff(QString IniPath, tBelegtPruefung IstInBenutzung = {});

    // The file opened for reading. Nothing when a guard failed or the file was
    // unreadable (then reported with Meldung + path and deleted). A missing file
    // gives an empty one, so every key reads its default.
    std::optional<tVerschluesselteIni> Lies(const QString& Datei, tWache Wache,
                                            const QString& Meldung = QStringLiteral("Fehler beim Zugriff auf "));

    // The file opened for a write, so that keys the writer does not touch
    // survive. An unreadable file is reported and deleted, and the write starts
    // afresh. Nothing when a guard failed.
    std::optional<tVerschluesselteIni> ZumSchreiben(const QString& Datei, tWache Wache);

    // Saves atomically; a failure is reported and leaves the old file as it was.
    bool Speichere(const tVerschluesselteIni& Ini);

    bool WacheErlaubt(const QString& Datei, tWache Wache) const;
    static bool IstGueltigerDateiname(const QString& Name);
    static void MeldeFehler(const QString& Meldung, const QString& Datei);

    const QString& IniPath() const { return m_iniPath; }

private:
    bool Schluessel(QByteArray& Schluessel);

    QString m_iniPath;
    tBelegtPruefung m_istInBenutzung;
    QByteArray m_schluessel;
    bool m_schluesselFehlerGemeldet = false;
};
