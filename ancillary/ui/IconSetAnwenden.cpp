/*
 * Puts images on the actions and buttons of windows, taken from the chosen icon set or else from
 * the program's own SVG sources. The free functions first reload the set in the shared tIconDat
 * when its number differs, then look up the image for each named object; both sources end in one
 * cache keyed by the SVG text. tIconStore asks its callbacks for the set number and the template
 * folder at each use, and prepares the icon file before it hands over to those functions.
 */
#include "ancillary/ui/IconSetAnwenden.h"

#include "ancillary/IconDat.h"
#include "ancillary/ui/EntworfeneBilder.h"
#include "ancillary/ui/SvgBild.h"
#include "app/start/Installation.h"
#include "app/start/ModulStartParameter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QWidget>

namespace {

// One icon per source for the run: the windows share them, and the engines'
// pixmap cache stays warm across windows.
QIcon BildAusQuelle(const QByteArray& Svg)
{
    // Keyed by the source bytes, so two names with the same drawing share one icon. A null icon is
    // kept too, which spares a broken source a second parse.
    static QHash<QByteArray, QIcon> bilder;
    const auto gefunden = bilder.constFind(Svg);
    if (gefunden != bilder.constEnd())
        return *gefunden;
    const QIcon bild = SvgBild(Svg);
    bilder.insert(Svg, bild);
    return bild;
}

QIcon Bild(const tIconDat& Dat, const QString& Bildname, bool AusDemSatz)
{
    if (AusDemSatz && Dat.DBExist) {
        const QString daten = GetIconData(Dat, Bildname);
        if (!daten.isEmpty()) {
            const QIcon bild = BildAusQuelle(daten.toUtf8());
            // An entry that is missing from the set or is no valid SVG falls through to the
            // program's own image, name by name, so a set may be incomplete.
            if (!bild.isNull())
                return bild;
        }
    }
    return BildAusQuelle(EntworfenesBild(Bildname));
}

void SetzeBilder(const tIconDat& Dat, QWidget* W, bool AusDemSatz)
{
    QList<QAction*> aktionen = W->findChildren<QAction*>();
    // The child search misses actions that were added to W but belong to another parent. One found
    // both ways merely gets its icon twice.
    aktionen += W->actions();
    for (QAction* aktion : std::as_const(aktionen)) {
        const QString name = Bildname(aktion);
        if (!name.isEmpty())
            aktion->setIcon(Bild(Dat, name, AusDemSatz));
    }
    const QList<QAbstractButton*> knoepfe = W->findChildren<QAbstractButton*>();
    for (QAbstractButton* knopf : knoepfe) {
        const QString name = Bildname(knopf);
        if (!name.isEmpty())
            knopf->setIcon(Bild(Dat, name, AusDemSatz));
    }
}

} // namespace

namespace {

// Set 0 is the program's own images; a set that could not be read shows them too.
bool AusDemSatz(const tIconDat& Dat, int N)
{
    // ColID has to match N, or images of the set read before would appear under the new number.
    return N > 0 && Dat.DBExist && Dat.slIcons && Dat.ColID == N;
}

void LadeWennNoetig(tIconDat& Dat, int N, bool Erzwingen)
{
    if (Dat.DBExist && (N != Dat.ColID || Erzwingen))
        LadeIconSet(Dat, N);
}

} // namespace

void WendeIconSetAn(tIconDat& Dat, QWidget* W, int N, bool Erzwingen)
{
    if (!W)
        return;
    LadeWennNoetig(Dat, N, Erzwingen);
    SetzeBilder(Dat, W, AusDemSatz(Dat, N));
}

void WendeIconSetAufAlleFensterAn(tIconDat& Dat, int N, bool Erzwingen)
{
    // One read for all of them.
    LadeWennNoetig(Dat, N, Erzwingen);
    for (QWidget* fenster : QApplication::topLevelWidgets())
        SetzeBilder(Dat, fenster, AusDemSatz(Dat, N));
}

QIcon IconSetBild(tIconDat& Dat, const QString& Bildname, int N)
{
    LadeWennNoetig(Dat, N, false);
    return Bild(Dat, Bildname, AusDemSatz(Dat, N));
}

tIconStore::tIconStore(tIconDat& Dat, std::function<int()> Iconset, std::function<QString()> VorlagenPath,
                       QString Programmdatenordner)
    : FDat(Dat), FIconset(std::move(Iconset)), FVorlagenPath(std::move(VorlagenPath)),
      FProgrammdatenordner(std::move(Programmdatenordner))
{
}

void tIconStore::Vorbereiten()
{
    const QString vorlagen = FVorlagenPath ? FVorlagenPath() : QString();
    // Once DBFN is filled there is nothing left to do; while the folder is still unknown, a later
    // call tries again.
    if (vorlagen.isEmpty() || !FDat.DBFN.isEmpty())
        return;
    // The central template folder belongs to the host's installation: nothing is put there.
    if (!ModulStartParameter().VarnikzentralModus)
        IconDBBereitstellen(vorlagen, FProgrammdatenordner);
    IconDBVorbereiten(FDat, vorlagen);
}

void tIconStore::WendeAn(QWidget* Fenster)
{
    Vorbereiten();
    WendeIconSetAn(FDat, Fenster, FIconset ? FIconset() : 0, false);
}

QIcon tIconStore::Bild(const QString& Bildname)
{
    Vorbereiten();
    return IconSetBild(FDat, Bildname, FIconset ? FIconset() : 0);
}

QString Programmdatenordner()
{
    return ProgrammDatenOrdner(QCoreApplication::applicationFilePath());
}
