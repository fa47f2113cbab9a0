#include "classview/LeistungsdatenZuordnung.h"

#include "app/messages/Meldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/SpaltenKopf.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QString kAenderung = QStringLiteral("Ä");
const QString kNote = QStringLiteral("-Note");

bool IstNiveauUeberschrift(const QString& Kopf)
{
    return Kopf.compare(u"Niv.", Qt::CaseInsensitive) == 0 || Kopf.compare(u"Niv", Qt::CaseInsensitive) == 0;
}

// The fields of the class table, by what a file may call them.
struct tFelder
{
    QHash<QString, int> Genau;   // field name, lower case
    QHash<QString, int> Kuerzel; // subject code of a grade column, lower case
    QHash<QString, int> Niveau;  // subject code of a level column, lower case
    QList<int> Spalten;          // the columns that take data, in order
};

tFelder FelderVon(const tKlassenTabelle& Ziel)
{
    tFelder F;
    for (int c = 0; c < Ziel.Spaltenzahl(); ++c)
        if (const QString roh = Ziel.RohKopf(c); !roh.isEmpty() && roh != kAenderung)
            F.Spalten << c;
    // From the right, so that of equal headers the first column is the one found.
    for (qsizetype i = F.Spalten.size() - 1; i >= 0; --i) {
        const int c = F.Spalten.at(i);
        const QString feld = KopfOhneZusatz(Ziel.RohKopf(c)).trimmed();
        F.Genau.insert(feld.toLower(), c);
        if (const qsizetype pos = feld.indexOf(kNote); pos >= 0)
            F.Kuerzel.insert(feld.left(pos).toLower(), c);
        if (IstNiveauSpalte(feld))
            F.Niveau.insert(FachcodeAusKopf(feld).toLower(), c);
    }
    return F;
}

// What an unmatched column of the file holds, judged by its cells: grades
// (1 to 6, with tendency), levels (E, G), or anything else.
enum class tInhalt { Sonstiges, Noten, Niveaus };

tInhalt InhaltDerSpalte(const tTextTabelle& T, int Spalte)
{
    static const QRegularExpression note(QStringLiteral("^[1-6][+-]?$"));
    bool noten = true;
    bool niveaus = true;
    bool etwas = false;
    for (int r = 1; r <= T.AnzahlDatensaetze(); ++r) {
        const QString z = T.Zelle(r, Spalte).trimmed();
        if (z.isEmpty() || z == u"-")
            continue;
        etwas = true;
        noten = noten && note.match(z).hasMatch();
        niveaus = niveaus && (z.compare(u"E", Qt::CaseInsensitive) == 0 || z.compare(u"G", Qt::CaseInsensitive) == 0);
    }
    if (!etwas)
        return tInhalt::Sonstiges;
    return noten ? tInhalt::Noten : niveaus ? tInhalt::Niveaus : tInhalt::Sonstiges;
}

// A field of the program's own tables that this table does not carry or
// never takes from a file (the change marker, "Varnik" in a file table): the
// file is not foreign for holding it.
bool IstEigenesFeld(const QString& Kopf)
{
    static const QStringList felder = [] {
        QStringList f = StandardKopf().split(u';');
        f << QStringLiteral("Begründung");
        return f;
    }();
    return felder.contains(Kopf, Qt::CaseInsensitive);
}

QString FremdeSpalte(const tTextTabelle& T, int Spalte, bool Doppelt)
{
    QString name = KopfOhneZusatz(T.Kopf().value(Spalte)).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Spalte %1").arg(Spalte + 1);
    if (Doppelt)
        return name + QStringLiteral(" (doppelt)");
    const tInhalt inhalt = InhaltDerSpalte(T, Spalte);
    if (name.contains(kNote, Qt::CaseInsensitive) || inhalt == tInhalt::Noten)
        return name + QStringLiteral(" (Noten ohne passendes Fach)");
    if (name.contains(u"-Niv", Qt::CaseInsensitive) || IstNiveauUeberschrift(name) || inhalt == tInhalt::Niveaus)
        return name + QStringLiteral(" (Niveaus ohne passendes Fach)");
    return name;
}

} // namespace

