/*
 * Reads one icon set at a time from an SQLite file into the shared tIconDat, which also serves as
 * the cache. OpenDBIcons has to succeed before a set that is not cached can be read.
 * GetslIconsFromDB then runs the query, collects the rows and replaces the cached set only after
 * the last row was read without error. Database failures are reported to the user where they occur
 * and passed on as false.
 */
#include "ancillary/DMIcons.h"

#include "app/messages/Meldung.h"
#include "hostdb/DatenbankFehler.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString Gequotet(const QString& Pfad)
{
    return QLatin1Char('"') + MeldungsDaten(Pfad) + QLatin1Char('"');
}

} // namespace

// Qt keeps connections in a table by name, and adding a name twice replaces the earlier
// connection. The UUID gives each object a connection of its own.
TdmIcons::TdmIcons(tIconDat& Dat)
    : FDat(Dat), FVerbindung(QStringLiteral("qz4-icons-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TdmIcons::~TdmIcons()
{
    // The query must be gone and the connection closed before the name is removed, because Qt does
    // not allow removal while a query still uses the connection.
    CloseDBIcons();
    QSqlDatabase::removeDatabase(FVerbindung);
}

bool TdmIcons::OpenDBIcons()
{
    if (FDat.DBFN.isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Datenbank \"Icons.db3\" NICHT gefunden!"), miFehler, MeldungsButton::OK);
        return false;
    }
    if (!QFileInfo(FDat.DBFN).isFile()) {
        ZeigeKurzMeldung(QStringLiteral("Datenbank ") + Gequotet(FDat.DBFN) + QStringLiteral(" NICHT gefunden!"),
                         miFehler, MeldungsButton::OK);
        return false;
    }
    // Opening again reuses the same connection name, so the old query and connection are let go
    // before addDatabase replaces them.
    CloseDBIcons();
    QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FVerbindung);
    con.setDatabaseName(FDat.DBFN);
    // Connect options take effect only when set before open(). The timeout lets a read wait up to
    // 5000 ms for a lock held by another process.
    con.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!con.open()) {
        QString text = con.lastError().text();
        if (text.contains(QLatin1String("DB is not encrypted")))
            text = QStringLiteral("Datenbank ") + Gequotet(FDat.DBFN) + QStringLiteral(" ist NICHT verschlüsselt!");
        ZeigeFehlermeldung(QStringLiteral("Die Datenbank ") + Gequotet(FDat.DBFN) +
                               QStringLiteral(" konnte nicht geöffnet werden"),
                           text);
        return false;
    }
    return true;
}

void TdmIcons::CloseDBIcons()
{
    // The query goes first, since an active one would still hold on to the connection being
    // closed.
    qryIcons.reset();
    // The false argument keeps database() from opening the connection just to close it. The
    // contains() test makes a repeated call, or one before any opening, harmless.
    if (QSqlDatabase::contains(FVerbindung))
        QSqlDatabase::database(FVerbindung, false).close();
}

bool TdmIcons::OpenQryIcons(int Collection)
{
    // A failed open() leaves the name registered, so contains() alone is not enough. This case
    // returns false without a message.
    if (!QSqlDatabase::contains(FVerbindung) || !QSqlDatabase::database(FVerbindung, false).isOpen())
        return false;
    qryIcons = std::make_unique<QSqlQuery>(QSqlDatabase::database(FVerbindung, false));
    // Rows are only walked through once with next(), so the driver need not keep the earlier ones.
    qryIcons->setForwardOnly(true);
    if (!qryIcons->prepare(QStringLiteral("SELECT ID, Bildname, Data, Collection FROM tbl_Icons "
                                          "WHERE Collection = :Collection ORDER BY Bildname"))) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), qryIcons->lastError().text());
        return false;
    }
    qryIcons->bindValue(QStringLiteral(":Collection"), Collection);
    if (!qryIcons->exec()) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), qryIcons->lastError().text());
        return false;
    }
    return true;
}

// Reads the row on which qryIcons stands, so next() must have returned true before. Icon is left
// untouched when a column is missing.
bool TdmIcons::GetIconFromDB(tDBIcon& Icon)
{
    const QSqlRecord satz = qryIcons->record();
    const int id = satz.indexOf(QStringLiteral("ID"));
    const int name = satz.indexOf(QStringLiteral("Bildname"));
    const int daten = satz.indexOf(QStringLiteral("Data"));
    const int satzNr = satz.indexOf(QStringLiteral("Collection"));
    if (id < 0 || name < 0 || daten < 0 || satzNr < 0) {
        ZeigeFehlermeldung(QStringLiteral("Fehler beim Lesen der Bildinformation"),
                           QStringLiteral("Die Tabelle tbl_Icons hat nicht die Spalten ID, Bildname, Data und "
                                          "Collection."));
        return false;
    }
    Icon.ID = qryIcons->value(id).toInt();
    Icon.BildName = qryIcons->value(name).toString();
    Icon.Data = qryIcons->value(daten).toString();
    Icon.Collection = qryIcons->value(satzNr).toInt();
    return true;
}

bool TdmIcons::GetslIconsFromDB(int aNewID)
{
    // An empty set that was read counts as cached too, because the test is whether slIcons holds a
    // value, not whether it has entries.
    if (FDat.slIcons && FDat.ColID == aNewID)
        return true;
    // The set read before stays until the new one is complete: a failed
    // read leaves the images as they are.
    if (!OpenQryIcons(aNewID))
        return false;
    QStringList icons;
    while (qryIcons->next()) {
        tDBIcon icon;
        if (!GetIconFromDB(icon))
            return false;
        icons.append(icon.BildName + IconTrenner + icon.Data);
    }
    // next() returns false both after the last row and on an error; without this test a set cut
    // short would be stored as complete.
    if (qryIcons->lastError().isValid()) {
        ZeigeFehlermeldung(QStringLiteral("Fehler beim Lesen der Bildinformation"), qryIcons->lastError().text());
        return false;
    }
    // Set and number change together, so ColID names the set that slIcons holds. Lesevorgaenge
    // counts completed reads, not cache hits.
    FDat.slIcons = icons;
    FDat.ColID = aNewID;
    ++FDat.Lesevorgaenge;
    return true;
}
