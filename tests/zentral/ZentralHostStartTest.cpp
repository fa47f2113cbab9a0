#include "../classview/ProtokollStartFenster.h"
#include "StammdatenAbzug.h"
#include "ZentralHost.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ParameterPassphrase.h"
#include "app/start/ParameterTestKodierer.h"
#include "app/start/ProgrammStopp.h"
#include "app/start/StartUmgebung.h"
#include "classview/HostStart.h"
#include "classview/StartAblauf.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/SZLoginLogik.h"
#include "support/PostgresTestServer.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

// The central start of the desktop program on the two schools' host
// database: the login through the stand-in access library or the central
// login window, the check against the school's user table, the user's periods.

namespace {

// The central login window: notes each showing in the start's step list,
// with whether the host database was open then, and answers as scripted.
class tProtokollLogin : public tSZLoginFenster
{
public:
    tProtokollLogin(QStringList& Schritte, const TDMQZ4& DM) : m_schritte(Schritte), m_dm(DM) {}
    tSZLoginEingabe Zeige(const QString&, const QString&) override
    {
        m_schritte << (m_dm.IstVarnikDBOffen() ? "Login bei offener Datenbank" : "Login");
        return Antworten.isEmpty() ? tSZLoginEingabe{} : Antworten.takeFirst();
    }
    QList<tSZLoginEingabe> Antworten;

private:
    QStringList& m_schritte;
    const TDMQZ4& m_dm;
};

class ZentralHostStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_odbc = ZentralOdbc();
        if (m_odbc.isEmpty())
            GTEST_SKIP() << PostgresFehltText();
        m_host.KonfiguriereSchulen(m_odbc);
        m_vorher = ModulStartParameter();
        tModulStartParameter& sp = ModulStartParameter();
        sp = tModulStartParameter();
        sp.LogFN = m_host.Pfad("qz4.log");
        sp.SN = "100001";
        sp.VarnikPath = sp.VarnikzentralPath = m_host.Ordner();
        sp.VarnikzentralModus = true;
        SetzeProgrammStoppZurueck();
        m_stopp = [this] { Schritte << "Stopp"; };
        m_vorherStopp = ProgrammStoppHandler().Setze(&m_stopp);
    }
    void TearDown() override
    {
        if (m_vorherStopp)
            ProgrammStoppHandler().Setze(m_vorherStopp);
        SetzeProgrammStoppZurueck();
        ModulStartParameter() = m_vorher;
    }

    bool starte()
    {
        tVarnikStart host(m_anmeldung, m_dm, m_einstellungen, {}, &m_login);
        const bool ok = host.ZentralAnmelden(m_p);
        MitKlassen = host.MitKlassen();
        return ok;
    }
    // The start stopped with Grund before anything of the host was kept.
    void pruefeStopp(const QString& Grund)
    {
        EXPECT_EQ(Schritte.last(), "Stopp");
        EXPECT_TRUE(ProgrammGestoppt());
        ASSERT_FALSE(m_presenter.Meldungen().isEmpty());
        EXPECT_EQ(m_presenter.Letzte().Anweisung, Grund);
        EXPECT_FALSE(m_dm.IstVarnikDBOffen());
        EXPECT_FALSE(m_p.BenutzerDaten.B_VarnikLoggedIn);
        EXPECT_TRUE(m_p.dicUserLernabschnitte.isEmpty());
        EXPECT_TRUE(m_p.slUserLAKlassen.isEmpty());
        EXPECT_FALSE(MitKlassen);
    }

    QString m_odbc;
    tZentralHost m_host;
    tModulStartParameter m_vorher;
    QSettings m_einstellungen{m_host.Pfad("einstellungen.ini"), QSettings::IniFormat};
    tQZ4Dat m_p;
    TDMQZ4 m_dm;
    tAnmeldung m_anmeldung{m_p, m_dm, ModulStartParameter()};
    QStringList Schritte;
    tProtokollLogin m_login{Schritte, m_dm};
    bool MitKlassen = false;
    tSkriptPresenter m_presenter;
    std::function<void()> m_stopp;
    const std::function<void()>* m_vorherStopp = nullptr;
};

} // namespace

