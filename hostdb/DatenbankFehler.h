#pragma once

#include <QString>

#include <exception>

// The database layer's error: raised by the field accessors of a query (a
// column the row does not have) and caught where the statement runs, which
// then shows it with ZeigeFehlermeldung. It never leaves the database layer.
class EDatenbankFehler : public std::exception
{
public:
    explicit EDatenbankFehler(QString Meldung) : m_meldung(std::move(Meldung)), m_utf8(m_meldung.toUtf8()) {}
    const QString& Meldung() const { return m_meldung; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_meldung;
    QByteArray m_utf8;
};

// Error dialog for a failed database operation: no title, the caption as
// instruction, "Fehlermeldung:", two carriage returns and the error's text.
void ZeigeFehlermeldung(const QString& Caption, const QString& Fehlertext);

// How many database failures ZeigeFehlermeldung has reported in this
// process. The readers go on with what they read after a failure, as the
// desktop expects; a batch run compares the count before and after a step so
// that a failed statement never ends as success.
int AnzahlDatenbankfehler();
inline void ZeigeFehlermeldung(const QString& Caption, const EDatenbankFehler& Fehler)
{
    ZeigeFehlermeldung(Caption, Fehler.Meldung());
}
