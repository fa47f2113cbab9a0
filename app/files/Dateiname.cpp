/*
 * Builds folder and file names from a mask with tokens such as <k> or <nv>, and cleans or checks
 * single names. BaueDateiname() unifies the separators, expands the name tokens, insists that the
 * mask names the student, then resolves the mask part by part. Splitting comes before the values
 * go in, and known values are cleaned, so a slash inside a value cannot open a new folder.
 */
#include "app/files/Dateiname.h"

#include "engine/Uhr.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString kUnvollstaendig = QStringLiteral("Unvollständige Dateimaske!");
const QString kUngueltigeZeichen = QStringLiteral("\\/:*?\"<>|");

// A value from the database becomes part of a path: besides the characters
// the platforms forbid, control characters must not get through either.
QString sichererWert(const QString& Wert)
{
    QString ergebnis = BereinigeDateiname(Wert);
    for (QChar& c : ergebnis) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    }
    return ergebnis;
}

// Upper and lower case are alike. An invalid birth date gives an empty text, so <nvgd> then ends
// in a comma and a space.
QString tokenWert(const QString& Token, const QString& TextG, const tDateinamenWerte& W)
{
    const QString t = Token.toLower();
    const QString gd = W.Geburtsdatum.isValid() ? W.Geburtsdatum.toString(QStringLiteral("dd_MM_yyyy")) : QString();
    if (t == u"a" || t == u"ab")
        return QString::number(W.Abschnitt);
    if (t == u"s" || t == u"sj")
        return QString::number(W.Schuljahr);
    if (t == u"d")
        return tUhr::Jetzt().date().toString(QStringLiteral("yyyy_MM_dd"));
    if (t == u"z")
        return tUhr::Jetzt().time().toString(QStringLiteral("hh_mm_ss"));
    // Only the last suffix goes: "10a.2024.csv" gives "10a.2024".
    if (t == u"f")
        return QFileInfo(W.Datei).completeBaseName();
    if (t == u"g")
        return TextG;
    if (t == u"j")
        return W.Jahrgang;
    if (t == u"k" || t == u"kl")
        return W.Klasse;
    if (t == u"n")
        return W.Name;
    if (t == u"v")
        return W.Vorname;
    if (t == u"nv")
        return W.Name + QStringLiteral(", ") + W.Vorname;
    if (t == u"in")
        return W.Name.left(1).toUpper();
    if (t == u"gd")
        return gd;
    if (t == u"nvgd")
        return QStringList{W.Name, W.Vorname, gd}.join(QStringLiteral(", "));
    return QStringLiteral("?");
}

// Has to list the same tokens as tokenWert(): one answered there but absent here would put its
// value into the path uncleaned.
bool istBekanntesToken(const QString& Token)
{
    static const QStringList bekannt = {"a", "ab", "s", "sj", "d",  "z",  "f",  "g",   "j",
                                        "k", "kl", "n", "v",  "nv", "in", "gd", "nvgd"};
    return bekannt.contains(Token.toLower());
}

// The open "<nv" covers both <nv> and <nvgd>. The separate tokens count only in this order with
// exactly a comma and one space between them.
bool nenntSchueler(const QString& Text)
{
    return Text.contains(QStringLiteral("<nv"), Qt::CaseInsensitive) ||
           Text.contains(QStringLiteral("<n>, <v>"), Qt::CaseInsensitive);
}

// Replaces the tokens of one path part; false for a "<" without ">".
bool loeseTeilAuf(const QString& Teil, const QString& TextG, const tDateinamenWerte& Werte, QString& Ergebnis)
{
    Ergebnis.clear();
    qsizetype pos = 0;
    while (pos < Teil.size()) {
        const qsizetype auf = Teil.indexOf(QLatin1Char('<'), pos);
        if (auf < 0) {
            Ergebnis += Teil.mid(pos);
            break;
        }
        const qsizetype zu = Teil.indexOf(QLatin1Char('>'), auf + 1);
        if (zu < 0)
            return false;
        Ergebnis += Teil.mid(pos, auf - pos);
        const QString token = Teil.mid(auf + 1, zu - auf - 1);
        const QString wert = tokenWert(token, TextG, Werte);
        // A class "10/2" becomes "10_2". The "?" of an unknown token skips the cleaning, which
        // would turn it into "_", and so stays visible in the result.
        Ergebnis += istBekanntesToken(token) ? sichererWert(wert) : wert;
        pos = zu + 1;
    }
    // Values alone must not form "." or "..", which would name a folder.
    if (Ergebnis != Teil && !Ergebnis.isEmpty() && Ergebnis.count(QLatin1Char('.')) == Ergebnis.size())
        Ergebnis.fill(QLatin1Char('_'));
    return true;
}

} // namespace

