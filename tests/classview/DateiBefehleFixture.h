#pragma once

#include "../engine/QStringDruck.h"
#include "SkriptPasswort.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenTabelle.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The column whose raw header, without its suffix, is Kopf; -1 if none.
int SpalteZu(const tKlassenTabelle& T, const QString& Kopf);

// Everything the class table can lose in a failed command.
struct tTabellenStand
{
    tTextTabelle Zellen;
    QList<tMarke> Marken;
    QList<bool> Versteckt;
    tProgSteuerParameter Steuerung;
    bool Veraendert = false;

    bool operator==(const tTabellenStand&) const = default;
};

// A class table in a data record of its own, its file commands, real files
// in a temporary folder, and scripted messages, file choices and passwords.
class DateiBefehleTest : public tTestOrdner
{
protected:
    DateiBefehleTest();

    // A file table of n students set up from the default header, with the
    // cells that are hard to write: two lines, "a;b", quotes, an empty cell.
    void FuelleKlasse(int n);
    QString Zelle(int Zeile, const QString& Kopf) const { return m_tabelle.GetCellByHeader(Zeile, Kopf, true); }
    tTabellenStand Stand() const;
    // The data cells of every column of Original, found in Gelesen by the
    // header cut before "//"; a column Gelesen adds must be empty.
    static void ErwarteGleicheDaten(const tTextTabelle& Original, const tTextTabelle& Gelesen);

    tQZ4Dat m_dat;
    tModulStartParameter m_start;
    tKlassenTabelle m_tabelle{m_dat};
    tDateiBefehle m_befehle{m_tabelle, m_start};
    tSkriptPresenter m_meldungen;
    tSkriptDateiAuswahl m_auswahl;
    tSkriptPasswort m_passwort;
};
