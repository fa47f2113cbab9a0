#include "hostdb/Verbindungstext.h"

#include <algorithm>

namespace {

bool gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads a quoted value starting at Pos (on the opening character); Pos ends
// after the closing one. A doubled closing character stands for itself; an
// unclosed quote takes the rest.
QString liesGequotet(const QString& Text, qsizetype& Pos, QChar Zu)
{
    QString wert;
    ++Pos;
    while (Pos < Text.size()) {
        const QChar c = Text.at(Pos);
        ++Pos;
        if (c != Zu) {
            wert += c;
            continue;
        }
        if (Pos < Text.size() && Text.at(Pos) == Zu) {
            wert += c;
            ++Pos;
            continue;
        }
        break;
    }
    return wert;
}

} // namespace

tVerbindungstext tVerbindungstext::Lies(const QString& Text, tStil Stil)
{
    tVerbindungstext t(Stil);
    qsizetype pos = 0;
    const qsizetype n = Text.size();
    while (pos < n) {
        const qsizetype gleichPos = Text.indexOf(u'=', pos);
        const qsizetype semikolon = Text.indexOf(u';', pos);
        if (gleichPos < 0 || (semikolon >= 0 && semikolon < gleichPos)) {
            // A part without "=" carries nothing.
            if (semikolon < 0)
                break;
            pos = semikolon + 1;
            continue;
        }
        const QString schluessel = Text.mid(pos, gleichPos - pos).trimmed();
        pos = gleichPos + 1;
        while (pos < n && Text.at(pos) == u' ')
            ++pos;
        QString wert;
        const QChar erstes = pos < n ? Text.at(pos) : QChar();
        const bool oleQuote = Stil == tStil::OleDb && (erstes == u'"' || erstes == u'\'');
        const bool odbcKlammer = Stil == tStil::Odbc && erstes == u'{';
        if (oleQuote || odbcKlammer) {
            wert = liesGequotet(Text, pos, odbcKlammer ? QChar(u'}') : erstes);
            // Anything up to the next ";" after the closing quote is dropped.
            const qsizetype ende = Text.indexOf(u';', pos);
            pos = ende < 0 ? n : ende + 1;
        } else {
            const qsizetype ende = Text.indexOf(u';', pos);
            wert = Text.mid(pos, (ende < 0 ? n : ende) - pos).trimmed();
            pos = ende < 0 ? n : ende + 1;
        }
        if (!schluessel.isEmpty())
            t.m_paare.append({schluessel, wert});
    }
    return t;
}

bool tVerbindungstext::Hat(const QString& Schluessel) const
{
    for (const auto& p : m_paare)
        if (gleich(p.first, Schluessel))
            return true;
    return false;
}

QString tVerbindungstext::Wert(const QString& Schluessel) const
{
    QString wert;
    for (const auto& p : m_paare)
        if (gleich(p.first, Schluessel))
            wert = p.second;
    return wert;
}

QString tVerbindungstext::GesetzterWert(const QString& Schluessel) const
{
    QString wert;
    for (const auto& p : m_paare)
        if (gleich(p.first, Schluessel) && !p.second.isEmpty())
            wert = p.second;
    return wert;
}

void tVerbindungstext::Setze(const QString& Schluessel, const QString& Wert)
{
    const QString& gespeichert = Wert;
    qsizetype erste = -1;
    for (qsizetype i = 0; i < m_paare.size();) {
        if (gleich(m_paare.at(i).first, Schluessel)) {
            if (erste < 0) {
                erste = i;
                m_paare[i].second = gespeichert;
                ++i;
            } else {
                m_paare.removeAt(i);
            }
        } else {
            ++i;
        }
    }
    if (erste < 0)
        m_paare.append({Schluessel, gespeichert});
}

void tVerbindungstext::Entferne(const QString& Schluessel)
{
    m_paare.removeIf([&](const QPair<QString, QString>& p) { return gleich(p.first, Schluessel); });
}

QList<QPair<QString, QString>> tVerbindungstext::Paare() const
{
    QList<QPair<QString, QString>> ergebnis;
    for (const auto& p : m_paare) {
        bool schonDa = false;
        for (auto& e : ergebnis)
            if (gleich(e.first, p.first)) {
                schonDa = true;
                break;
            }
        if (!schonDa)
            ergebnis.append({p.first, Wert(p.first)});
    }
    return ergebnis;
}

QString tVerbindungstext::Wertform(const QString& Wert, tStil Stil)
{
    if (Stil == tStil::Odbc) {
        // Braces around anything beyond plain words, so a driver name reads
        // "{PostgreSQL Unicode}" as people write it.
        static const QString besondere = QStringLiteral(" ;{}");
        const bool braucht = Wert != Wert.trimmed() ||
                             std::any_of(Wert.cbegin(), Wert.cend(), [](QChar c) { return besondere.contains(c); });
        if (!braucht)
            return Wert;
        QString w = Wert;
        return u'{' + w.replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
    }
    const bool braucht =
        Wert.contains(u';') || Wert.startsWith(u'"') || Wert.startsWith(u'\'') || Wert != Wert.trimmed();
    if (!braucht)
        return Wert;
    QString w = Wert;
    return u'"' + w.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString tVerbindungstext::Text() const
{
    QString text;
    for (const auto& p : Paare()) {
        text += p.first + u'=' + Wertform(p.second, m_stil) + u';';
    }
    return text;
}

bool IstPasswortSchluessel(const QString& Schluessel)
{
    const QString s = Schluessel.trimmed();
    return gleich(s, QStringLiteral("Password")) || gleich(s, QStringLiteral("PWD")) ||
           gleich(s, QStringLiteral("Jet OLEDB:Database Password"));
}

QString MaskierterVerbindungstext(const QString& Text, tVerbindungstext::tStil Stil)
{
    tVerbindungstext t = tVerbindungstext::Lies(Text, Stil);
    tVerbindungstext maskiert(Stil);
    for (const auto& p : t.Paare()) {
        if (IstPasswortSchluessel(p.first))
            maskiert.Setze(p.first, QStringLiteral("***"));
        else if (p.first.compare(QStringLiteral("Extended Properties"), Qt::CaseInsensitive) == 0)
            maskiert.Setze(p.first, MaskierterVerbindungstext(p.second, tVerbindungstext::tStil::Odbc));
        else
            maskiert.Setze(p.first, p.second);
    }
    return maskiert.Text();
}
