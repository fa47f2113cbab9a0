/*
 * Writes a small icon database into a temporary folder that lasts as long as the fixture, and can
 * replace it with noise to play a damaged file.
 */
#include "IconDBFixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

tIconDBFixture::tIconDBFixture(const QList<tIconZeile>& Zeilen)
{
    // The temporary path makes the connection name unique, so several fixtures can exist side by
    // side.
    const QString name = QStringLiteral("icons-fixture-") + m_ordner.path();
    {
        // The inner block ends the lives of db and q before removeDatabase, which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Datei());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE tbl_Icons (ID INTEGER PRIMARY KEY, Bildname TEXT, Data TEXT, "
                              "Collection INTEGER)"));
        q.prepare(QStringLiteral("INSERT INTO tbl_Icons (Bildname, Data, Collection) VALUES (?, ?, ?)"));
        for (const tIconZeile& z : Zeilen) {
            q.addBindValue(z.Bildname);
            q.addBindValue(z.Data);
            q.addBindValue(z.Collection);
            q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void tIconDBFixture::Zerstoeren() const
{
    QFile datei(Datei());
    // Truncating first leaves nothing of the old database behind the random bytes.
    datei.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray zufall(8192, '\0');
    for (char& c : zufall)
        c = char(QRandomGenerator::global()->bounded(256));
    datei.write(zufall);
}

QString FarbSvg(const char* Farbe)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                          "<rect width=\"16\" height=\"16\" fill=\"%1\"/></svg>")
        .arg(QLatin1String(Farbe));
}
