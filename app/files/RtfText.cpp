/*
 * Reduces rich text to plain text in one forward pass. Lies looks at the character at m_pos and
 * picks a branch that consumes it: groups without document text are skipped whole, a backslash
 * goes to steuerung, structural characters become blanks through trenner, and the rest is copied
 * by zeichen. Those last two append to m_ergebnis and keep m_nachTrenner, which decides whether a
 * following blank is dropped. Every branch must move m_pos forward, or the loop would not end.
 */
#include "app/files/RtfText.h"

#include "app/files/Windows1252.h"

#include <QRegularExpression>

namespace {

bool istBuchstabe(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Groups that hold no text of the document.
bool istZielgruppe(const QString& Text, qsizetype Pos)
{
    // \G ties the match to Pos itself, so a group further on cannot match. The f\d part also
    // covers groups that open with a font number, such as "{\f0".
    static const QRegularExpression ziel(QStringLiteral(
        "\\G\\{\\s*\\\\(\\*|fonttbl|colortbl|stylesheet|info|pict|listtable|listoverridetable|rsidtbl|f\\d)"));
    return ziel.match(Text, Pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

// Position after the group that opens at Pos.
qsizetype ueberspringeGruppe(const QString& Text, qsizetype Pos)
{
    int tiefe = 0;
    for (qsizetype i = Pos; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == u'\\') {
            ++i; // an escaped brace or backslash does not count
        } else if (c == u'{') {
            ++tiefe;
        } else if (c == u'}' && --tiefe == 0) {
            // The depth drops only at a closing brace. "{a{b}\}c}" gives 9: the inner group
            // returns to depth 1, the escaped brace is passed over, the last one closes.
            return i + 1;
        }
    }
    // A group that is not closed takes the rest of the text with it.
    return Text.size();
}

class tRtfLeser
{
public:
    explicit tRtfLeser(const QString& Text) : m_text(Text) {}

    QString Lies()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'{' && istZielgruppe(m_text, m_pos)) {
                m_pos = ueberspringeGruppe(m_text, m_pos);
            } else if (c == u'\\') {
                steuerung();
            } else if (c == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n') {
                trenner();
                m_pos += 2;
            } else if (c == u'{' || c == u'}' || c == u';' || c == u'\r' || c == u'\n') {
                trenner();
                ++m_pos;
            } else {
                // Blanks after markup are dropped, others kept: "a\par  b" gives "a b", as \par
                // takes the first blank and this test the second.
                if (c != u' ' || !m_nachTrenner)
                    zeichen(c);
                ++m_pos;
            }
        }
        return m_ergebnis;
    }

private:
    // A blank that stands for markup; markup in a row gives one blank.
    void trenner()
    {
        if (!m_ergebnis.endsWith(QLatin1Char(' ')))
            m_ergebnis += QLatin1Char(' ');
        m_nachTrenner = true;
    }

    void zeichen(QChar Zeichen)
    {
        m_ergebnis += Zeichen;
        m_nachTrenner = false;
    }

    // "\'hh": one byte of the 8-bit code page; false when no hex follows.
    bool hexZeichen(qsizetype Pos, QChar& Zeichen) const
    {
        // Backslash, quote and two digits need four characters, so Pos + 3 must still be a valid
        // index.
        if (Pos + 3 >= m_text.size())
            return false;
        bool ok = false;
        const int byte = m_text.mid(Pos + 2, 2).toInt(&ok, 16);
        if (!ok)
            return false;
        Zeichen = DekodiereWindows1252(QByteArray(1, char(byte))).at(0);
        return true;
    }

    void steuerung()
    {
        // A backslash at the very end is dropped.
        if (m_pos + 1 >= m_text.size()) {
            ++m_pos;
            return;
        }
        const QChar d = m_text[m_pos + 1];
        if (d == u'\'') {
            QChar dekodiert;
            if (hexZeichen(m_pos, dekodiert)) {
                zeichen(dekodiert);
                m_pos += 4;
            } else {
                // Without valid hex digits only the \' goes; what follows is read as ordinary
                // text.
                m_pos += 2;
            }
            return;
        }
        if (!istBuchstabe(d)) {
            if (d == u'\\' || d == u'{' || d == u'}')
                zeichen(d); // escaped literal
            else if (d == u'~' || d == u'\r' || d == u'\n')
                trenner();
            m_pos += 2; // other control symbols (\- \_ \* ...) carry no text
            return;
        }
        // A control word is letters, an optional signed number and one optional blank. Words not
        // handled below vanish without a blank, so "Ha\b us" gives "Haus".
        qsizetype i = m_pos + 1;
        while (i < m_text.size() && istBuchstabe(m_text[i]))
            ++i;
        const QString wort = m_text.mid(m_pos + 1, i - m_pos - 1);
        const qsizetype zahlAnfang = i;
        if (i < m_text.size() && m_text[i] == u'-')
            ++i;
        while (i < m_text.size() && istZiffer(m_text[i]))
            ++i;
        const QString zahl = m_text.mid(zahlAnfang, i - zahlAnfang);
        if (i < m_text.size() && m_text[i] == u' ')
            ++i; // the blank ends the word and belongs to it
        m_pos = i;

        if (wort == u"par" || wort == u"line" || wort == u"tab" || wort == u"cell" || wort == u"row") {
            trenner();
        } else if (wort == u"u" && !zahl.isEmpty()) {
            // The number is a signed 16-bit value: -10179 stands for 55357 (0xD83D). Characters
            // beyond 16 bits come as two such words, one for each surrogate.
            int code = zahl.toInt();
            if (code < 0)
                code += 65536;
            zeichen(QChar(char16_t(code)));
            ueberspringeErsatz();
        }
    }

    // The character after "\uN" stands in for readers without Unicode.
    void ueberspringeErsatz()
    {
        if (m_pos >= m_text.size())
            return;
        QChar ersatz;
        if (m_text[m_pos] == u'\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\'' &&
            hexZeichen(m_pos, ersatz))
            m_pos += 4;
        else if (m_text[m_pos] != u'\\' && m_text[m_pos] != u'{' && m_text[m_pos] != u'}')
            ++m_pos;
    }

    // A reference, not a copy: the text must outlive the reader, which is why RTFAlsText holds it
    // in a local variable.
    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_ergebnis;
    bool m_nachTrenner = false;
};

} // namespace

QString RTFAlsText(const QString& Rtf)
{
    const QString text = Rtf.trimmed();
    const QString ergebnis = tRtfLeser(text).Lies().trimmed();
    return ergebnis.isEmpty() ? QStringLiteral(" ") : ergebnis;
}
