#pragma once

#include <QFile>
#include <QString>

// The throw-away PostgreSQL server of the test run (CTest fixture PostgresServer, tests/pg):
// its ODBC driver string, or empty when no server runs because the PostgreSQL binaries are
// missing. A test that needs it skips with PostgresFehltText().
inline QString PostgresOdbcString()
{
    QFile datei(QStringLiteral(QZ4_PG_ODBC_DATEI));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll()).trimmed();
}

inline const char* PostgresFehltText()
{
    return "übersprungen: kein PostgreSQL-Testserver (PostgreSQL nicht installiert)";
}
