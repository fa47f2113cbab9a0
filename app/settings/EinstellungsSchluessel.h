#pragma once

#include <QByteArray>
#include <QString>

// The one random key of an installation, shared by all its settings files. It
// lives in a key file in the module's ini folder that only its owner may read;
// the first access creates it.
class tEinstellungsSchluessel
{
public:
    enum class tErgebnis {
        Geladen,    // existing key file read
        Erzeugt,    // no key file yet: a new key was created
        KeinOrdner, // the ini folder does not exist: nothing can be stored
        Fehler,     // key file unreadable, damaged or not creatable
    };

    static QString DateiName() { return QStringLiteral("QZ4.key"); }
    static QString Datei(const QString& IniPath);

    // Reads the key of the installation whose ini folder is IniPath, creating
    // it when missing. Schluessel is filled for Geladen and Erzeugt.
    static tErgebnis Hole(const QString& IniPath, QByteArray& Schluessel);

    // Replaces a damaged key file with a fresh key.
    static tErgebnis Erneuere(const QString& IniPath, QByteArray& Schluessel);
};
