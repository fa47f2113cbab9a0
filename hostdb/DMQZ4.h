#pragma once

#include "hostdb/Abfrage.h"
#include "hostdb/ProviderZuordnung.h"
#include "hostdb/Zeitlimits.h"
#include "hostdb/records/Admindaten.h"

#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>

struct tQZ4Dat;

// The data module: owns the connection to the host database and the one to
// the host's internal key-table database, the table names of each, the
// access record of the open host connection, and reads the master data when
// a database is opened.
class TDMQZ4
{
public:
    TDMQZ4();
    ~TDMQZ4();
    TDMQZ4(const TDMQZ4&) = delete;
    TDMQZ4& operator=(const TDMQZ4&) = delete;

    // Opens the host database per the access record of P's administrator
    // data and reads the master data when they do not come from this very
    // database yet.
    bool OpenDBVarnik(tQZ4Dat& P, bool Silent);
    void CloseDBVarnik();
    // Asked of the connection itself.
    bool IstVarnikDBOffen() const;

    // Builds the connection string of the access kind into the record and
    // opens the host connection with it.
    bool VerbindeVarnikDB(tVarnikZugriff& A, bool Silent);
    bool VerbindeVarnikInternDB(const QString& Datei, const QString& CS);
    // A connection of its own, read-only, to the host database Vorbild has
    // opened, with its table names and access record: for reading on another
    // thread, as a connection belongs to the thread that opened it. Not for
    // central access, whose login belongs to its one connection; false then.
    bool OeffneLeseverbindungWie(const TDMQZ4& Vorbild);
    void CloseDBVarnikIntern();

    std::unique_ptr<tAbfrage> CreateQry(int Cursorart) const;
    std::unique_ptr<tAbfrage> CreateQryIntern(int Cursorart) const;

    // The table name as the database spells it, else the name unchanged.
    QString GetDBTabellenname(const QString& Name) const;
    // "SELECT * FROM " and the table as the database spells it.
    QString SelectAlle(const QString& Tabelle) const;
    QString GetInternTabellenname(const QString& Name) const;
    bool TabelleExistiert(const QString& Name) const;

    // Assembles SQL, filter, the school-owner condition (central access and
    // MitSchulnrEigner) and order into one statement and runs it: mode 0
    // opens, mode 1 executes and succeeds when a row was affected. Werte are
    // the values of the "?" in SQL and filter, in order.
    bool OpenOrExecQry(const QString& SQL, const QString& Filter, const QString& Order, bool MitSchulnrEigner,
                       int Modus, tAbfrage& Q, const QVariantList& Werte = {});
    bool OpenOrExecQryIntern(const QString& SQL, const QString& Filter, const QString& Order, int Modus, tAbfrage& Q,
                             const QVariantList& Werte = {});
    // Mode 0 with the filter "sichtbar" standing for the visible rows.
    bool OpenQry(const QString& SQL, const QString& Filter, const QString& Order, bool MitSchulnrEigner, tAbfrage& Q,
                 const QVariantList& Werte = {});
    bool OpenQryIntern(const QString& SQL, const QString& Filter, const QString& Order, tAbfrage& Q,
                       const QVariantList& Werte = {});
    // Runs a statement on the host connection as mode 1 assembles it, but
    // shows nothing: true when it ran, however many rows it affected; a
    // failure is the caller's to report (Q.Fehler()).
    bool FuehreAusStill(const QString& SQL, const QString& Filter, bool MitSchulnrEigner, tAbfrage& Q,
                        const QVariantList& Werte);

    // Seconds a statement may wait for a lock and run (set on every
    // connection opened from now on).
    int Zeitlimit() const { return m_zeitlimit; }
    void SetzeZeitlimit(int Sekunden) { m_zeitlimit = Sekunden; }

    const tVarnikZugriff& AktuellerZugriff() const { return m_aktuellerZugriff; }
    tVarnikZugriff& AktuellerZugriff() { return m_aktuellerZugriff; }
    const QStringList& Tabellen() const { return m_tabellen; }
    const QStringList& InternTabellen() const { return m_internTabellen; }
    bool StammdatenGelesen() const { return m_stammdatenMerker; }

    void SetzeJetDatenbankPasswort(const QString& Passwort) { m_jetPasswort = Passwort; }
    // Central mode: the login against the host's central library, which fills
    // the record's connection strings (installed by the central access).
    using tZentralAnmeldung = std::function<bool(tVarnikZugriff& A, bool Silent)>;
    void SetzeZentralAnmeldung(tZentralAnmeldung Anmeldung) { m_zentralAnmeldung = std::move(Anmeldung); }

    QSqlDatabase Verbindung() const;
    QSqlDatabase InternVerbindung() const;

private:
    bool oeffne(const QString& Verbindungsname, const QString& CS, const QString& Basisordner, bool NurLesen,
                const QString& Caption, QString& Kennung);
    bool stelleZusammen(const QSqlDatabase& Db, const QString& SQL, const QString& Filter, const QString& Order,
                        bool MitSchulnrEigner, int Modus, tAbfrage& Q, const QVariantList& Werte, bool Melden = true);
    void liesStammdaten(tQZ4Dat& P);

    QString m_name;
    QString m_internName;
    QStringList m_tabellen;
    QStringList m_internTabellen;
    tVarnikZugriff m_aktuellerZugriff;
    QString m_kennung; // what the open host connection leads to
    bool m_stammdatenMerker = false;
    QString m_stammdatenQuelle; // the database and school owner the master data came from
    QString m_jetPasswort = StandardJetDatenbankPasswort();
    int m_zeitlimit = kStandardZeitlimit;
    tZentralAnmeldung m_zentralAnmeldung;
};

// The filter of the visible rows.
QString SichtbarFilter();