QList<int> ZielSpaltenDerDatei(const tKlassenTabelle& Ziel, const tTextTabelle& Staging,
                               tLeistungsdatenZuordnung* Ergebnis)
{
    const tFelder felder = FelderVon(Ziel);
    QStringList kopf = Staging.Kopf();
    for (QString& k : kopf)
        k = KopfOhneZusatz(k).trimmed();
    const int n = int(kopf.size());
    QList<int> zielDerDatei(n, -1);
    QList<bool> vergeben(Ziel.Spaltenzahl(), false); // class-table columns already filled
    int anzahlVergeben = 0;
    const auto vergib = [&](int j, int c) {
        if (c < 0 || vergeben[c])
            return false;
        zielDerDatei[j] = c;
        vergeben[c] = true;
        ++anzahlVergeben;
        return true;
    };

    for (int j = 0; j < n; ++j)
        if (!kopf[j].isEmpty())
            vergib(j, felder.Genau.value(kopf[j].toLower(), -1));
    for (int j = 0; j < n; ++j)
        if (zielDerDatei[j] < 0 && !kopf[j].isEmpty())
            vergib(j, felder.Kuerzel.value(kopf[j].toLower(), -1));
    // The grid shows every level as "Niv."; its own exports put it in front of
    // the subject's grade, a table laid out by hand may put it behind.
    const auto niveauZu = [&](int Nachbar) {
        if (Nachbar < 0 || Nachbar >= n || zielDerDatei[Nachbar] < 0)
            return -1;
        const QString feld = KopfOhneZusatz(Ziel.RohKopf(zielDerDatei[Nachbar]));
        if (!IstNotenSpalte(feld))
            return -1;
        return felder.Niveau.value(FachcodeAusKopf(feld).toLower(), -1);
    };
    for (int j = 0; j < n; ++j)
        if (zielDerDatei[j] < 0 && IstNiveauUeberschrift(kopf[j]) && !vergib(j, niveauZu(j + 1)))
            vergib(j, niveauZu(j - 1));

    if (Ergebnis) {
        Ergebnis->Spalten = int(felder.Spalten.size());
        Ergebnis->Zugeordnet = anzahlVergeben;
        Ergebnis->NichtZugeordnet.clear();
        for (const int c : felder.Spalten) {
            if (vergeben[c])
                continue;
            // Named as the lookup tried it last: a grade column by its code.
            QString schluessel = KopfOhneZusatz(Ziel.RohKopf(c));
            if (const qsizetype pos = schluessel.indexOf(kNote); pos >= 0)
                schluessel.truncate(pos);
            if (!Ergebnis->NichtZugeordnet.contains(schluessel))
                Ergebnis->NichtZugeordnet << schluessel;
        }
        Ergebnis->Fremd.clear();
        for (int j = 0; j < n; ++j) {
            if (zielDerDatei[j] >= 0)
                continue;
            const bool eigen = IstEigenesFeld(kopf[j]);
            const bool doppelt = !kopf[j].isEmpty() && (felder.Genau.contains(kopf[j].toLower()) ||
                                                        felder.Kuerzel.contains(kopf[j].toLower()));
            if (eigen && !doppelt)
                continue;
            Ergebnis->Fremd << FremdeSpalte(Staging, j, doppelt);
        }
    }
    return zielDerDatei;
}

tLeistungsdatenZuordnung OrdneLeistungsdatenZu(tKlassenTabelle& Ziel, const tTextTabelle& Staging)
{
    tLeistungsdatenZuordnung ergebnis;
    const QList<int> ziel = ZielSpaltenDerDatei(Ziel, Staging, &ergebnis);
    const int k = Staging.AnzahlDatensaetze();
    ergebnis.Datensaetze = k;
    Ziel.SetzeGroesse(k + 1, Ziel.Spaltenzahl());
    for (int j = 0; j < ziel.size(); ++j) {
        if (ziel[j] < 0)
            continue;
        for (int r = 1; r <= k; ++r)
            Ziel.SetzeZelle(r, ziel[j], Staging.Zelle(r, j));
    }
    return ergebnis;
}

QString ZuordnungsHinweis(const tLeistungsdatenZuordnung& Z)
{
    const auto liste = [](const QStringList& L) {
        return L.isEmpty() ? QStringLiteral("keine") : MeldungsDaten(L.join(QStringLiteral(", ")));
    };
    QString text = QString::number(Z.Zugeordnet) + QStringLiteral(" von ") + QString::number(Z.Spalten) +
                   QStringLiteral(" Spalten konnten zugeordnet werden.") + QLatin1Char('\r') +
                   QStringLiteral("Nicht zugeordnete Spalten: ") + liste(Z.NichtZugeordnet);
    if (!Z.Fremd.isEmpty())
        text += QLatin1Char('\r') + QStringLiteral("Spalten der Datei ohne Zuordnung: ") + liste(Z.Fremd);
    return text;
}
