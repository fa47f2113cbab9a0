#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <vector>

// A statement on one of the host connections together with the text and the
// values it was last run with, and the field access every reader uses:
// columns by name in any letter case, NULL tested before any conversion
// (through ODBC a NULL integer would otherwise read as 0), dates as
// "dd.MM.yyyy", flags true exactly when the column holds "+". A column the
// row does not have raises EDatenbankFehler.
class tAbfrage
{
public:
    // Cursor kinds: 1 forward-only, 2 keyset, 3 dynamic, 4 static; any other
    // keeps what the connection suggests.
    // The query follows the connection of that name: opened anew, the
    // connection serves the same query objects.
    tAbfrage(QString Verbindungsname, int Cursorart);

    int Cursorart() const { return m_cursorart; }
    bool NurVorwaerts() const { return m_cursorart == 1; }

    // The last statement as it was sent and the values bound to it, in order.
    const QString& SQL() const { return m_sql; }
    const QVariantList& Werte() const { return m_werte; }

    // A statement run again with the same text keeps what the database
    // prepared for it, as a reader's loop runs one statement per student:
    // only for a query that lives no longer than its connection stays open.
    void SetzeWiederverwenden(bool Wiederverwenden) { m_wiederverwenden = Wiederverwenden; }

    void Schliessen();
    // Prepares the text, binds the values positionally and runs it; on a
    // failure Fehlertext() says why.
    bool Ausfuehren(const QString& SQL, const QVariantList& Werte);
    QString Fehlertext() const;
    QSqlError Fehler() const { return m_query.lastError(); }
    int BetroffeneZeilen() const { return m_query.numRowsAffected(); }

    // Moves to the next row; false after the last.
    bool Naechste() { return m_query.next(); }
    // Back before the first row (scrollable queries only).
    bool ZumAnfang();

    bool HatFeld(const QString& Name) const { return m_spalten.contains(Name.toLower()); }
    // The column's name as the database spells it.
    QString Feldname(const QString& Name) const { return m_query.record().fieldName(spalte(Name)); }
    bool IstNull(const QString& Name) const;
    QVariant Wert(const QString& Name) const;
    QString Text(const QString& Name) const;
    int Int(const QString& Name, int NullWert = 0) const;
    // A 64-bit decimal number of the text, -1 when it is none (also NULL).
    qint64 Zahl64(const QString& Name) const;
    bool Flag(const QString& Name) const { return Text(Name) == QLatin1String("+"); }
    double Float(const QString& Name) const;
    QByteArray Bytes(const QString& Name) const;

    // The same with the name as a literal, as the readers ask for every row:
    // found without building a text for the name each time.
    bool IstNull(const char* Name) const { return m_query.isNull(spalte(Name)); }
    QVariant Wert(const char* Name) const { return wertAn(spalte(Name)); }
    QString Text(const char* Name) const { return AlsText(wertAn(spalte(Name))); }
    int Int(const char* Name, int NullWert = 0) const { return alsInt(wertAn(spalte(Name)), NullWert); }
    bool Flag(const char* Name) const { return Text(Name) == QLatin1String("+"); }

    // How a value of the database reads as text on a German desktop.
    static QString AlsText(const QVariant& Wert);

private:
    int spalte(const QString& Name) const;
    int spalte(const char* Name) const;
    QVariant wertAn(int Spalte) const;
    static int alsInt(const QVariant& Wert, int NullWert);

    QString m_verbindungsname;
    QSqlQuery m_query;
    int m_cursorart;
    QString m_sql;
    QVariantList m_werte;
    bool m_wiederverwenden = false;
    bool m_vorbereitet = false; // m_query holds m_sql prepared
    QHash<QString, int> m_spalten; // lower-case name -> column
    // The names as the readers ask for them, found once: a reader asks the
    // same few names for every row, and folding their case each time cost
    // more than reading the row.
    mutable QHash<QString, int> m_gefragt;
    // Literal names by their address (and checked by their text), in the
    // order asked: the next row asks them in the same order again.
    struct tLiteral
    {
        const char* Name;
        QByteArray Text;
        int Spalte;
    };
    mutable std::vector<tLiteral> m_literale;
    mutable size_t m_naechstesLiteral = 0;
};
