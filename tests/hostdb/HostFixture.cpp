/*
 * Builds a small SQLite host database and its key tables from SQL scripts, writes a data-link file
 * for it and points a configuration at the result. The scripts build on each other: schema, then
 * rows, then the test's extra SQL, then the key tables. The first failure leaves m_bereit false
 * and skips the scripts after it.
 */
#include "HostFixture.h"

#include "support/TestPfade.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <iostream>

namespace {

// Splits a script into single statements, as Qt's SQLite driver runs one per exec. A semicolon
// inside quotes does not split, and a doubled quote flips inText twice, so it stays right. "INSERT
// INTO T VALUES ('a;b'); -- x; y" followed by a line "DELETE FROM T" gives two statements, the
// last without needing a semicolon.
QStringList anweisungen(const QString& Sql)
{
    QStringList ergebnis;
    QString aktuell;
    bool inText = false;
    for (qsizetype i = 0; i < Sql.size(); ++i) {
        const QChar c = Sql.at(i);
        if (!inText && c == u'-' && i + 1 < Sql.size() && Sql.at(i + 1) == u'-') {
            // Stops on the line break, which the for loop then steps over; the one added below
            // keeps the words on both sides apart.
            while (i < Sql.size() && Sql.at(i) != u'\n')
                ++i;
            aktuell += u'\n';
            continue;
        }
        if (c == u'\'')
            inText = !inText;
        if (!inText && c == u';') {
            if (!aktuell.trimmed().isEmpty())
                ergebnis.append(aktuell.trimmed());
            aktuell.clear();
            continue;
        }
        aktuell += c;
    }
    if (!aktuell.trimmed().isEmpty())
        ergebnis.append(aktuell.trimmed());
    return ergebnis;
}

} // namespace

QString LiesTestdatei(const QString& Relativ)
{
    // The schemas are the demo school's; the small school's rows are the tests' own.
    QFile f(Relativ.startsWith(QLatin1String("demo/")) ? QStringLiteral(QZ4_SOURCE_DIR "/") + Relativ
                                                       : DatenPfad(Relativ));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool FuehreSqlAus(const QString& Datei, const QString& Sql)
{
    // A fresh name per call, because addDatabase replaces an existing connection of the same name.
    static int nummer = 0;
    const QString name = QStringLiteral("fixture") + QString::number(nummer++);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Datei);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        for (const QString& a : anweisungen(Sql)) {
            // Stops at the first failing statement; there is no transaction here, so the ones
            // before it stay in the file.
            if (!q.exec(a)) {
                std::cerr << "SQL: " << a.toStdString() << "\n" << q.lastError().text().toStdString() << "\n";
                ok = false;
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

void SchreibeDatenlink(const QString& Datei, const QString& Provider)
{
    QFile f(Datei);
    if (!f.open(QIODevice::WriteOnly))
        return;
    const QString text = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n") +
                         Provider + QStringLiteral("\r\n");
    // UTF-16 with its byte order mark, low byte first whatever the machine's own order: "A"
    // (U+0041) becomes 41 00.
    QByteArray daten("\xff\xfe", 2);
    for (const QChar c : text) {
        daten.append(char(c.unicode() & 0xff));
        daten.append(char(c.unicode() >> 8));
    }
    f.write(daten);
}

tHostFixture::tHostFixture(const QStringList& ZusatzSql)
{
    m_bereit = FuehreSqlAus(Datenbank(), LiesTestdatei(QStringLiteral("demo/host/schema-sqlite.sql"))) &&
               FuehreSqlAus(Datenbank(), LiesTestdatei(QStringLiteral("hostdb/kleine-schule.sql")));
    for (const QString& sql : ZusatzSql)
        m_bereit = m_bereit && FuehreSqlAus(Datenbank(), sql);
    // SQLite creates a missing database file but not a missing folder, so this comes before the
    // key-table scripts.
    QDir(Ordner()).mkpath(QStringLiteral("KeyTabs"));
    m_bereit = m_bereit &&
               FuehreSqlAus(Keytabs(), LiesTestdatei(QStringLiteral("demo/host/schema-keytabs-sqlite.sql"))) &&
               FuehreSqlAus(Keytabs(), LiesTestdatei(QStringLiteral("hostdb/kleine-keytabs.sql")));
    SchreibeDatenlink(Datenlink(), QStringLiteral("Provider=SQLite;Data Source=Varnik.db3"));
}

void tHostFixture::Konfiguriere(tQZ4Dat& Dat) const
{
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztUDL;
    z.DBDateiname = Datenlink();
    z.Intern_DBDateiname = Keytabs();
}
