/*
 * Converts between the calculator's subjects and the grade text that is stored, and between a
 * documentation text and its appended comment. Writing and reading must agree on the separators
 * "|" and "~".
 */
#include "single/EinzelAnalyseErgebnisse.h"

#include "engine/PrognoseBerechnung.h"

#include <QList>

QString LeistungsText(const tPrognoseBerechnung& PB)
{
    QString Text;
    for (int k = 1; k <= PB.AnzahlFaecher(); ++k) {
        const tPFach F = PB.GetFach(k);
        Text += F.Kuerzel + u'|' + F.Niveau + u'|' + F.Note + u'|' + F.Fach + u'~';
    }
    return Text;
}

QList<tLeistungsEintrag> LeistungsEintraege(const QString& Text)
{
    QList<tLeistungsEintrag> Eintraege;
    for (QStringView Teil : QStringView(Text).split(u'~')) {
        // Every entry ends in "~", so "a|b|c|d~" splits into one entry and an empty rest, which is
        // dropped here.
        if (!Teil.contains(u'|'))
            continue;
        const QList<QStringView> Felder = Teil.split(u'|');
        tLeistungsEintrag E;
        E.Kuerzel = Felder.value(0).toString();
        E.Niveau = Felder.value(1).toString();
        E.Note = Felder.value(2).toString();
        E.Fach = Felder.value(3).toString();
        Eintraege << E;
    }
    return Eintraege;
}

void LeistungsTextAnwenden(const QString& Text, tPrognoseBerechnung& PB)
{
    for (const tLeistungsEintrag& E : LeistungsEintraege(Text)) {
        const int k = PB.GetFachIndexByFK(E.Kuerzel, true);
        if (k < 1)
            continue;
        // The row is fetched, changed and set back, so its other fields survive.
        tPFach F = PB.GetFach(k);
        F.Niveau = E.Niveau;
        F.Note = E.Note;
        PB.SetFach(k, F);
    }
}

tDokuMitKommentar TrenneKommentar(const QString& Text)
{
    // The first separator counts; any later one stays part of the comment.
    const qsizetype Pos = Text.indexOf(KommentarTrenner);
    if (Pos < 0)
        return {Text, {}};
    return {Text.left(Pos), Text.mid(Pos + KommentarTrenner.size())};
}

QString FuegeKommentarAn(const QString& Doku, const QString& Kommentar)
{
    return Kommentar.isEmpty() ? Doku : Doku + KommentarTrenner + Kommentar;
}
