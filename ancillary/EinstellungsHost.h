#pragma once

#include "hostdb/records/Stammdaten.h"

#include <QStringList>

class TDMQZ4;
struct tQZ4Dat;

// What the settings dialog needs of the host database. Tests and the offline
// program give their own.
class tEinstellungsHost
{
public:
    virtual ~tEinstellungsHost() = default;
    virtual bool IstOffline() const { return true; }
    virtual bool IstDatenbankOffen() const { return false; }
    // Opens it with its own messages; false when it cannot be opened.
    virtual bool OeffneDatenbank() { return false; }
    virtual void SchliesseDatenbank() {}
    // A host administrator sees and changes the department settings.
    virtual bool IstHostAdministrator() const { return false; }
    // The host's departments with their classes; false when they could not be read.
    virtual bool LiesAbteilungen(tAbteilungen& /*Abteilungen*/) { return false; }
    // The foreign-language subjects of the host's subject table.
    virtual QStringList Fremdsprachen() const { return {}; }
};

// The desktop program's host database.
class tVarnikEinstellungsHost : public tEinstellungsHost
{
public:
    tVarnikEinstellungsHost(TDMQZ4& DM, tQZ4Dat& Dat, bool Offline) : FDM(DM), FDat(Dat), FOffline(Offline) {}
    bool IstOffline() const override;
    bool IstDatenbankOffen() const override;
    bool OeffneDatenbank() override;
    void SchliesseDatenbank() override;
    bool IstHostAdministrator() const override;
    bool LiesAbteilungen(tAbteilungen& Abteilungen) override;
    QStringList Fremdsprachen() const override;
    void SetzeOffline(bool Offline) { FOffline = Offline; }

private:
    TDMQZ4& FDM;
    tQZ4Dat& FDat;
    bool FOffline;
};
