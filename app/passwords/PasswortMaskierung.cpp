/*
 * Copies the text from left to right and swaps the value after a recognised key for ***.
 * passwortSchluessel recognises a key at the current position, wertEnde finds where its value
 * stops. For "UID=x;PWD={a;b};DB=y" the result is "UID=x;PWD=***;DB=y".
 */
#include "app/passwords/PasswortMaskierung.h"

namespace {

const QLatin1String Maske("***");

// Length of a password key starting at Pos ("Password=" or "PWD="), else 0.
qsizetype passwortSchluessel(const QString& Text, qsizetype Pos)
{
    for (const QLatin1String schluessel : {QLatin1String("Password="), QLatin1String("PWD=")}) {
        if (QStringView(Text).mid(Pos).startsWith(schluessel, Qt::CaseInsensitive))
            return schluessel.size();
    }
    return 0;
}

// End of the value starting at Pos (exclusive).
qsizetype wertEnde(const QString& Text, qsizetype Pos)
{
    qsizetype start = Pos;
    while (start < Text.size() && Text[start] == QLatin1Char(' '))
        ++start;
    if (start < Text.size()) {
        const QChar auf = Text[start];
        const QChar zu = auf == QLatin1Char('{') ? QLatin1Char('}') : auf;
        if (auf == QLatin1Char('"') || auf == QLatin1Char('\'') || auf == QLatin1Char('{')) {
            const qsizetype ende = Text.indexOf(zu, start + 1);
            if (ende >= 0)
                return ende + 1;
        }
    }
    // Reached for a plain value and for an opening quote that is never closed; without a semicolon
    // the value runs to the end of the text.
    const qsizetype semikolon = Text.indexOf(QLatin1Char(';'), Pos);
    return semikolon < 0 ? Text.size() : semikolon;
}

} // namespace

QString MaskierePasswoerter(const QString& Text)
{
    QString ergebnis;
    ergebnis.reserve(Text.size());
    qsizetype pos = 0;
    while (pos < Text.size()) {
        const qsizetype laenge = passwortSchluessel(Text, pos);
        if (laenge > 0) {
            ergebnis += QStringView(Text).mid(pos, laenge);
            ergebnis += Maske;
            // Jumping past the value keeps key-like text inside it from being examined; an empty
            // value, as in "PWD=;", still yields ***.
            pos = wertEnde(Text, pos + laenge);
            continue;
        }
        ergebnis += Text[pos];
        ++pos;
    }
    return ergebnis;
}
