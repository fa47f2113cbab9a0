#pragma once

#include "hostdb/ZentralAnmeldung.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The users of the stand-in access library: the administrator of each
// school, with different passwords, the same as in the schools' user tables
// (zwei-schulen.py).
inline const char* kPasswort100001 = "Zentral-Eins-2024";
inline const char* kPasswort100002 = "Zentral-Zwei-2024";

// A host program folder holding the stand-in library and the file it reads
// (QZ4_VARNIKUA_DATEI), and a file in which it notes every call
// (QZ4_VARNIKUA_PROTOKOLL). Both variables are set for the object's life.
class tZentralHost
{
public:
    // OhneExport: the variant without VarnikUA_CheckLoginParams; MitBibliothek false: an empty folder.
    explicit tZentralHost(bool MitBibliothek = true, bool OhneExport = false);
    ~tZentralHost();

    // Writes the library's file: the two administrators, then the extra lines.
    void Konfiguriere(const QString& CS, const QStringList& Zusatz = {});
    // The two schools' database over Odbc, with the host's key-table connection.
    void KonfiguriereSchulen(const QString& Odbc);
    QString Ordner() const; // with trailing delimiter
    tZentralKontext Kontext(const QString& StandardCS = {}) const { return {Ordner(), StandardCS}; }
    // The calls the library received since the last Konfiguriere.
    QStringList Aufrufe() const;
    QString Pfad(const QString& Relativ) const { return m_ordner.filePath(Relativ); }

private:
    QTemporaryDir m_ordner;
};

// The ODBC text of the two schools' database on the test server; empty when
// the server is not there.
QString ZentralOdbc();
// A host connection string over ODBC with that text.
QString Msdasql(const QString& Odbc);

// Whether the process has the stand-in library mapped right now.
bool BibliothekGeladen();
