#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One row of the icon database.
struct tDBIcon
{
    int ID = 0;
    QString BildName;
    QString Data; // the image's SVG source
    int Collection = 0;
};

// The icon sets of "Icons.db3" and the one of them read last. One instance
// for the run (IconDat()); tests make their own.
struct tIconDat
{
    QString DBFN;       // full path of "Icons.db3"
    QString DBPassword; // the file is opened without one
    bool DBExist = false;
    // The cached set, one line per icon: BildName + " — " + Data. Empty until
    // a set has been read.
    std::optional<QStringList> slIcons;
    int ColID = 0;         // the set in slIcons
    int Lesevorgaenge = 0; // complete reads of a set, for the cache's tests and the benchmark
};

tIconDat& IconDat();

inline const QString IconDBDateiname = QStringLiteral("Icons.db3");
inline const QString IconTrenner = QStringLiteral(" — ");

// Takes the file in the template folder unless the path in force still
// names an existing file. An empty folder (not known yet) changes nothing.
void IconDBVorbereiten(tIconDat& Dat, const QString& VorlagenPath);
// The program's own copy of the file goes into the template folder where
// that lacks one, and replaces a copy it put there before when the program
// brings a new one; a file the school put there or changed stays. True when
// the folder has one afterwards.
bool IconDBBereitstellen(const QString& VorlagenPath, const QString& Programmdatenordner);

// One complete read of set N into the cache. A file that is missing or
// cannot be read is reported once and left alone for the rest of the run.
void LadeIconSet(tIconDat& Dat, int N);
// The SVG source of an image of the cached set; empty when the set lacks it.
// Names match trimmed and in any letter case.
QString GetIconData(const tIconDat& Dat, const QString& Bildname);
