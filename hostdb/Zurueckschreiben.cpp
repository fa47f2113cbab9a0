#include "hostdb/Zurueckschreiben.h"

#include "app/start/LogDatei.h"
#include "engine/ErgebnisText.h"
#include "engine/Prognose.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/Transaktion.h"

#include <QSqlDriver>

#include <algorithm>

namespace {

thread_local int gUpdates = 0;

// A null string is bound as NULL, which equals nothing: a comparison with
// an empty column takes the empty text.
QVariant nieNull(const QString& Text)
{
    return Text.isNull() ? QVariant(QStringLiteral("")) : QVariant(Text);
}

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

// Changes the column only while it holds what was just read: a change
// committed in between by someone else is not overwritten.
tSchreibErgebnis aktualisiere(TDMQZ4& DM, const QString& Tabelle, tAbfrage& Q, const QString& Spalte,
                              const QString& Wert, int ID, bool AlsPrognose)
{
    const QString spalte = spaltenname(DM, Q, Spalte);
    QString sql = QStringLiteral("UPDATE ") + Tabelle + QStringLiteral(" SET ") + spalte + QStringLiteral(" = ?");
    if (AlsPrognose)
        sql += QStringLiteral(", ") + spaltenname(DM, Q, QStringLiteral("AbschlIstPrognose")) + QStringLiteral(" = ?");
    QVariantList werte{Wert};
    if (AlsPrognose)
        werte << QStringLiteral("+");
    werte << ID << nieNull(Q.Text(Spalte));
    Q.Schliessen();
    auto u = DM.CreateQry(1);
    ++gUpdates;
    if (DM.OpenOrExecQry(sql, QStringLiteral("WHERE ID = ? AND COALESCE(") + spalte + QStringLiteral(", '') = ?"),
                         QString(), true, 1, *u, werte))
        return tSchreibErgebnis::Geschrieben;
    // A row gone or changed between reading and writing affects nothing; a
    // failed statement was shown already.
    return u->Fehlertext().trimmed().isEmpty() ? tSchreibErgebnis::Konflikt : tSchreibErgebnis::Fehler;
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
        const QString wert = LernabschnittsWert(F, V, q.Text("PruefOrdnung"), ErgebnisCodierung2);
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

QString LernabschnittsWert(const QString& Feld, const QString& Value, const QString& PruefOrdnung,
                           int ErgebnisCodierung2)
{
    const QString spalte = LernabschnittsSpalte(Feld);
    if (spalte == u"Abschluss")
        return AbschlussZuHostSchluessel(Value, PruefOrdnung);
    if (spalte == u"PruefAlgoErgebnis")
        return ErgebnisExport(Value, ErgebnisCodierung2);
    return Value;
}

namespace {

// One row's part of a student's write.
class tZeilenSchreiber
{
public:
    tZeilenSchreiber(TDMQZ4& DM, tSchuelerSchreibErgebnis& E) : m_dm(DM), m_e(E) {}

    // Changes the row ID of the table; false when the student cannot be
    // written (the result says why). A conflict still lets the next rows be
    // checked, so that the message names every one.
    bool Schreibe(const char* Tabelle, int ID, QList<tSpaltenAenderung> Aenderungen)
    {
        Aenderungen.removeIf([](const tSpaltenAenderung& A) { return A.Neu == A.Geladen; });
        if (Aenderungen.isEmpty())
            return true;
        const QString tabelle = m_dm.GetDBTabellenname(QLatin1String(Tabelle));
        // Twice at most: a column someone else set to our value is dropped
        // and the rest tried again.
        for (int versuch = 0; versuch < 2; ++versuch) {
            auto q = m_dm.CreateQry(1);
            if (!aktualisiere(tabelle, ID, Aenderungen, *q))
                return fehler(*q);
            if (q->BetroffeneZeilen() >= 1) {
                ++m_e.Updates;
                if (m_e.Ergebnis == tSchreibErgebnis::Unveraendert)
                    m_e.Ergebnis = tSchreibErgebnis::Geschrieben;
                return true;
            }
            if (versuch == 1)
                break;
            if (!vergleiche(tabelle, ID, Aenderungen))
                return false;
            if (Aenderungen.isEmpty() || m_e.Ergebnis == tSchreibErgebnis::Konflikt)
                return true;
        }
        return konflikt(Aenderungen);
    }

    // The failed statement's error, to be judged once the student is rolled back.
    const QSqlError& Fehler() const { return m_fehler; }

private:
    bool aktualisiere(const QString& Tabelle, int ID, const QList<tSpaltenAenderung>& Aenderungen, tAbfrage& Q)
    {
        QStringList setzen;
        QString filter = QStringLiteral("WHERE ID = ?");
        QVariantList werte;
        for (const tSpaltenAenderung& A : Aenderungen) {
            setzen << A.Spalte + QStringLiteral(" = ?");
            werte << A.Neu;
        }
        werte << ID;
        for (const tSpaltenAenderung& A : Aenderungen) {
            filter += QStringLiteral(" AND COALESCE(") + A.Spalte + QStringLiteral(", '') = ?");
            werte << nieNull(A.Geladen);
        }
        ++gUpdates;
        return m_dm.FuehreAusStill(QStringLiteral("UPDATE ") + Tabelle + QStringLiteral(" SET ") +
                                       setzen.join(QStringLiteral(", ")),
                                   filter, true, Q, werte);
    }

    // The row affected nothing: reads what it holds now. Columns that hold
    // our value already are dropped; any other change is a conflict. False
    // when the student cannot be written.
    bool vergleiche(const QString& Tabelle, int ID, QList<tSpaltenAenderung>& Aenderungen)
    {
        QStringList spalten;
        for (const tSpaltenAenderung& A : Aenderungen)
            spalten << A.Spalte;
        auto q = m_dm.CreateQry(1);
        if (!m_dm.FuehreAusStill(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + Tabelle,
                                 QStringLiteral("WHERE ID = ?"), true, *q, {ID}))
            return fehler(*q);
        if (!q->Naechste()) {
            if (q->Fehler().isValid())
                return fehler(*q);
            m_e.Ergebnis = tSchreibErgebnis::Fehlt;
            return false;
        }
        QList<tSpaltenAenderung> fremd;
        QList<tSpaltenAenderung> offen;
        for (const tSpaltenAenderung& A : Aenderungen) {
            const QString jetzt = q->Text(A.Spalte);
            if (jetzt == A.Geladen)
                offen << A;
            else if (jetzt != A.Neu)
                fremd << A;
        }
        if (!fremd.isEmpty())
            return konflikt(fremd);
        Aenderungen = offen;
        return true;
    }

    bool konflikt(const QList<tSpaltenAenderung>& Aenderungen)
    {
        for (const tSpaltenAenderung& A : Aenderungen)
            if (!m_e.Konflikte.contains(A.Bezeichnung))
                m_e.Konflikte << A.Bezeichnung;
        m_e.Ergebnis = tSchreibErgebnis::Konflikt;
        // The other rows are still checked for the message.
        return true;
    }

    bool fehler(const tAbfrage& Q)
    {
        m_e.Ergebnis = tSchreibErgebnis::Fehler;
        m_e.Fehlertext = Q.Fehlertext();
        m_fehler = Q.Fehler();
        return false;
    }

    TDMQZ4& m_dm;
    tSchuelerSchreibErgebnis& m_e;
    QSqlError m_fehler;
};

void fehlerDerTransaktion(TDMQZ4& DM, const tTransaktion& T, tSchuelerSchreibErgebnis& E)
{
    E.Ergebnis = tSchreibErgebnis::Fehler;
    E.Fehlertext = T.Fehler().text().trimmed();
    E.Abbruch = AbbruchGrundVon(T.Fehler(), DM.Verbindung());
    E.Updates = 0;
}

} // namespace

tSchuelerSchreibErgebnis SchreibeSchueler(TDMQZ4& DM, const tSchuelerAenderungen& A)
{
    tSchuelerSchreibErgebnis E;
    const auto geaendert = [](const tSpaltenAenderung& S) { return S.Neu != S.Geladen; };
    const bool etwas =
        std::any_of(A.Lernabschnitt.cbegin(), A.Lernabschnitt.cend(), geaendert) ||
        std::any_of(A.Noten.cbegin(), A.Noten.cend(), [&](const auto& N) { return geaendert(N.Aenderung); });
    if (!etwas)
        return E;
    tTransaktion T(DM.Verbindung());
    if (!T.Begonnen()) {
        fehlerDerTransaktion(DM, T, E);
        return E;
    }
    tZeilenSchreiber Z(DM, E);
    bool weiter = Z.Schreibe("SchuelerLernabschnittsdaten", A.LAID, A.Lernabschnitt);
    for (int i = 0; weiter && i < A.Noten.size(); ++i)
        weiter = Z.Schreibe("SchuelerLeistungsdaten", A.Noten.at(i).LDID, {A.Noten.at(i).Aenderung});
    if (!weiter || E.Ergebnis == tSchreibErgebnis::Konflikt) {
        T.Zuruecknehmen();
        E.Updates = 0;
        // Only now: inside the failed transaction some engines (PostgreSQL)
        // refuse every statement, which would read as a lost connection.
        if (E.Ergebnis == tSchreibErgebnis::Fehler)
            E.Abbruch = AbbruchGrundVon(Z.Fehler(), DM.Verbindung());
        return E;
    }
    if (!T.Bestaetigen())
        fehlerDerTransaktion(DM, T, E);
    return E;
}
