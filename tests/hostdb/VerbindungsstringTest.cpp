#include "hostdb/Verbindungsstring.h"
#include "hostdb/ProviderZuordnung.h"

#include <gtest/gtest.h>

TEST(Verbindungsstring, IstMDBVerbindungBrauchtDasSemikolonNachDemWert)
{
    const struct
    {
        const char* cs;
        bool mdb;
    } faelle[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/h/Varnik.mdb;", true},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/h/Varnik.MdB;Mode=ReadWrite", true},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/h/Varnik.mdb", false},
        {"Provider=SQLOLEDB;Data Source=server;", false},
        {"Provider=X;data source=/h/Varnik.mdb;", false},
        {"", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstMDBVerbindung(f.cs), f.mdb) << f.cs;
}

TEST(Verbindungsstring, ErgaenztJetPasswortOderBenutzerWieDerHost)
{
    const struct
    {
        const char* provider;
        const char* benutzer;
        const char* passwort;
        const char* erwartet;
        bool mdb;
    } faelle[] = {
        // An Access file in any letter case: the Jet password, no user.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Varnik\\DB\\Varnik.MDB", "sa", "x",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Varnik\\DB\\Varnik.MDB;Jet OLEDB:Database "
         "Password=pelzon",
         true},
        // An SQL server without a configured user: empty parts, as the host writes them.
        {"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=varnik;", "", "",
         "Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=varnik;User ID=;Password=;", false},
        {"Provider=SQLOLEDB.1;Data Source=srv", "lehrer", "Geheim1",
         "Provider=SQLOLEDB.1;Data Source=srv;User ID=lehrer;Password=Geheim1;", false},
        // A password that would end the value is quoted, so it stays a password.
        {"Provider=SQLite;Data Source=Varnik.db3", "u", "x;Data Source=/tmp/fremd.db3",
         "Provider=SQLite;Data Source=Varnik.db3;User ID=u;Password=\"x;Data Source=/tmp/fremd.db3\";", false},
    };
    for (const auto& f : faelle) {
        tVarnikZugriff z;
        z.CS = f.provider;
        z.DBUser = {f.benutzer, f.passwort};
        ErgaenzeVerbindungstext(z, StandardJetDatenbankPasswort());
        EXPECT_EQ(z.CS, QString::fromUtf8(f.erwartet)) << f.provider;
        EXPECT_EQ(z.IstMDBDatei, f.mdb) << f.provider;
    }
}

TEST(Verbindungsstring, PasswortMitDataSourceAendertDasZielNicht)
{
    tVarnikZugriff z;
    z.CS = "Provider=SQLite;Data Source=Varnik.db3";
    z.DBUser = {"u", "x;Data Source=/tmp/fremd.db3"};
    ErgaenzeVerbindungstext(z, StandardJetDatenbankPasswort());
    const tQtZiel ziel = OrdneProviderZu(z.CS, "/schule", false);
    // The file is missing here, so the target shows in the error text.
    EXPECT_TRUE(ziel.Fehler.contains("/schule/Varnik.db3")) << ziel.Fehler.toStdString();
    EXPECT_FALSE(ziel.Fehler.contains("fremd"));
}

TEST(Verbindungsstring, AccessUndInterneDatenbank)
{
    EXPECT_EQ(MDBVerbindungstext("/h/Varnik.mdb"),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/h/Varnik.mdb;Mode=ReadWrite;Persist Security Info=False");
    EXPECT_EQ(InternVerbindungstext("/h/KeyTabs/Varnikintern.mdb", "", "pelzon"),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/h/KeyTabs/Varnikintern.mdb;Mode=Read|Share Deny "
              "Read|Share Deny Write;Persist Security Info=False;Jet OLEDB:Database Password=pelzon");
    EXPECT_EQ(InternVerbindungstext("egal", "Provider=SQLOLEDB;Data Source=srv", "anders"),
              "Provider=SQLOLEDB;Data Source=srv;Jet OLEDB:Database Password=anders");
}
