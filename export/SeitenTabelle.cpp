#include "export/SeitenTabelle.h"

#include "export/ExportTabelle.h"
#include "export/Schriftfamilie.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr int kA4Kurz = 11906;
constexpr int kA4Lang = 16838;
constexpr int kRand = 567; // 1 cm
constexpr int kZellrand = 30;
constexpr int kHochformatBisSpalten = 8;
constexpr int kMessPixel = 100;  // the text is measured at this size and scaled
constexpr double kZugabe = 1.04; // word processors measure a little wider than we do
constexpr int kZugabeTwips = 10; // and round each line up
constexpr int kKleinsteHalbpunkte = 8;

} // namespace

tSeitenTabelle LegeSeitenTabelleAus(const tExportTabelle& Tabelle)
{
    tSeitenTabelle L;
    L.Schriftart = DokumentSchriftart(Tabelle.Schriftart());
    L.Rand = kRand;
    L.Zellrand = kZellrand;

    const QList<int> spalten = Tabelle.SichtbareSpalten();
    const QList<int> zeilen = Tabelle.SichtbareZeilen();
    QFont normal(L.Schriftart);
    normal.setPixelSize(kMessPixel);
    QFont fett = normal;
    fett.setBold(true);
    const QFontMetricsF massNormal(normal);
    const QFontMetricsF massFett(fett);

    // Width of each column's widest line in points per point of font size.
    QList<double> bedarf;
    double summe = 0;
    for (const int s : spalten) {
        double breitest = 0;
        for (const int z : zeilen) {
            const QFontMetricsF& mass = Tabelle.Fett(z, s) ? massFett : massNormal;
            for (const QString& zeile : Tabelle.Anzeigetext(z, s).split(QLatin1Char('\n')))
                breitest = std::max(breitest, mass.horizontalAdvance(zeile) / kMessPixel);
        }
        bedarf << breitest;
        summe += breitest;
    }

    const int n = int(spalten.size());
    const int fest = n * (2 * kZellrand + kZugabeTwips);
    const int vorgabe = 2 * (Tabelle.Schriftgroesse() > 0 ? Tabelle.Schriftgroesse() : 10);
    const auto passendeHalbpunkte = [&](int Verfuegbar) {
        if (summe <= 0)
            return vorgabe;
        // summe * Punkte * 20 twips * Zugabe + fest <= Verfuegbar
        const double punkte = (Verfuegbar - fest) / (summe * 20 * kZugabe);
        return std::min(vorgabe, int(std::floor(punkte * 2)));
    };
    const int hochBreite = kA4Kurz - 2 * kRand;
    const int querBreite = kA4Lang - 2 * kRand;
    L.Quer = n > kHochformatBisSpalten || passendeHalbpunkte(hochBreite) < vorgabe;
    L.Papierbreite = L.Quer ? kA4Lang : kA4Kurz;
    L.Papierhoehe = L.Quer ? kA4Kurz : kA4Lang;
    const int verfuegbar = L.Quer ? querBreite : hochBreite;
    L.Halbpunkte = std::max(kKleinsteHalbpunkte, passendeHalbpunkte(verfuegbar));

    int gesamt = 0;
    for (const double b : bedarf) {
        const int breite = int(std::ceil(b * L.Halbpunkte * 10 * kZugabe)) + 2 * kZellrand + kZugabeTwips;
        L.Breiten << breite;
        gesamt += breite;
    }
    // Even the smallest font is too wide: the columns share the page, and
    // the longest texts break.
    if (gesamt > verfuegbar)
        for (int& b : L.Breiten)
            b = int(qint64(b) * verfuegbar / gesamt);
    return L;
}
