#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A connection string as "key=value" pairs separated by ";". Keys are trimmed
// and compared case-insensitively; the last occurrence of a key counts. A
// value may be quoted so that it can hold ";": OLE DB strings quote with '"'
// or "'" (the quote doubled inside), ODBC strings with braces ("}" doubled
// inside). Connection strings are only ever taken apart and put together
// here, never patched as text.
class tVerbindungstext
{
public:
    enum class tStil { OleDb, Odbc };

    explicit tVerbindungstext(tStil Stil = tStil::OleDb) : m_stil(Stil) {}
    static tVerbindungstext Lies(const QString& Text, tStil Stil = tStil::OleDb);

    bool Hat(const QString& Schluessel) const;
    QString Wert(const QString& Schluessel) const;
    // The last value of the key that is not empty: the host appends an empty
    // "User ID=;Password=;" when no database user is configured, which must
    // not wipe out the credentials the data-link file carries itself.
    QString GesetzterWert(const QString& Schluessel) const;
    // Replaces every occurrence of the key by one pair at the place of the
    // first, or appends it.
    void Setze(const QString& Schluessel, const QString& Wert);
    void Entferne(const QString& Schluessel);

    // Pairs in their order, the later duplicates of a key left out.
    QList<QPair<QString, QString>> Paare() const;
    // The string in this style, every value quoted where it has to be.
    QString Text() const;

    // A value as it must stand after "key=" in this style.
    static QString Wertform(const QString& Wert, tStil Stil);

private:
    tStil m_stil;
    QList<QPair<QString, QString>> m_paare;
};

// The keys whose values are secrets, in any letter case.
bool IstPasswortSchluessel(const QString& Schluessel);

// The string with every password value replaced by "***": the only form in
// which a connection string may reach the log.
QString MaskierterVerbindungstext(const QString& Text, tVerbindungstext::tStil Stil = tVerbindungstext::tStil::OleDb);
