#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A small "Icons.db3" of its own in a temporary template folder, written
// with the real SQLite driver: rows (Bildname, Data, Collection).
struct tIconZeile
{
    QString Bildname;
    QString Data;
    int Collection = 0;
};

class tIconDBFixture
{
public:
    explicit tIconDBFixture(const QList<tIconZeile>& Zeilen);
    QString Vorlagen() const { return m_ordner.path() + QLatin1Char('/'); }
    QString Datei() const { return m_ordner.filePath(QStringLiteral("Icons.db3")); }
    // Random bytes in place of the database.
    void Zerstoeren() const;

private:
    QTemporaryDir m_ordner;
};

// An SVG of one colour, so the pictures of two sets can be told apart.
QString FarbSvg(const char* Farbe);