bool BaueDateiname(const QString& Maske, const QString& TextG, const tDateinamenWerte& Werte,
                   tDateinamenErgebnis& Ergebnis, QString& Fehler)
{
    Ergebnis = {};
    Fehler.clear();

    QString maske = Maske;
    maske.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The longer token is looked for first, and only one of the two is expanded, at its first
    // occurrence. Later ones are still resolved by tokenWert().
    const qsizetype nvgd = maske.indexOf(QStringLiteral("<nvgd>"), 0, Qt::CaseInsensitive);
    if (nvgd >= 0) {
        maske.replace(nvgd, 6, QStringLiteral("<n>, <v>, <gd>"));
    } else {
        const qsizetype nv = maske.indexOf(QStringLiteral("<nv>"), 0, Qt::CaseInsensitive);
        if (nv >= 0)
            maske.replace(nv, 4, QStringLiteral("<n>, <v>"));
    }
    if (!nenntSchueler(maske)) {
        Fehler = kUnvollstaendig;
        return false;
    }

    const QStringList teile = maske.split(QLatin1Char('/'));
    QStringList aufgeloest;
    qsizetype namensTeil = -1;
    for (const QString& teil : teile) {
        QString text;
        // The result is filled only after the loop, so a failure here leaves it empty.
        if (!loeseTeilAuf(teil, TextG, Werte, text)) {
            Fehler = kUnvollstaendig;
            return false;
        }
        if (namensTeil < 0 && nenntSchueler(teil))
            namensTeil = aufgeloest.size();
        aufgeloest.append(text);
    }
    if (namensTeil < 0) { // a name token cut by a separator
        Fehler = kUnvollstaendig;
        return false;
    }

    // For 10a and Muster, Eva the mask "<k>/<nv>/<s>/Blatt" gives the file "Blatt", Ordner
    // "10a/Muster, Eva/2024/" in school year 2024 and NamensOrdner "10a/Muster, Eva/". A mask
    // ending in a separator gives an empty file name.
    Ergebnis.Dateiname = aufgeloest.last();
    const QStringList ordner = aufgeloest.mid(0, aufgeloest.size() - 1);
    if (!ordner.isEmpty())
        Ergebnis.Ordner = ordner.join(QLatin1Char('/')) + QLatin1Char('/');
    // When the student is named only in the file name, namensTeil equals the folder count and
    // NamensOrdner stays empty.
    if (namensTeil < ordner.size())
        Ergebnis.NamensOrdner = ordner.mid(0, namensTeil + 1).join(QLatin1Char('/')) + QLatin1Char('/');
    return true;
}

// Replaces one character by one, so the length stays: "10:a?" becomes "10_a_". Control characters
// and dots pass through; the callers here deal with those themselves.
QString BereinigeDateiname(const QString& Text)
{
    QString ergebnis = Text;
    for (QChar& c : ergebnis) {
        if (kUngueltigeZeichen.contains(c))
            c = QLatin1Char('_');
    }
    return ergebnis;
}

QString SichererDateiname(const QString& Name)
{
    QString sicher = BereinigeDateiname(Name);
    for (QChar& c : sicher)
        if (c.unicode() < 0x20)
            c = u'_';
    // Only the leading dots are replaced, which rules out "..", and hidden files on Unix:
    // "..a.txt" becomes "__a.txt".
    for (qsizetype i = 0; i < sicher.size() && sicher.at(i) == u'.'; ++i)
        sicher[i] = u'_';
    return sicher;
}

// Judges the name as it stands and changes nothing. Unlike SichererDateiname() it lets a leading
// dot pass, as in ".a", but refuses blank names and the two folder names.
bool IstGueltigerDateiname(const QString& Name)
{
    if (Name.trimmed().isEmpty() || Name == u"." || Name == u"..")
        return false;
    for (const QChar c : Name) {
        if (c.unicode() < 0x20 || kUngueltigeZeichen.contains(c))
            return false;
    }
    return true;
}
