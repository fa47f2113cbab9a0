#include "hostdb/Zurueckschreiben.h"

#include "app/start/LogDatei.h"
#include "engine/ErgebnisText.h"
#include "engine/Prognose.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"

#include <QSqlDriver>

namespace {

thread_local int gUpdates = 0;

const QString kFehler = QStringLiteral("Fehler bei Datenbankabfrage");

// The row as it is now, by its id; false when it cannot be read or is gone.
bool liesZeile(TDMQZ4& DM, const QString& Tabelle, int ID, tAbfrage& Q)
{
    return DM.OpenQry(QStringLiteral("SELECT * FROM ") + Tabelle, QStringLiteral("WHERE ID = ?"), QString(), true, Q,
                      {ID}) &&
           Q.Naechste();
}

// The column's name as the result spells it (PostgreSQL folds to lower
// case), quoted as an identifier of the connection's dialect.
QString spaltenname(const TDMQZ4& DM, tAbfrage& Q, const QString& Spalte)
{
    return DM.Verbindung().driver()->escapeIdentifier(Q.Feldname(Spalte), QSqlDriver::FieldName);
}

tSchreibErgebnis aktualisiere(TDMQZ4& DM, const QString& Tabelle, tAbfrage& Q, const QString& Spalte,
                              const QString& Wert, int ID, bool AlsPrognose)
{
    QString sql = QStringLiteral("UPDATE ") + Tabelle + QStringLiteral(" SET ") + spaltenname(DM, Q, Spalte) +
                  QStringLiteral(" = ?");
    if (AlsPrognose)
        sql += QStringLiteral(", ") + spaltenname(DM, Q, QStringLiteral("AbschlIstPrognose")) + QStringLiteral(" = ?");
    QVariantList werte{Wert};
    if (AlsPrognose)
        werte << QStringLiteral("+");
    werte << ID;
    Q.Schliessen();
    auto u = DM.CreateQry(1);
    ++gUpdates;
    if (DM.OpenOrExecQry(sql, QStringLiteral("WHERE ID = ?"), QString(), true, 1, *u, werte))
        return tSchreibErgebnis::Geschrieben;
    // A row gone between reading and writing affects nothing; a failed
    // statement was shown already.
    return u->Fehlertext().trimmed().isEmpty() ? tSchreibErgebnis::Fehlt : tSchreibErgebnis::Fehler;
}

} // namespace

int GesendeteUpdates()
{
    return gUpdates;
}

QString LernabschnittsSpalte(const QString& Feld)
{
    if (Feld == u"Prognose")
        return QStringLiteral("Abschluss");
    if (Feld == u"Prognoseergebnis" || Feld == u"PruefAlgoErgebnis")
        return QStringLiteral("PruefAlgoErgebnis");
    if (Feld == u"LBNW")
        return QStringLiteral("Gesamtnote_NW");
    if (Feld == u"LBAL")
        return QStringLiteral("Gesamtnote_GS");
    if (Feld == u"MoeglNPFaecher")
        return Feld;
    return {};
}

QString LeistungsSpalte(const QString& Feld)
{
    if (Feld == u"Note")
        return QStringLiteral("NotenKrz");
    if (Feld == u"Niv" || Feld == u"Art")
        return QStringLiteral("KursArt");
    return {};
}

namespace {

// Reads row L of the table, checks that it has the column, and leaves the
// rest to Schreibe(row, table name as the database spells it).
template <typename tSchreibe>
tSchreibErgebnis schreibeZeile(TDMQZ4& DM, const char* Tabelle, const QString& Feld, const QString& Spalte, int L,
                               tSchreibe Schreibe)
{
    if (Spalte.isEmpty()) {
        SchreibeLog(QLatin1String(Tabelle) + QStringLiteral(": Feld \"") + Feld +
                    QStringLiteral("\" wird nicht geschrieben"));
        return tSchreibErgebnis::Fehlt;
    }
    const QString tabelle = DM.GetDBTabellenname(QLatin1String(Tabelle));
    auto q = DM.CreateQry(1);
    if (!liesZeile(DM, tabelle, L, *q))
        return q->Fehlertext().trimmed().isEmpty() ? tSchreibErgebnis::Fehlt : tSchreibErgebnis::Fehler;
    try {
        if (!q->HatFeld(Spalte))
            return tSchreibErgebnis::Fehlt;
        return Schreibe(*q, tabelle);
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(kFehler, f);
        return tSchreibErgebnis::Fehler;
    }
}

} // namespace

tSchreibErgebnis SpeicherLernabschnittsDaten(TDMQZ4& DM, int L, const QString& V, const QString& F,
                                             int ErgebnisCodierung2)
{
    const QString spalte = LernabschnittsSpalte(F);
    return schreibeZeile(DM, "SchuelerLernabschnittsdaten", F, spalte, L, [&](tAbfrage& q, const QString& tabelle) {
        QString wert = V;
        if (F == u"Prognose")
            wert = AbschlussZuHostSchluessel(V, q.Text("PruefOrdnung"));
        else if (spalte == u"PruefAlgoErgebnis")
            wert = ErgebnisExport(V, ErgebnisCodierung2);
        if (q.Text(spalte) == wert)
            return tSchreibErgebnis::Unveraendert;
        return aktualisiere(DM, tabelle, q, spalte, wert, L, spalte == u"Abschluss");
    });
}

tSchreibErgebnis SpeicherLeistung(TDMQZ4& DM, int L, const QString& V, const QString& F, const QString* Geladen)
{
    const QString spalte = LeistungsSpalte(F);
    return schreibeZeile(DM, "SchuelerLeistungsdaten", F, spalte, L, [&](tAbfrage& q, const QString& tabelle) {
        const QString jetzt = q.Text(spalte);
        if (Geladen && jetzt != *Geladen && jetzt != V)
            return tSchreibErgebnis::Konflikt;
        return aktualisiere(DM, tabelle, q, spalte, V, L, false);
    });
}
