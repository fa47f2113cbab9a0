/*
 * Checks a password against minimum counts and rates its strength from 0 to 1. The two judgements
 * are independent: the counts alone decide whether the rules are met, the strength is only handed
 * out. The rating combines the entropy of the bytes with that of the steps between neighbours,
 * where regular steps carry little information.
 */
#include "app/passwords/PasswortRichtlinie.h"

#include "app/files/Windows1252.h"

#include <QList>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// German keyboard, row by row, unshifted then shifted: neighbours on a row
// get neighbouring numbers.
const QByteArray& tastaturReihen()
{
    // The encoding gives one byte per character, so an index into this array is a key position,
    // which it would not be in UTF-8.
    static const QByteArray reihen = KodiereWindows1252(QStringLiteral(
        "^1234567890ß´qwertzuiopü+asdfghjklöä#<yxcvbnm,.-°!\"§$%&/()=?`QWERTZUIOPÜ*ASDFGHJKLÖÄ'>YXCVBNM;:_"));
    return reihen;
}

// Shannon entropy in bits per symbol.
double entropie(const QList<int>& Werte)
{
    if (Werte.isEmpty())
        return 0.0;
    std::array<int, 256> haeufigkeit{};
    for (const int w : Werte)
        ++haeufigkeit[static_cast<size_t>(w & 0xFF)];
    double h = 0.0;
    const double n = double(Werte.size());
    for (const int anzahl : haeufigkeit) {
        if (anzahl == 0)
            continue;
        const double p = anzahl / n;
        h -= p * std::log2(p);
    }
    return h;
}

QList<int> differenzen(const QList<int>& Werte)
{
    QList<int> d;
    for (qsizetype i = 1; i < Werte.size(); ++i)
        d.append(std::abs(Werte[i] - Werte[i - 1]));
    return d;
}

} // namespace

double PasswortStaerke(const QByteArray& Passwort, double Basis)
{
    const qsizetype n = Passwort.size();
    QList<int> bytes;
    QList<int> tastatur;
    for (const char c : Passwort) {
        const int b = static_cast<unsigned char>(c);
        bytes.append(b);
        const qsizetype pos = tastaturReihen().indexOf(c);
        // Positions count from 1; a byte not on the keyboard, such as the space, keeps its own
        // value.
        tastatur.append(pos >= 0 ? int(pos) + 1 : b);
    }
    const double e = entropie(bytes);
    // One repeated character has entropy 0, fewer than two bytes have no difference, and a Basis
    // up to 1 would make its logarithm zero or negative.
    if (e == 0.0 || n < 2 || Basis <= 1.0)
        return 0.0;
    // For "asdfghjk" the keyboard steps are all 1 and add 0, while the byte steps give about 1.84
    // bits. With byte entropy 3 and length factor 1 the result is 3 * 1.84 / 64, about 0.086.
    double c = entropie(differenzen(bytes)) + entropie(differenzen(tastatur));
    if (c != 0.0)
        c /= 64.0;
    const double staerke = std::fabs(e * (std::log(double(n)) / std::log(Basis)) * c);
    return std::min(staerke, 1.0);
}

bool PruefePasswortRichtlinie(const QString& Passwort, int MinLaenge, int MinGross, int MinKlein, int MinZiffern,
                              int MinSonder, QString& Meldung, double& Staerke)
{
    int laenge = 0, gross = 0, klein = 0, ziffern = 0, sonder = 0;
    // Counting code points makes a surrogate pair one character. Outside A-Z, a-z and 0-9
    // everything is special, so "Abcdef1ü" has one special character and meets the default minima.
    for (const char32_t c : Passwort.toUcs4()) {
        ++laenge;
        if (c >= U'0' && c <= U'9')
            ++ziffern;
        else if (c >= U'A' && c <= U'Z')
            ++gross;
        else if (c >= U'a' && c <= U'z')
            ++klein;
        else
            ++sonder;
    }

    QStringList zeilen;
    const auto pruefe = [&zeilen](int Anzahl, int Minimum, const QString& Text) {
        if (Minimum > 0 && Anzahl < Minimum)
            zeilen.append(Text.arg(Minimum));
    };
    pruefe(laenge, MinLaenge, QStringLiteral("Passwort unterschreitet die Mindestlänge (%1 Zeichen)"));
    pruefe(gross, MinGross, QStringLiteral("Passwort unterschreitet die Mindestzahl für Großbuchstaben (%1)"));
    pruefe(klein, MinKlein, QStringLiteral("Passwort unterschreitet die Mindestzahl für Kleinbuchstaben (%1)"));
    pruefe(ziffern, MinZiffern, QStringLiteral("Passwort unterschreitet die Mindestzahl für Ziffern (%1)"));
    pruefe(sonder, MinSonder, QStringLiteral("Passwort unterschreitet die Mindestzahl für Sonderzeichen (%1)"));

    Meldung = zeilen.join(QLatin1Char('\r'));
    Staerke = PasswortStaerke(KodiereWindows1252(Passwort), kPasswortStaerkeBasis);
    return zeilen.isEmpty();
}

bool PruefePasswortRichtlinie(const QString& Passwort, const tPasswortRichtlinie& Richtlinie, QString& Meldung,
                              double& Staerke)
{
    return PruefePasswortRichtlinie(Passwort, Richtlinie.MinLaenge, Richtlinie.MinGross, Richtlinie.MinKlein,
                                    Richtlinie.MinZiffern, Richtlinie.MinSonder, Meldung, Staerke);
}
