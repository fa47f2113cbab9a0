#include "classview/HostRechteAnmeldung.h"
#include "DemoHostFixture.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/HostBefehle.h"
#include "classview/KlassenTabelle.h"
#include "classview/VarnikHostAnmeldung.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

const QString kPasswort = QStringLiteral("Demo-Schule-2024");

struct tDemo
{
    tSkriptPresenter Presenter;
    tDemoOeffnung Demo{DemoHostPfad(QStringLiteral("Varnik.udl"))};

    // A copy of the opened school with the chosen period; the user logged
    // in through the batch tool's login.
    std::unique_ptr<tHostRechte> MeldeAn(const QString& Name, const QString& Passwort, int Jahr, int Abschnitt,
                                         QString& Fehler)
    {
        tQZ4Dat Dat = Demo.Dat;
        return MeldeAn(Dat, Name, Passwort, Jahr, Abschnitt, Fehler);
    }
    std::unique_ptr<tHostRechte> MeldeAn(tQZ4Dat& Dat, const QString& Name, const QString& Passwort, int Jahr,
                                         int Abschnitt, QString& Fehler)
    {
        Dat.Schuljahr = Jahr;
        Dat.Abschnitt = Abschnitt;
        return tVarnikHostAnmeldung().Anmelden(Demo.DM, Dat, Name, Passwort, Fehler);
    }
};

} // namespace

// What each role may do with a class, in the host's current period 2024/2
// and in past ones; the host's lock on grades is not the adapter's.
TEST(AnmeldungsRechte, RollenJeLernabschnitt)
{
    tDemo d;
    ASSERT_TRUE(d.Demo.Ok);
    ASSERT_EQ(d.Demo.Dat.VarnikDaten.Schuljahr, 2024);
    ASSERT_EQ(d.Demo.Dat.VarnikDaten.Abschnitt, 2);
    const struct
    {
        const char* Name;
        int Jahr, Abschnitt;
        const char* Klasse;
        bool Admin, Sehen, Prognose, Noten;
    } faelle[] = {
        {"Admin", 2024, 2, "10a", true, true, true, true},
        {"Admin", 2023, 1, "08b", true, true, true, true},
        {"OVK", 2024, 2, "10a", false, true, false, false}, // head: sees every class, changes nothing
        {"OVK", 2022, 1, "08a", false, true, false, false},
        {"BRG", 2024, 2, "09b", false, true, false, false},  // deputy head as the head
        {"WIL", 2024, 2, "10a", false, true, true, true},    // department head
        {"WIL", 2024, 1, "10a", false, true, false, false},  // past period: sees, changes nothing
        {"KRA", 2024, 2, "10a", false, true, true, false},   // class teacher: forecasts, no grades
        {"KRA", 2024, 2, "09a", false, false, false, false}, // another class
        {"KRA", 2024, 1, "10a", false, true, false, false},
        {"KRA", 2023, 2, "10a", false, false, false, false}, // no class of his in that period
        {"MEI", 2024, 2, "10b", false, true, true, false},   // deputy class teacher
        {"LOR", 2024, 2, "10a", false, false, false, false}, // no rights
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2.%3 %4").arg(f.Name).arg(f.Jahr).arg(f.Abschnitt).arg(f.Klasse).toStdString());
        QString Fehler;
        const std::unique_ptr<tHostRechte> r = d.MeldeAn(f.Name, kPasswort, f.Jahr, f.Abschnitt, Fehler);
        ASSERT_TRUE(r) << Fehler.toStdString();
        EXPECT_EQ(r->IstVarnikAdmin(), f.Admin);
        EXPECT_EQ(r->DarfKlasseSehen(f.Klasse), f.Sehen);
        EXPECT_EQ(r->DarfPrognoseAendern(f.Klasse), f.Prognose);
        EXPECT_EQ(r->DarfNotenAendern(f.Klasse), f.Noten);
    }
    EXPECT_TRUE(d.Presenter.Meldungen().isEmpty());
}

TEST(AnmeldungsRechte, AnmeldungMitFehlertext)
{
    tDemo d;
    ASSERT_TRUE(d.Demo.Ok);
    const struct
    {
        const char* Name;
        QString Passwort;
        const char* Fehler; // empty: logged in
    } faelle[] = {
        {"kra", kPasswort, ""},
        {" ADMIN ", kPasswort, ""},
        {"KRA", QStringLiteral("demo-schule-2024"), "Passwort falsch"},
        {"NIEMAND", kPasswort, "Benutzer nicht in Varnik-Datenbank"},
        {"", kPasswort, "Benutzername nicht angegeben"},
        {"PRAKT", QString(), ""}, // empty hash: only the empty password
        {"PRAKT", kPasswort, "Passwort falsch"},
        {"qz4admin", StandardAdminPasswort(), "Passwort falsch"}, // the module's own administrator is no host user
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        QString Fehler;
        const std::unique_ptr<tHostRechte> r = d.MeldeAn(f.Name, f.Passwort, 2024, 2, Fehler);
        EXPECT_EQ(r != nullptr, *f.Fehler == '\0');
        EXPECT_EQ(Fehler, QString::fromUtf8(f.Fehler));
    }
}

// The class shown with these rights: the host's lock and the period rule on top.
TEST(AnmeldungsRechte, KlasseZeigenMitSperreUndLernabschnitt)
{
    tDemo d;
    ASSERT_TRUE(d.Demo.Ok);
    const struct
    {
        const char* Name;
        int Jahr, Abschnitt;
        bool Gesperrt;
        bool Noten, Prognose;
    } faelle[] = {
        {"WIL", 2024, 2, false, true, true},   {"WIL", 2024, 2, true, false, true},
        {"WIL", 2024, 1, false, false, false}, {"KRA", 2024, 2, false, false, true},
        {"Admin", 2024, 1, false, true, true}, {"Admin", 2024, 1, true, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2.%3 %4").arg(f.Name).arg(f.Jahr).arg(f.Abschnitt).arg(f.Gesperrt).toStdString());
        tQZ4Dat Dat = d.Demo.Dat;
        Dat.VarnikDaten.NotenGesperrt = f.Gesperrt;
        QString Fehler;
        const std::unique_ptr<tHostRechte> r = d.MeldeAn(Dat, f.Name, kPasswort, f.Jahr, f.Abschnitt, Fehler);
        ASSERT_TRUE(r) << Fehler.toStdString();
        ASSERT_TRUE(LiesLernAbschnittKlassenLeistungsdaten(d.Demo.DM, Dat, QStringLiteral("10a")));
        ASSERT_GT(Dat.KlasseLeistungsdaten.AnzahlLD(), 0);
        tPrognoseBerechnung PB;
        UebergibFachregeln(Dat.Parameter, PB);
        tKlassenTabelle T(Dat);
        tHostBefehle B(T, d.Demo.DM, *r, PB);
        B.KlasseZeigen(QStringLiteral("10a"));
        EXPECT_EQ(T.UserDarfNotenAendern, f.Noten);
        EXPECT_EQ(T.UserDarfPrognoseAendern, f.Prognose);
    }
}
