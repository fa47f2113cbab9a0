#pragma once

#include <QFile>
#include <QString>

// The throw-away MariaDB server of the test run (CTest fixture MariaDBServer, tests/mariadb).
// Its database "varnik" holds the demo school; the login "varnik" (password "varnik-test") may
// create further databases whose names begin with "varnik". The database "fremd" holds
// lower-case namesakes of two school tables that the login may read as well.

inline QString MariaDBOrdner(const QString& Datei = {})
{
    const QString Ordner = QStringLiteral(QZ4_MARIADB_ORDNER);
    return Datei.isEmpty() ? Ordner : Ordner + u'/' + Datei;
}

// The MSDASQL driver string of the database "varnik" (no login), or empty when no server runs
// because the MariaDB binaries are missing. A test that needs it skips with MariaDBFehltText().
inline QString MariaDBVerbindung()
{
    QFile datei(MariaDBOrdner(QStringLiteral("verbindung.txt")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll()).trimmed();
}

inline QString MariaDBPort()
{
    QFile datei(MariaDBOrdner(QStringLiteral("port")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll()).trimmed();
}

inline const char* MariaDBFehltText()
{
    return "übersprungen: kein MariaDB-Testserver (MariaDB nicht installiert)";
}

inline const QString kMariaDBBenutzer = QStringLiteral("varnik");
inline const QString kMariaDBPasswort = QStringLiteral("varnik-test");
