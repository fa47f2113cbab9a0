#pragma once

#include <QList>
#include <QString>

#include <optional>

// The plain text of a settings file held in memory: sections of key=value
// lines. Section and key names compare case-insensitively; the spelling of the
// first writer is kept. Values may hold any character: backslash, CR and LF
// are escaped on the way to text, so a value can never start a new line and
// smuggle in a key of its own.
class tIniDaten
{
public:
    static tIniDaten AusText(const QString& Text);
    QString AlsText() const;

    // The value as written, or nothing when section or key is missing.
    std::optional<QString> Wert(const QString& Sektion, const QString& Schluessel) const;
    void SetzeWert(const QString& Sektion, const QString& Schluessel, const QString& Wert);

    bool IstLeer() const { return m_sektionen.isEmpty(); }

private:
    struct tEintrag
    {
        QString Schluessel;
        QString Wert;
    };
    struct tSektion
    {
        QString Name;
        QList<tEintrag> Eintraege;
    };

    tSektion* Finde(const QString& Sektion);
    const tSektion* Finde(const QString& Sektion) const;

    QList<tSektion> m_sektionen;
};