TEST_F(ZentralHostStart, AdministratorDerSchuleSiehtNurIhreDaten)
{
    m_login.Antworten = {{true, "admin", kPasswort100001}};
    ASSERT_TRUE(starte());
    // One login window before the database was open, no stop, no message.
    EXPECT_EQ(Schritte, QStringList{"Login"});
    EXPECT_TRUE(m_presenter.Meldungen().isEmpty());
    EXPECT_EQ(m_host.Aufrufe(), (QStringList{"Init", "CheckLoginParams"}));
    // The check of the user table ran, then his periods and classes were read.
    EXPECT_FALSE(m_p.CheckVarnikUser);
    EXPECT_TRUE(m_p.BenutzerDaten.B_VarnikLoggedIn);
    EXPECT_TRUE(m_p.BenutzerDaten.B_PW.isEmpty());
    EXPECT_FALSE(m_p.dicUserLernabschnitte.isEmpty());
    EXPECT_EQ(m_p.Schuljahr, m_p.VarnikDaten.Schuljahr);
    EXPECT_EQ(m_p.Abschnitt, m_p.VarnikDaten.Abschnitt);
    EXPECT_TRUE(MitKlassen);
    EXPECT_EQ(m_dm.AktuellerZugriff().SchulNrEigner, "100001");

    // The dictionaries hold school 100001 alone (the other's IDs start at 500000).
    EXPECT_EQ(m_p.VarnikDaten.SchulNrEigner, 100001);
    EXPECT_FALSE(m_p.dicSchueler.isEmpty());
    static const QRegularExpression id(QStringLiteral("(?:^dic\\w+ |\\bID=|_ID=)(\\d+)"));
    for (const QString& zeile : StammdatenAbzug(m_p)) {
        EXPECT_FALSE(zeile.contains("Zweite Zentrale")) << zeile.toStdString();
        for (auto it = id.globalMatch(zeile); it.hasNext();)
            EXPECT_LT(it.next().captured(1).toLongLong(), 500000) << zeile.toStdString();
    }
}

TEST_F(ZentralHostStart, FalschesPasswortStopptMitDerMeldungDerBibliothek)
{
    ModulStartParameter().VarnikBN = "admin";
    ModulStartParameter().StartPW = "falsch";
    EXPECT_FALSE(starte());
    EXPECT_EQ(Schritte, QStringList{"Stopp"});
    pruefeStopp("100001: Varnikzentral-Zugriff: Benutzername oder Passwort falsch!");
    EXPECT_TRUE(m_p.dicSchueler.isEmpty());
}

TEST_F(ZentralHostStart, VerbindungDesHostsOhneBenutzerPrueftDasPasswort)
{
    // The host's connection opens the database for any password typed into
    // the login window; the check of the user table refuses it.
    ModulStartParameter().ConStr = Msdasql(m_odbc);
    m_login.Antworten = {{true, "admin", "falsch"}};
    EXPECT_FALSE(starte());
    EXPECT_EQ(Schritte, (QStringList{"Login", "Stopp"}));
    EXPECT_TRUE(m_host.Aufrufe().isEmpty());
    pruefeStopp("Passwort falsch");

    // The other school's administrator is no user of this one.
    m_p = tQZ4Dat();
    Schritte.clear();
    SetzeProgrammStoppZurueck();
    m_login.Antworten = {{true, "admin", kPasswort100002}};
    EXPECT_FALSE(starte());
    pruefeStopp("Passwort falsch");
}

TEST_F(ZentralHostStart, VerbindungDesHostsMitRichtigemPasswort)
{
    ModulStartParameter().ConStr = Msdasql(m_odbc);
    m_login.Antworten = {{true, "admin", kPasswort100001}};
    ASSERT_TRUE(starte());
    EXPECT_EQ(Schritte, QStringList{"Login"});
    EXPECT_TRUE(m_host.Aufrufe().isEmpty());
    EXPECT_TRUE(m_p.BenutzerDaten.B_VarnikLoggedIn);
    EXPECT_TRUE(MitKlassen);
}

