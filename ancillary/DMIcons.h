#pragma once

#include "ancillary/IconDat.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

// Reads the icon sets out of "Icons.db3". The file is opened read-only: a
// vanished file must not come back as an empty one, and the only statement
// is the fixed reading of one set, its number a bound value.
class TdmIcons
{
public:
    explicit TdmIcons(tIconDat& Dat);
    ~TdmIcons();
    TdmIcons(const TdmIcons&) = delete;
    TdmIcons& operator=(const TdmIcons&) = delete;

    bool OpenDBIcons();
    void CloseDBIcons();
    // Fills slIcons with set aNewID; a cache hit when that set is in it.
    bool GetslIconsFromDB(int aNewID);

private:
    bool OpenQryIcons(int Collection);
    bool GetIconFromDB(tDBIcon& Icon);

    tIconDat& FDat;
    QString FVerbindung;
    std::unique_ptr<QSqlQuery> qryIcons;
};
