#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// The throw-away PostgreSQL server of the test run (CTest fixture PostgresServer, tests/pg).
// Its database "varnik" holds the demo school and is shared by all tests that read;
// "varnik_vorlage" is an untouched copy to make private databases from.

// Beside odbc.txt the server's folder holds varnik-pg.udl (MSDASQL with the driver string as
// Extended Properties), varnik-pg-dsn.udl (MSDASQL naming the DSN "VarnikPG"; user "varnik",
// password "varnik-test" given apart) and odbc/odbc.ini with odbcinst.ini for ODBCSYSINI.
inline QString PostgresOrdner(const QString& Datei = {})
{
    const QString Ordner = QStringLiteral(QZ4_PG_ODBC_DATEI).section(u'/', 0, -2);
    return Datei.isEmpty() ? Ordner : Ordner + u'/' + Datei;
}

// The ODBC driver string of the database "varnik", or empty when no server runs because the
// PostgreSQL binaries are missing. A test that needs it skips with PostgresFehltText().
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

// A fresh copy of the demo school under the name Name (lower-case letters, digits, "_"),
// replacing an older one of that name, for a test that changes data. Returns its ODBC driver
// string, or empty (with Fehler set) when there is no server or the copy fails. Needs Qt's
// ODBC driver; link Qt6::Sql.
inline QString PostgresEigeneDatenbank(const QString& Name, QString* Fehler = nullptr)
{
    const QString Cs = PostgresOdbcString();
    const auto Melde = [Fehler](const QString& Text) {
        if (Fehler)
            *Fehler = Text;
        return QString();
    };
    if (Cs.isEmpty())
        return Melde(QString::fromUtf8(PostgresFehltText()));
    if (!QRegularExpression(QStringLiteral("^[a-z][a-z0-9_]{0,40}$")).match(Name).hasMatch() || Name == u"varnik" ||
        Name == u"varnik_vorlage" || Name == u"postgres")
        return Melde(QStringLiteral("ungeeigneter Datenbankname: ") + Name);
    const QString Verbindung = QStringLiteral("pg-verwaltung-") + Name;
    QString Ergebnis;
    {
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), Verbindung);
        Db.setDatabaseName(
            QString(Cs).replace(QStringLiteral("Database=varnik;"), QStringLiteral("Database=postgres;")));
        if (!Db.open()) {
            Melde(Db.lastError().text());
        } else {
            QSqlQuery Q(Db);
            if (!Q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + Name) ||
                !Q.exec(QStringLiteral("CREATE DATABASE ") + Name + QStringLiteral(" TEMPLATE varnik_vorlage")))
                Melde(Q.lastError().text());
            else
                Ergebnis =
                    QString(Cs).replace(QStringLiteral("Database=varnik;"), QStringLiteral("Database=") + Name + u';');
            Q = QSqlQuery();
            Db.close();
        }
    }
    QSqlDatabase::removeDatabase(Verbindung);
    return Ergebnis;
}
