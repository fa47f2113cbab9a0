#include "app/files/TrennTextLeser.h"

#include "app/files/DateiErgebnis.h"
#include "app/files/TextKodierung.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

const QChar Anfuehrung(u'"');
const QChar ZeilenumbruchImFeld(11);
const QString CrLf = QStringLiteral("\r\n");

struct tSatz
{
    QString Text;
    int ErsteZeile = 0; // 1-based physical line the record starts on
};

// Physical lines, split at CR LF, CR or LF. A final line break ends the last
// line and opens no new one.
QStringList PhysischeZeilen(const QString& Text)
{
    QStringList zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        zeilen.append(Text.mid(start, i - start));
        if (c == u'\r' && i + 1 < Text.size() && Text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text without a final line break still yields its last line.
    if (start < Text.size())
        zeilen.append(Text.mid(start));
    return zeilen;
}

// Joins the lines of records whose quotes are still open. Returns false with
// the first line of the open record when the text ends inside quotes.
bool Saetze(const QStringList& Zeilen, QList<tSatz>& Ergebnis, int& OffeneZeile)
{
    for (int i = 0; i < Zeilen.size(); ++i) {
        // Empty lines are skipped between records only; inside open quotes the loop below keeps
        // them as line breaks.
        if (Zeilen.at(i).isEmpty())
            continue;
        tSatz satz{Zeilen.at(i), i + 1};
        qsizetype anfuehrungen = satz.Text.count(Anfuehrung);
        // An odd number of quotes means that a field is still open; doubled quotes add two and
        // change nothing. The lines "a and b";c count 1 and then 2, so they form one record.
        while (anfuehrungen % 2 != 0) {
            // Moves the index of the outer loop, which then goes on behind the last joined line.
            if (++i >= Zeilen.size()) {
                OffeneZeile = satz.ErsteZeile;
                return false;
            }
            satz.Text += CrLf + Zeilen.at(i);
            anfuehrungen += Zeilen.at(i).count(Anfuehrung);
        }
        Ergebnis.append(satz);
    }
    return true;
}

int Anzahl(const QString& Zeile, QChar Zeichen, bool NurAusserhalbAnfuehrung)
{
    int anzahl = 0;
    bool inAnfuehrung = false;
    for (const QChar c : Zeile) {
        // A doubled quote flips the state twice and so leaves it as it was.
        if (c == Anfuehrung)
            inAnfuehrung = !inAnfuehrung;
        else if (c == Zeichen && !(NurAusserhalbAnfuehrung && inAnfuehrung))
            ++anzahl;
    }
    return anzahl;
}

QChar GleichHaeufig(const QString& Zeile1, const QString& Zeile2, bool NurAusserhalbAnfuehrung)
{
    QChar bestes;
    int besteAnzahl = 0;
    for (const char16_t k : TrennzeichenKandidaten) {
        const int a1 = Anzahl(Zeile1, QChar(k), NurAusserhalbAnfuehrung);
        // A candidate must occur equally often in both lines, and at least once. For "a;b;c" and
        // "1;2,5;3" the semicolon counts 2 and 2, the comma 0 and 1. On a tie the earlier
        // candidate stays.
        if (a1 > besteAnzahl && a1 == Anzahl(Zeile2, QChar(k), NurAusserhalbAnfuehrung)) {
            bestes = QChar(k);
            besteAnzahl = a1;
        }
    }
    return bestes;
}

QStringList Felder(const QString& Satz, QChar Trenner, qsizetype Erwartet)
{
    // The runs between the characters that need a look are copied whole: a
    // grade file of ten thousand students has about a million fields.
    QStringList felder;
    felder.reserve(Erwartet);
    const char16_t* s = reinterpret_cast<const char16_t*>(Satz.constData());
    const qsizetype n = Satz.size();
    const char16_t t = Trenner.unicode();
    qsizetype i = 0;
    while (true) {
        QString feld;
        if (i < n && s[i] == u'"') {
            ++i;
            qsizetype lauf = i;
            while (i < n) {
                const char16_t c = s[i];
                if (c != u'"' && c != ZeilenumbruchImFeld.unicode()) {
                    ++i;
                    continue;
                }
                if (i > lauf)
                    feld.append(reinterpret_cast<const QChar*>(s + lauf), i - lauf);
                if (c != u'"') {
                    feld += CrLf;
                    lauf = ++i;
                } else if (i + 1 < n && s[i + 1] == u'"') {
                    feld += Anfuehrung;
                    lauf = i += 2;
                } else {
                    lauf = ++i;
                    break;
                }
            }
            if (i > lauf)
                feld.append(reinterpret_cast<const QChar*>(s + lauf), i - lauf);
        }
        // Unquoted text, or whatever follows a closing quote up to the
        // separator, is taken as it stands.
        qsizetype ende = i;
        while (ende < n && s[ende] != t)
            ++ende;
        if (ende > i) {
            if (feld.isNull())
                feld = QString(reinterpret_cast<const QChar*>(s + i), ende - i);
            else
                feld.append(reinterpret_cast<const QChar*>(s + i), ende - i);
        }
        i = ende;
        felder.append(std::move(feld));
        if (i >= n)
            break;
        ++i; // the separator; one after the last opens an empty field
    }
    return felder;
}

} // namespace

