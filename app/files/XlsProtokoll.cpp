/*
 * Builds the lines the helper prints and parses them back in the program, so both sides share one
 * definition of the format. Parsing is all or nothing: LiesAntwort fills its result once the last
 * line has been checked, and until then returns an empty, incomplete answer.
 */
#include "app/files/XlsProtokoll.h"

#include <QList>

namespace XlsProtokoll {

namespace {

// Both limits are exclusive: rows run from 0 to 65535, columns from 0 to 255.
constexpr unsigned GroessteZeilen = 65536;
constexpr unsigned GroessteSpalten = 256;

struct tFehlerName
{
    tFehler Fehler;
    const char* Name;
};
// Read in both directions, by FehlerZeile and LiesAntwort. Keiner has no entry, so FehlerZeile
// falls back to KEINE_XLS for it.
constexpr tFehlerName FehlerNamen[] = {
    {tFehler::NichtGefunden, "NICHT_GEFUNDEN"},
    {tFehler::KeineXls, "KEINE_XLS"},
    {tFehler::Kennwort, "KENNWORT"},
    {tFehler::KeinTabellenblatt, "KEIN_TABELLENBLATT"},
};

// Keeps a cell on one line, which splitting the answer at line ends depends on. The backslash is
// escaped too; otherwise a typed backslash followed by n would come back as a line break.
QByteArray Maskiert(const QByteArray& Text)
{
    QByteArray aus;
    aus.reserve(Text.size());
    for (const char c : Text) {
        switch (c) {
        case '\\': aus += "\\\\"; break;
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\r"; break;
        default: aus += c;
        }
    }
    return aus;
}

// Inverse of Maskiert. A trailing backslash or an unknown escape gives false, with Aus then
// holding just the part before it.
bool Demaskiert(const QByteArray& Text, QByteArray& Aus)
{
    Aus.clear();
    Aus.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\\') {
            Aus += Text[i];
            continue;
        }
        if (++i == Text.size())
            return false;
        switch (Text[i]) {
        case '\\': Aus += '\\'; break;
        case 'n': Aus += '\n'; break;
        case 'r': Aus += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// Accepts 0 up to but not including Grenze; Wert is unchanged on failure.
bool Zahl(const QByteArray& Text, unsigned Grenze, unsigned& Wert)
{
    bool ok = false;
    const uint zahl = Text.toUInt(&ok);
    // toUInt also takes signs and blanks the helper never writes.
    if (!ok || Text.isEmpty() || Text[0] < '0' || Text[0] > '9' || zahl >= Grenze)
        return false;
    Wert = zahl;
    return true;
}

} // namespace

QByteArray KopfZeile()
{
    return QByteArray(Kopf) + '\n';
}

QByteArray ZellZeile(const tZelle& Zelle)
{
    return "Z " + QByteArray::number(Zelle.Zeile) + ' ' + QByteArray::number(Zelle.Spalte) + ' ' +
           char(Zelle.Art) + ' ' + Maskiert(Zelle.Wert.toUtf8()) + '\n';
}

QByteArray EndZeile(qint64 Zellen)
{
    return "ENDE " + QByteArray::number(Zellen) + '\n';
}

QByteArray FehlerZeile(tFehler Fehler)
{
    for (const tFehlerName& f : FehlerNamen)
        if (f.Fehler == Fehler)
            return QByteArray("FEHLER ") + f.Name + '\n';
    return "FEHLER KEINE_XLS\n";
}

tAntwort LiesAntwort(const QByteArray& Ausgabe)
{
    tAntwort antwort;
    if (!Ausgabe.endsWith('\n'))
        return antwort;
    // The final line end is cut off first, or split would add an empty last line.
    const QList<QByteArray> zeilen = Ausgabe.left(Ausgabe.size() - 1).split('\n');
    if (zeilen.size() < 2 || zeilen.front() != Kopf)
        return antwort;
    // An error answer is exactly header and error line. An unknown code matches no name and leaves
    // the answer incomplete.
    if (zeilen.size() == 2 && zeilen[1].startsWith("FEHLER ")) {
        for (const tFehlerName& f : FehlerNamen)
            if (zeilen[1].mid(7) == f.Name) {
                antwort.Fehler = f.Fehler;
                antwort.Vollstaendig = true;
            }
        return antwort;
    }
    QList<tZelle> zellen;
    QByteArray text;
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QList<QByteArray> teile = zeilen[i].split(' ');
        // More than five parts are allowed because blanks in the value split it as well.
        if (teile.size() < 5 || teile[0] != "Z" || teile[3].size() != 1)
            return antwort;
        tZelle zelle;
        if (!Zahl(teile[1], GroessteZeilen, zelle.Zeile) || !Zahl(teile[2], GroessteSpalten, zelle.Spalte))
            return antwort;
        zelle.Art = tArt(teile[3][0]);
        if (zelle.Art != tArt::Text && zelle.Art != tArt::Zahl && zelle.Art != tArt::Datum &&
            zelle.Art != tArt::Zeitstempel)
            return antwort;
        // The value may hold blanks itself.
        const qsizetype wertAb = teile[0].size() + teile[1].size() + teile[2].size() + teile[3].size() + 4;
        // The 4 counts the separating blanks: for "Z 12 3 T a b" the value starts at 1+2+1+1+4 = 9
        // and is "a b".
        if (!Demaskiert(zeilen[i].mid(wertAb), text))
            return antwort;
        zelle.Wert = QString::fromUtf8(text);
        if (!zellen.isEmpty()) {
            const tZelle& vorige = zellen.last();
            // Equal positions are refused too, so a cell cannot occur twice.
            if (zelle.Zeile < vorige.Zeile || (zelle.Zeile == vorige.Zeile && zelle.Spalte <= vorige.Spalte))
                return antwort;
        }
        zellen.append(zelle);
    }
    // A count that differs from the cells read means lines were lost or added. chopped(1) removes
    // the line end that split has already taken away here.
    if (zeilen.last() != EndZeile(zellen.size()).chopped(1))
        return antwort;
    antwort.Zellen = zellen;
    antwort.Vollstaendig = true;
    return antwort;
}

} // namespace XlsProtokoll
