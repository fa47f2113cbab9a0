#pragma once

#include "app/settings/QZ4Dat.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs a script of SQL statements (";" ends one, "--" starts a comment) on an
// SQLite file, creating it; false with the failing statement on stderr.
bool FuehreSqlAus(const QString& Datei, const QString& Sql);
// A file of tests/data, or of the source tree when the path begins with "demo/".
QString LiesTestdatei(const QString& Relativ);

// Writes a data-link file: UTF-16LE with byte-order mark, as the host writes them.
void SchreibeDatenlink(const QString& Datei, const QString& Provider);

// A small host database in a temporary folder: the schema and the small
// school, a data-link file beside it with a relative Data Source, and the
// key tables as an SQLite file under the host's name "KeyTabs/varnikintern.mdb".
class tHostFixture
{
public:
    explicit tHostFixture(const QStringList& ZusatzSql = {});

    QString Ordner() const { return m_ordner.path(); }
    QString Pfad(const QString& Relativ) const { return m_ordner.filePath(Relativ); }
    QString Datenbank() const { return Pfad(QStringLiteral("Varnik.db3")); }
    QString Datenlink() const { return Pfad(QStringLiteral("Varnik.udl")); }
    QString Keytabs() const { return Pfad(QStringLiteral("KeyTabs/varnikintern.mdb")); }
    bool Bereit() const { return m_bereit; }

    // A global data record whose access leads to this database.
    void Konfiguriere(tQZ4Dat& Dat) const;

private:
    QTemporaryDir m_ordner;
    bool m_bereit = false;
};
