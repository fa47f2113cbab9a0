#pragma once

#include "ancillary/EinstellungsHost.h"

// A host database for the settings dialog's tests: two departments (ids 1
// and 11, so a prefix cannot pass for an id), three foreign languages, and
// counts of the openings and closings.
class tTestEinstellungsHost : public tEinstellungsHost
{
public:
    bool IstOffline() const override { return false; }
    bool IstDatenbankOffen() const override { return Offen; }
    bool OeffneDatenbank() override
    {
        ++Geoeffnet;
        return Offen = true;
    }
    void SchliesseDatenbank() override
    {
        ++Geschlossen;
        Offen = false;
    }
    bool IstHostAdministrator() const override { return Admin; }
    bool LiesAbteilungen(tAbteilungen& A) override
    {
        A.clear();
        A.insert(1, {1, QStringLiteral("Sekundarstufe I"), QStringLiteral("MÜL"), {}, QStringLiteral("5a;5b;"), true});
        A.insert(11, {11, QStringLiteral("Oberstufe"), QStringLiteral("SCH"), {}, QStringLiteral("EF;Q1;"), true});
        return true;
    }
    QStringList Fremdsprachen() const override
    {
        return {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("L")};
    }

    bool Offen = false;
    bool Admin = true;
    int Geoeffnet = 0;
    int Geschlossen = 0;
};
