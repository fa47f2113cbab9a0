#pragma once

#include <QList>
#include <QString>

// The help pages of one folder as the help window lists and searches them.
struct tHilfeSeite
{
    QString Datei; // file name inside the folder ("ESA.htm")
    QString Titel; // the page's <title>, else its file name
    QString Text;  // the visible text, without markup
};

struct tHilfeEintrag
{
    QString Titel;
    QString Datei;
};

struct tHilfeTreffer
{
    QString Titel;
    QString Datei;
    int Anzahl = 0; // occurrences of all search words together
    QString Auszug; // the text around the first occurrence
};

class tHilfeSeiten
{
public:
    // Reads every page (".htm", ".html") of the folder.
    explicit tHilfeSeiten(const QString& Ordner);

    const QList<tHilfeSeite>& Seiten() const { return m_seiten; }
    // The contents: the pages the contents page links to, in its order.
    QList<tHilfeEintrag> Inhalt() const;
    // The pages containing every word of Begriffe (any letter case), the
    // most occurrences first, then by title.
    QList<tHilfeTreffer> Suche(const QString& Begriffe) const;

    // The visible text of an HTML page: tags, scripts and styles removed,
    // character references resolved, blanks folded.
    static QString SichtbarerText(const QString& Html);

private:
    QString m_ordner;
    QList<tHilfeSeite> m_seiten;
};
