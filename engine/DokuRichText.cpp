/*
 * Rebuilds the calculator's documentation markup as HTML: recognised elements are written anew
 * from checked parts, and all other input comes out as escaped text. DokuAlsRichText cuts the
 * string at each "<", gives the stretches between to tUmsetzer::Text and the tag contents through
 * LiesTag to tUmsetzer::Element. Element's result steers the scan: true consumes the whole tag,
 * false makes only the "<" text and has the rest scanned again. tUmsetzer carries the output and
 * the still open spans and link from tag to tag, so Schliessen has to come last.
 */
#include "engine/DokuRichText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The calculator's images and colours; nothing else is let through.
const QStringList EigeneBilder{QStringLiteral("check"), QStringLiteral("delete"), QStringLiteral("hint"),
                               QStringLiteral("hand_up"), QStringLiteral("hand_down")};

// The keys are lower case because Farbe lower-cases a name before it looks here.
const QHash<QString, QString>& Farben()
{
    static const QHash<QString, QString> farben{
        {QStringLiteral("clblack"), QStringLiteral("#000000")}, {QStringLiteral("clwhite"), QStringLiteral("#ffffff")},
        {QStringLiteral("clred"), QStringLiteral("#ff0000")},   {QStringLiteral("clgreen"), QStringLiteral("#008000")},
        {QStringLiteral("clblue"), QStringLiteral("#0000ff")},  {QStringLiteral("clyellow"), QStringLiteral("#ffff00")},
        {QStringLiteral("clgray"), QStringLiteral("#808080")},  {QStringLiteral("clnavy"), QStringLiteral("#000080")},
    };
    return farben;
}

// A help topic is a plain name ("KLWVer", "Vierte_Verordnung_KLW-S1"): no
// scheme, no path, nothing a view could take for an address.
bool IstHilfethema(const QString& Ziel)
{
    static const QRegularExpression thema(QStringLiteral("^[A-Za-z0-9_\\-]{1,80}$"));
    return thema.match(Ziel).hasMatch();
}

// Name and attributes of a tag; attribute names lower-cased, values without
// their quotes. The markup writes blanks around "=" in places.
struct tTag
{
    QString Name;
    bool Ende = false;
    QHash<QString, QString> Attribute;
};

// Fills Tag only when the header pattern matches. For FONT color = "clRed" the name is FONT and
// the attribute color holds clRed, its case kept; of a repeated attribute the last value stays.
bool LiesTag(const QString& Inhalt, tTag& Tag)
{
    // After the name only white space or the end may follow, so "br /" is read as BR while "br/"
    // fails and is shown as text.
    static const QRegularExpression kopf(QStringLiteral("^\\s*(/?)([A-Za-z]+)((?:\\s+[^<>]*)?)\\s*$"));
    static const QRegularExpression attribut(QStringLiteral("([A-Za-z]+)\\s*=\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch m = kopf.match(Inhalt);
    if (!m.hasMatch())
        return false;
    Tag.Ende = !m.captured(1).isEmpty();
    Tag.Name = m.captured(2).toUpper();
    QString rest = m.captured(3);
    auto it = attribut.globalMatch(rest);
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        Tag.Attribute.insert(a.captured(1).toLower(), a.captured(2));
    }
    return true;
}

// Gives "#rrggbb" or an empty string, so no other text from the markup reaches the style
// attribute. "clRed" becomes "#ff0000"; a missing attribute arrives empty and stays empty.
QString Farbe(const QString& Wert)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (hex.match(Wert.trimmed()).hasMatch())
        return Wert.trimmed();
    return Farben().value(Wert.trimmed().toLower());
}

class tUmsetzer
{
public:
    QString Ergebnis;

    // A line ends with CR LF, CR or LF: stored texts have come through
    // files and databases that keep one or the other.
    void Text(QStringView Text)
    {
        for (qsizetype i = 0; i < Text.size(); ++i) {
            const QChar c = Text[i];
            if (c == u'\r' || c == u'\n') {
                // Skips the LF of a CR LF pair, which would otherwise give two breaks.
                if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')
                    ++i;
                Ergebnis += QStringLiteral("<br>");
            } else {
                Ergebnis += QString(c).toHtmlEscaped();
            }
        }
    }

