/*
 * Turns a table of cell texts into the bytes of a grade file. NotendateiInhalt takes a cut-down
 * copy of the table from NotendateiAuszug, sends its cells, headers included, through
 * NotendateiFeld and joins them with separators and line ends. The functions keep no state between
 * calls, and the table passed in stays unchanged.
 */
#include "app/files/NotendateiSchreiber.h"

namespace {

const QChar Anfuehrung(u'"');
const QChar Trenner(u';');
const QChar ZeilenumbruchImFeld(11); // vertical tab stands for CR LF inside a field
const QString CrLf = QStringLiteral("\r\n");

// CR LF, a lone CR and a lone LF all become CR LF.
QString ZeilenumbruecheVereinheitlicht(const QString& Text)
{
    if (!Text.contains(u'\r') && !Text.contains(u'\n'))
        return Text;
    QString ergebnis;
    ergebnis.reserve(Text.size() + 8);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'\r') {
            ergebnis += CrLf;
            // The LF of a CR LF pair is skipped, or the pair would count as two breaks.
            if (i + 1 < Text.size() && Text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            ergebnis += CrLf;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

} // namespace

QString NotendateiFeld(const QString& Text)
{
    QString feld = ZeilenumbruecheVereinheitlicht(Text);
    const bool hatAnfuehrung = feld.contains(Anfuehrung);
    feld.replace(Anfuehrung, QStringLiteral("\"\""));
    // Quotes without a separator: a"b becomes "a""b", and a break inside stays a real LF.
    if (hatAnfuehrung && !feld.contains(Trenner)) {
        // Readers join the lines of a field with open quotes again.
        feld.replace(CrLf, QStringLiteral("\n"));
        return Anfuehrung + feld + Anfuehrung;
    }
    // A row with a single empty cell would otherwise be an empty line, which LiesTrennText skips.
    if (feld.isEmpty())
        return QStringLiteral("\"\"");
    // Every break holds a CR by now, so this test finds them all.
    if (feld.contains(Trenner) || feld.contains(u'\r')) {
        feld.replace(CrLf, QString(ZeilenumbruchImFeld));
        return Anfuehrung + feld + Anfuehrung;
    }
    return feld;
}

QString NotendateiKopf(const QString& RohKopf)
{
    const qsizetype schnitt = RohKopf.indexOf(QStringLiteral("//"));
    return schnitt < 0 ? RohKopf : RohKopf.left(schnitt);
}

tTextTabelle NotendateiAuszug(const tTextTabelle& Raster)
{
    tTextTabelle auszug;
    if (Raster.IstLeer())
        return auszug;
    const int breite = Raster.AnzahlSpalten();
    // Stays 0 when no header is "ID", and then no column is dropped.
    int erste = 0;
    for (int s = 0; s < breite; ++s) {
        if (NotendateiKopf(Raster.Zelle(0, s)) == QLatin1String("ID")) {
            erste = s;
            break;
        }
    }
    auszug.Zeilen.reserve(Raster.Zeilen.size());
    for (int z = 0; z < Raster.Zeilen.size(); ++z) {
        QStringList zeile;
        zeile.reserve(breite - erste);
        for (int s = erste; s < breite; ++s)
            zeile.append(z == 0 ? NotendateiKopf(Raster.Zelle(z, s)) : Raster.Zelle(z, s));
        auszug.Zeilen.append(zeile);
    }
    return auszug;
}

QByteArray NotendateiInhalt(const tTextTabelle& Raster)
{
    const tTextTabelle auszug = NotendateiAuszug(Raster);
    QString text;
    for (const QStringList& zeile : auszug.Zeilen) {
        for (qsizetype s = 0; s < zeile.size(); ++s) {
            if (s > 0)
                text += Trenner;
            text += NotendateiFeld(zeile.at(s));
        }
        text += CrLf;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
