/*
 * Loads the pages of a help folder into memory and answers the contents list and the word search
 * from them. The constructor reads each page once and derives its title and visible text. The
 * search works on that copy alone, whereas the contents list reads the start page from disk again
 * at each call and keeps just the links that lead to loaded pages. Titles, page texts and link
 * captions pass through the same text extraction, so tags and character references are treated
 * alike in all three.
 */
#include "app/messages/HilfeSeiten.h"

#include "app/messages/Hilfe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Pages are written by us and small; a bigger file is no help page.
constexpr qint64 kGroessteSeite = 1024 * 1024;

// A file over the limit or one that cannot be opened gives an empty text, not an error. The
// constructor still lists such a page, with its file name as title.
QString LiesSeite(const QString& Pfad)
{
    QFile datei(Pfad);
    if (datei.size() > kGroessteSeite || !datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

QString LoeseZeichenAuf(QString Text)
{
    // Numeric references are resolved in one pass that copies the text between the matches:
    // "&#228;" is read in base 10, "&#xE4;" in base 16, and both give "ä". Hex digits without the
    // "x", as in "&#e4;", fail the conversion, and the reference is dropped.
    static const QRegularExpression numerisch(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString ergebnis;
    qsizetype pos = 0;
    for (auto it = numerisch.globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ergebnis += QStringView(Text).mid(pos, m.capturedStart() - pos);
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t zeichen = code;
            ergebnis += QString::fromUcs4(&zeichen, 1);
        }
        pos = m.capturedEnd();
    }
    ergebnis += QStringView(Text).mid(pos);
    // The order of the table matters: "&amp;" comes last, so "&amp;lt;" ends as the literal text
    // "&lt;". Resolved earlier, it would produce a new reference and end as "<".
    const struct
    {
        const char* Name;
        const char* Zeichen;
    } benannt[] = {{"&lt;", "<"},    {"&gt;", ">"},    {"&quot;", "\""}, {"&nbsp;", " "},  {"&auml;", "ä"},
                   {"&ouml;", "ö"},  {"&uuml;", "ü"},  {"&Auml;", "Ä"},  {"&Ouml;", "Ö"},  {"&Uuml;", "Ü"},
                   {"&szlig;", "ß"}, {"&ndash;", "–"}, {"&mdash;", "—"}, {"&bdquo;", "„"}, {"&ldquo;", "“"},
                   {"&rarr;", "→"},  {"&amp;", "&"}};
    for (const auto& b : benannt)
        ergebnis.replace(QLatin1String(b.Name), QString::fromUtf8(b.Zeichen));
    return ergebnis;
}

QString Titel(const QString& Html, const QString& Datei)
{
    static const QRegularExpression titel(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Only the text between the title tags is passed on, because SichtbarerText removes a whole
    // title element with its content. Without a match the capture is empty and the file name is
    // used.
    const QString t = tHilfeSeiten::SichtbarerText(titel.match(Html).captured(1));
    return t.isEmpty() ? Datei : t;
}

} // namespace

QString tHilfeSeiten::SichtbarerText(const QString& Html)
{
    // These parts go with their content, so they must be removed before the single tags;
    // afterwards script code would remain as page text. The back reference ends each element at
    // its own closing tag.
    static const QRegularExpression unsichtbar(
        QStringLiteral("<(script|style|title)[^>]*>.*?</\\1>|<!--.*?-->|<p class=\"navi\">.*?</p>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression markierung(QStringLiteral("<[^>]*>"));
    QString text = Html;
    text.remove(unsichtbar);
    // A blank takes the place of each tag, so the neighbouring cells "<td>a</td><td>b</td>" give
    // "a b" and not "ab".
    text.replace(markierung, QStringLiteral(" "));
    // References are resolved after the tags are gone, so an escaped "&lt;b&gt;" survives as the
    // visible text "<b>".
    return LoeseZeichenAuf(text).simplified();
}

tHilfeSeiten::tHilfeSeiten(const QString& Ordner) : m_ordner(Ordner)
{
    const QDir ordner(Ordner);
    const QStringList dateien =
        ordner.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& datei : dateien) {
        const QString html = LiesSeite(ordner.filePath(datei));
        m_seiten.append({datei, Titel(html, datei), SichtbarerText(html)});
    }
}

QList<tHilfeEintrag> tHilfeSeiten::Inhalt() const
{
    // A target holding "#", ":", "/" or a backslash does not match, which leaves out web
    // addresses, anchors and other folders.
    static const QRegularExpression verweis(
        QStringLiteral("<a\\s+[^>]*href\\s*=\\s*\"([^\"#:/\\\\]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<tHilfeEintrag> inhalt;
    const QString start = LiesSeite(QDir(m_ordner).filePath(QLatin1String(kHilfeStartseite)));
    for (auto it = verweis.globalMatch(start); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString datei = m.captured(1);
        // File names are compared with exact letter case. When a page is linked twice, the first
        // link sets its place and caption.
        const bool vorhanden =
            std::any_of(m_seiten.cbegin(), m_seiten.cend(), [&](const tHilfeSeite& s) { return s.Datei == datei; });
        const bool schonDa =
            std::any_of(inhalt.cbegin(), inhalt.cend(), [&](const tHilfeEintrag& e) { return e.Datei == datei; });
        if (vorhanden && !schonDa)
            inhalt.append({SichtbarerText(m.captured(2)), datei});
    }
    return inhalt;
}

QList<tHilfeTreffer> tHilfeSeiten::Suche(const QString& Begriffe) const
{
    const QStringList woerter = Begriffe.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<tHilfeTreffer> treffer;
    if (woerter.isEmpty())
        return treffer;
    for (const tHilfeSeite& seite : m_seiten) {
        // The title is searched too, because the page text does not contain it.
        const QString suchtext = seite.Titel + QLatin1Char(' ') + seite.Text;
        int anzahl = 0;
        bool alle = true;
        for (const QString& wort : woerter) {
            const int n = int(suchtext.count(wort, Qt::CaseInsensitive));
            alle = alle && n > 0;
            anzahl += n;
        }
        if (!alle)
            continue;
        // The excerpt follows the first search word only and stays empty if that word occurs just
        // in the title.
        const qsizetype erste = seite.Text.indexOf(woerter.first(), 0, Qt::CaseInsensitive);
        QString auszug;
        if (erste >= 0) {
            // With the word at position 100 the excerpt covers positions 60 to 179; dots mark each
            // side where text was cut.
            const qsizetype anfang = std::max<qsizetype>(0, erste - 40);
            auszug = (anfang > 0 ? QStringLiteral("…") : QString()) + seite.Text.mid(anfang, 120).trimmed() +
                     (anfang + 120 < seite.Text.size() ? QStringLiteral("…") : QString());
        }
        treffer.append({seite.Titel, seite.Datei, anzahl, auszug});
    }
    std::stable_sort(treffer.begin(), treffer.end(), [](const tHilfeTreffer& a, const tHilfeTreffer& b) {
        return a.Anzahl != b.Anzahl ? a.Anzahl > b.Anzahl : a.Titel.localeAwareCompare(b.Titel) < 0;
    });
    return treffer;
}