    // False: not one of the calculator's elements; the caller shows it as text.
    bool Element(const tTag& Tag)
    {
        const QString& n = Tag.Name;
        // Only the name is written back; attributes on these tags are dropped.
        if (n == u"B" || n == u"UL" || n == u"LI") {
            Ergebnis += (Tag.Ende ? QStringLiteral("</") : QStringLiteral("<")) + n.toLower() + u'>';
            return true;
        }
        if (!Tag.Ende && (n == u"BR" || n == u"HR")) {
            Ergebnis += u'<' + n.toLower() + u'>';
            return true;
        }
        if (n == u"IND" || n == u"BODY")
            return true; // layout of the old view, nothing to show
        if (n == u"FONT")
            return Schrift(Tag);
        if (n == u"IMG" && !Tag.Ende) {
            const QString name = Tag.Attribute.value(QStringLiteral("src"));
            if (!EigeneBilder.contains(name))
                return false;
            Ergebnis += QStringLiteral("<img src=\"%1:%2\" style=\"vertical-align: middle\">")
                            .arg(QLatin1String(DokuBildSchema), name);
            return true;
        }
        if (n == u"A")
            return Verweis(Tag);
        return false;
    }

    // Closes what the markup left open. Call it once, at the end: the loop leaves the span counter
    // at -1.
    void Schliessen()
    {
        if (m_verweisOffen)
            Ergebnis += QStringLiteral("</a>");
        while (m_offeneSchriften-- > 0)
            Ergebnis += QStringLiteral("</span>");
    }

private:
    bool Schrift(const tTag& Tag)
    {
        if (Tag.Ende) {
            // An end tag without an open span is swallowed, so the output never closes more spans
            // than it opened.
            if (m_offeneSchriften > 0) {
                --m_offeneSchriften;
                Ergebnis += QStringLiteral("</span>");
            }
            return true;
        }
        QStringList stil;
        const QString vorne = Farbe(Tag.Attribute.value(QStringLiteral("color")));
        const QString hinten = Farbe(Tag.Attribute.value(QStringLiteral("bgcolor")));
        if (!vorne.isEmpty())
            stil << QStringLiteral("color: ") + vorne;
        if (!hinten.isEmpty())
            stil << QStringLiteral("background-color: ") + hinten;
        // The span is written even when neither colour is known, with an empty style, so that the
        // matching end tag has something to close.
        Ergebnis += QStringLiteral("<span style=\"%1\">").arg(stil.join(QStringLiteral("; ")));
        ++m_offeneSchriften;
        return true;
    }

    bool Verweis(const tTag& Tag)
    {
        if (Tag.Ende) {
            if (m_verweisOffen)
                Ergebnis += QStringLiteral("</a>");
            m_verweisOffen = false;
            return true;
        }
        const QString ziel = Tag.Attribute.value(QStringLiteral("href"));
        // Links do not nest: a second one inside an open link is refused before anything is
        // written and appears as text.
        if (m_verweisOffen || !IstHilfethema(ziel))
            return false;
        Ergebnis += QStringLiteral("<a href=\"%1:%2\">").arg(QLatin1String(DokuHilfeSchema), ziel);
        m_verweisOffen = true;
        return true;
    }

    int m_offeneSchriften = 0;
    bool m_verweisOffen = false;
};

} // namespace

QString DokuAlsRichText(const QString& Markup)
{
    tUmsetzer umsetzer;
    qsizetype i = 0;
    while (i < Markup.size()) {
        const qsizetype auf = Markup.indexOf(u'<', i);
        if (auf < 0) {
            umsetzer.Text(QStringView(Markup).mid(i));
            break;
        }
        umsetzer.Text(QStringView(Markup).mid(i, auf - i));
        const qsizetype zu = Markup.indexOf(u'>', auf + 1);
        const qsizetype naechstesAuf = Markup.indexOf(u'<', auf + 1);
        tTag tag;
        // The order matters: zu must be known to exist before the length is computed, and Element
        // comes last because it writes output. In "a < b <B>x</B>" another "<" precedes the first
        // ">", so the first one becomes text and the bold tag is still found.
        if (zu < 0 || (naechstesAuf >= 0 && naechstesAuf < zu) ||
            !LiesTag(Markup.mid(auf + 1, zu - auf - 1), tag) || !umsetzer.Element(tag)) {
            umsetzer.Text(u"<");
            i = auf + 1;
            continue;
        }
        i = zu + 1;
    }
    umsetzer.Schliessen();
    return umsetzer.Ergebnis;
}

// Expects the bare topic without the "hilfe:" prefix; the comparison is exact, so "klwver" is
// returned unchanged.
QString HilfethemaDesVerweises(const QString& Verweis)
{
    return Verweis == u"KLWVer" ? QStringLiteral("Vierte_Verordnung_KLW-S1") : Verweis;
}