TEST_F(ZentralHostStart, AbgebrochenerLoginStopptOhneMeldung)
{
    EXPECT_FALSE(starte());
    EXPECT_EQ(Schritte, (QStringList{"Login", "Stopp"}));
    EXPECT_TRUE(m_presenter.Meldungen().isEmpty());
    EXPECT_FALSE(m_dm.IstVarnikDBOffen());
}

// The whole start-up as the host calls the module: everything it hands over,
// the host's program folder among it, arrives inside the encoded "P="; the
// user comes in it too, or logs in through the central login window.
TEST_F(ZentralHostStart, GanzerStartMitKodiertemParameter)
{
    // Templates and help where the host keeps them: no message about them.
    QDir().mkpath(m_host.Pfad("vorlagen"));
    QDir().mkpath(m_host.Pfad("Hilfe/Module"));
    QFile(m_host.Pfad("vorlagen/QZ4_Rpt.Vorlage")).open(QIODevice::WriteOnly);
    QFile(m_host.Pfad("Hilfe/Module/QZ4.chm")).open(QIODevice::WriteOnly);
    const QString schule = m_host.Pfad("schule/");
    // clang-format off
    struct Fall { const char* name; QString inP; QStringList argumente; QList<tSZLoginEingabe> login;
                  QStringList schritte; QStringList aufrufe; bool gestartet; };
    const Fall faelle[] = {
        {"Benutzer im Parameter", "BN=admin;", {"PW=" + QString(kPasswort100001), "KLASSE=10a"}, {},
         {"Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}, {"Init", "CheckLoginParams"}, true},
        {"Anmeldefenster",        "",          {"KLASSE=10a"}, {{true, "admin", kPasswort100001}},
         {"Login", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}, {"Init", "CheckLoginParams"}, true},
        {"Anmeldung abgebrochen", "",          {"KLASSE=10a"}, {},
         {"Login", "Stopp"}, {}, false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(schule).removeRecursively();
        m_host.KonfiguriereSchulen(m_odbc);
        ModulStartParameter() = tModulStartParameter();
        Schritte.clear();
        m_presenter.Leeren();
        SetzeProgrammStoppZurueck();
        // A run of the program each: the data module reads the master data once a run.
        tQZ4Dat dat;
        TDMQZ4 dm;
        tAnmeldung anmeldung(dat, dm, ModulStartParameter());
        tProtokollLogin login(Schritte, dm);
        login.Antworten = f.login;

        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = m_host.Pfad("arbeit");
        umgebung.Programmdatei = m_host.Pfad("arbeit/qz4");
        umgebung.Temporaerordner = m_host.Pfad("tmp");
        umgebung.Argumente =
            QStringList{"P=" + KodiereParameterFuerTest("SZSN=100001;" + f.inP + "SV=" + m_host.Ordner() +
                                                            ";DV=" + schule + ";",
                                                        StandardParameterPassphrase())} +
            f.argumente;
        tVarnikStart host(anmeldung, dm, m_einstellungen, {}, &login);
        tProtokollStartFenster fenster(Schritte);
        const tStartErgebnis e = FuehreStartAus(umgebung, m_einstellungen, dat, fenster, host);

        EXPECT_EQ(Schritte, f.schritte);
        EXPECT_EQ(e.Gestartet, f.gestartet);
        EXPECT_FALSE(e.Offline);
        EXPECT_EQ(m_presenter.Meldungen().size(), 0);
        EXPECT_EQ(m_host.Aufrufe(), f.aufrufe);
        EXPECT_EQ(ModulStartParameter().VarnikzentralPath, m_host.Ordner());
        EXPECT_EQ(dm.IstVarnikDBOffen(), f.gestartet);
        EXPECT_EQ(dat.BenutzerDaten.B_VarnikLoggedIn, f.gestartet);
        EXPECT_EQ(host.MitKlassen(), f.gestartet);
        // The school's folder holds the module's folders, never its administrator file.
        EXPECT_TRUE(QFileInfo(schule + "QZ4/ini").isDir());
        EXPECT_FALSE(QFileInfo::exists(schule + "QZ4/QZ4.INI"));
    }
}