QChar ErkenneTrennzeichen(const QString& Zeile1, const QString& Zeile2)
{
    // Separators inside quotes may be plain text, so they are left out at first and counted only
    // if that finds no match.
    QChar trenner = GleichHaeufig(Zeile1, Zeile2, true);
    if (trenner.isNull())
        trenner = GleichHaeufig(Zeile1, Zeile2, false);
    if (!trenner.isNull())
        return trenner;
    // Reached when no candidate matches in both lines, as with a single record, whose second line
    // is empty. The highest count in either line wins, and a semicolon stands in if there is none.
    int besteAnzahl = 0;
    for (const char16_t k : TrennzeichenKandidaten) {
        const int anzahl = qMax(Anzahl(Zeile1, QChar(k), false), Anzahl(Zeile2, QChar(k), false));
        if (anzahl > besteAnzahl) {
            trenner = QChar(k);
            besteAnzahl = anzahl;
        }
    }
    return trenner.isNull() ? QChar(u';') : trenner;
}

tTrennTextErgebnis LiesTrennText(const QByteArray& Daten, QChar Trennzeichen, int Threads)
{
    tTrennTextErgebnis ergebnis;
    QList<tSatz> saetze;
    int offeneZeile = 0;
    if (!Saetze(PhysischeZeilen(DekodiereText(Daten)), saetze, offeneZeile)) {
        ergebnis.Fehler = QStringLiteral("Ungültiges Dateiformat: Das Anführungszeichen im Datensatz ab Zeile %1 "
                                         "wird nicht geschlossen.")
                              .arg(offeneZeile);
        return ergebnis;
    }
    if (saetze.isEmpty()) {
        ergebnis.Fehler = QStringLiteral("File is empty");
        return ergebnis;
    }
    ergebnis.Trennzeichen =
        !Trennzeichen.isNull()
            ? Trennzeichen
            : ErkenneTrennzeichen(saetze.at(0).Text, saetze.size() > 1 ? saetze.at(1).Text : QString());
    const qsizetype anzahl = saetze.size();
    ergebnis.Tabelle.Zeilen.resize(anzahl);
    QStringList* zeilen = ergebnis.Tabelle.Zeilen.data();
    const QChar trenner = ergebnis.Trennzeichen;
    const auto teil = [&](qsizetype Von, qsizetype Bis) {
        // Records mostly have as many fields as the one before.
        qsizetype felder = 0;
        for (qsizetype k = Von; k < Bis; ++k) {
            zeilen[k] = Felder(saetze.at(k).Text, trenner, felder);
            felder = zeilen[k].size();
        }
    };
    // Each thread splits its own stretch of records into fields; below a few
    // thousand records a thread costs more than it saves.
    const qsizetype teile = std::clamp<qsizetype>(anzahl / 2000, 1, std::max(1, Threads));
    std::vector<std::thread> helfer;
    for (qsizetype t = 1; t < teile; ++t)
        helfer.emplace_back(teil, anzahl * t / teile, anzahl * (t + 1) / teile);
    teil(0, anzahl / teile);
    for (std::thread& h : helfer)
        h.join();
    return ergebnis;
}

tTrennTextErgebnis LiesTrennText(QIODevice& Geraet, QChar Trennzeichen)
{
    // A device that is not open for reading would otherwise deliver no bytes and be reported as
    // empty.
    if (!Geraet.isReadable()) {
        tTrennTextErgebnis ergebnis;
        ergebnis.Fehler = QStringLiteral("Die Daten können nicht gelesen werden: ") + Geraet.errorString();
        return ergebnis;
    }
    return LiesTrennText(Geraet.readAll(), Trennzeichen);
}

tTrennTextErgebnis LiesTrennTextAusDatei(const QString& Pfad, QChar Trennzeichen)
{
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        tTrennTextErgebnis ergebnis;
        ergebnis.Fehler = DateiNichtZuOeffnen(Pfad);
        return ergebnis;
    }
    return LiesTrennText(datei, Trennzeichen);
}
