#pragma once

#include "app/ui/FensterBilder.h"

#include <functional>

struct tIconDat;
class QWidget;

// Gives every named action and button of window W the image of set N: the
// images of "Icons.db3" where the file has them, the program's own
// otherwise. The set is read only when it is not the one read last, or with
// Erzwingen. Set 0 is the program's own images, so switching back to it
// restores them.
void WendeIconSetAn(tIconDat& Dat, QWidget* W, int N, bool Erzwingen);
// Every open window at once: after a change of the icon set.
void WendeIconSetAufAlleFensterAn(tIconDat& Dat, int N, bool Erzwingen);

// The picture of one name in set N (the program's own when the set lacks it).
QIcon IconSetBild(tIconDat& Dat, const QString& Bildname, int N);

// The icon store as the windows' image source: the set is the setting in
// force, the file is looked for in the template folder once the program's
// folders are known, and copied there from the program's data folder.
class tIconStore : public tBilderAnwender
{
public:
    tIconStore(tIconDat& Dat, std::function<int()> Iconset, std::function<QString()> VorlagenPath,
               QString Programmdatenordner);
    void WendeAn(QWidget* Fenster) override;
    QIcon Bild(const QString& Bildname) override;

private:
    void Vorbereiten();

    tIconDat& FDat;
    std::function<int()> FIconset;
    std::function<QString()> FVorlagenPath;
    QString FProgrammdatenordner;
};

// Where an installed program keeps its data: "share/qz4" beside the folder
// of its executable (in the build tree the same layout).
QString Programmdatenordner();
