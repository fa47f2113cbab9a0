/*
 * Turns settings text into a list of sections with their entries and back again, and looks values
 * up or changes them in between. Parsing, reading and writing share one case-insensitive
 * comparison, so a name finds the same entry on each path. Values are unescaped while parsing and
 * escaped while building the text, so in memory they are held in plain form. Sections and entries
 * keep the order in which they were first added.
 */
#include "app/settings/IniDaten.h"

#include <algorithm>

namespace {

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The backslash is escaped too, otherwise a value holding a real backslash followed by "n" would
// come back as a line feed.
QString Maskiere(const QString& Wert)
{
    QString aus;
    aus.reserve(Wert.size());
    for (const QChar c : Wert) {
        if (c == u'\\')
            aus += QStringLiteral("\\\\");
        else if (c == u'\r')
            aus += QStringLiteral("\\r");
        else if (c == u'\n')
            aus += QStringLiteral("\\n");
        else
            aus += c;
    }
    return aus;
}

QString Demaskiere(QStringView Wert)
{
    QString aus;
    aus.reserve(Wert.size());
    for (qsizetype i = 0; i < Wert.size(); ++i) {
        const QChar c = Wert[i];
        // A lone backslash at the very end has no partner and is kept as it is.
        if (c != u'\\' || i + 1 == Wert.size()) {
            aus += c;
            continue;
        }
        const QChar n = Wert[i + 1];
        if (n == u'\\')
            aus += u'\\';
        else if (n == u'r')
            aus += u'\r';
        else if (n == u'n')
            aus += u'\n';
        else {
            aus += c; // not one of ours: keep both characters
            aus += n;
        }
        // Skips the second character of the pair so that it is not read again: the text "\\n"
        // gives a backslash and a plain "n", not a line feed.
        ++i;
    }
    return aus;
}

} // namespace

tIniDaten tIniDaten::AusText(const QString& Text)
{
    tIniDaten ini;
    tSektion* aktuell = nullptr;
    const QStringList zeilen = Text.split(u'\n');
    for (const QString& roh : zeilen) {
        const QStringView zeile = QStringView(roh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';'))
            continue;
        if (zeile.startsWith(u'[') && zeile.endsWith(u']')) {
            const QString name = zeile.mid(1, zeile.size() - 2).trimmed().toString();
            // A section header that appears again continues the earlier section, so its entries
            // are merged. The pointer goes into the list and an append may move the elements,
            // which is why it is taken anew after each one.
            aktuell = ini.Finde(name);
            if (!aktuell) {
                ini.m_sektionen.append({name, {}});
                aktuell = &ini.m_sektionen.last();
            }
            continue;
        }
        const qsizetype gleich = roh.indexOf(u'=');
        if (!aktuell || gleich < 0)
            continue; // lines outside a section or without a key carry nothing
        const QString schluessel = QStringView(roh).left(gleich).trimmed().toString();
        if (schluessel.isEmpty())
            continue;
        // Cut from the untrimmed line at the first "=", so blanks around the value and further "="
        // signs survive. Just the CR of a Windows line end is dropped; a CR belonging to the value
        // is still escaped here.
        QStringView wert = QStringView(roh).mid(gleich + 1);
        if (wert.endsWith(u'\r'))
            wert.chop(1);
        // The first of two equal keys wins, as the reader always finds that one.
        const bool schonDa = std::any_of(aktuell->Eintraege.cbegin(), aktuell->Eintraege.cend(),
                                         [&](const tEintrag& e) { return Gleich(e.Schluessel, schluessel); });
        if (!schonDa)
            aktuell->Eintraege.append({schluessel, Demaskiere(wert)});
    }
    return ini;
}

QString tIniDaten::AlsText() const
{
    QString text;
    for (const tSektion& s : m_sektionen) {
        // The blank line between sections is for readability; parsing skips it.
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + s.Name + QStringLiteral("]\n");
        for (const tEintrag& e : s.Eintraege)
            text += e.Schluessel + u'=' + Maskiere(e.Wert) + u'\n';
    }
    return text;
}

std::optional<QString> tIniDaten::Wert(const QString& Sektion, const QString& Schluessel) const
{
    const tSektion* s = Finde(Sektion);
    if (!s)
        return std::nullopt;
    // A key with an empty value returns an empty string, which callers can tell apart from a
    // missing key.
    for (const tEintrag& e : s->Eintraege)
        if (Gleich(e.Schluessel, Schluessel))
            return e.Wert;
    return std::nullopt;
}

void tIniDaten::SetzeWert(const QString& Sektion, const QString& Schluessel, const QString& Wert)
{
    tSektion* s = Finde(Sektion);
    if (!s) {
        m_sektionen.append({Sektion, {}});
        s = &m_sektionen.last();
    }
    for (tEintrag& e : s->Eintraege) {
        if (Gleich(e.Schluessel, Schluessel)) {
            // Only the value changes; the key keeps its spelling and its place.
            e.Wert = Wert;
            return;
        }
    }
    s->Eintraege.append({Schluessel, Wert});
}

tIniDaten::tSektion* tIniDaten::Finde(const QString& Sektion)
{
    for (tSektion& s : m_sektionen)
        if (Gleich(s.Name, Sektion))
            return &s;
    return nullptr;
}

const tIniDaten::tSektion* tIniDaten::Finde(const QString& Sektion) const
{
    for (const tSektion& s : m_sektionen)
        if (Gleich(s.Name, Sektion))
            return &s;
    return nullptr;
}
