#include "hostdb/Verbindungstext.h"

#include <gtest/gtest.h>

using tStil = tVerbindungstext::tStil;

TEST(Verbindungstext, LiestSchluesselOhneGrossKleinMitLetztemGewinnt)
{
    const struct
    {
        const char* text;
        const char* schluessel;
        const char* wert;
    } faelle[] = {
        {"Provider=SQLite;Data Source=a.db3", "data source", "a.db3"},
        {" Data Source = a.db3 ;Data Source=b.db3", "DATA SOURCE", "b.db3"},
        {"Extended Properties=\"Driver={PostgreSQL Unicode};Server=h;Port=5432\";User ID=u", "Extended Properties",
         "Driver={PostgreSQL Unicode};Server=h;Port=5432"},
        {"Password='it''s;geheim';x=1", "password", "it's;geheim"},
        {"Password=\"a\"\"b\"", "Password", "a\"b"},
        {"ohne Gleichheitszeichen;Provider=X", "Provider", "X"},
        {"Provider=X;", "fehlt", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(tVerbindungstext::Lies(QString::fromUtf8(f.text)).Wert(QString::fromUtf8(f.schluessel)),
                  QString::fromUtf8(f.wert))
            << f.text;
}

TEST(Verbindungstext, OdbcKlammernUndZurueckgeschriebenWiederLesbar)
{
    tVerbindungstext o = tVerbindungstext::Lies("Driver={PostgreSQL Unicode};Server=h;PWD={a;}}b}", tStil::Odbc);
    EXPECT_EQ(o.Wert("DRIVER"), "PostgreSQL Unicode");
    EXPECT_EQ(o.Wert("pwd"), "a;}b");
    o.Setze("uid", "lehrer");
    EXPECT_EQ(o.Text(), "Driver={PostgreSQL Unicode};Server=h;PWD={a;}}b};uid=lehrer;");
    EXPECT_EQ(tVerbindungstext::Lies(o.Text(), tStil::Odbc).Wert("PWD"), "a;}b");
    // A value that ends in a line break keeps it (found by fuzzing).
    o.Setze("Data Source", "\"\r\n");
    EXPECT_EQ(tVerbindungstext::Lies(o.Text(), tStil::Odbc).Wert("data source"), "\"\r\n");

    tVerbindungstext ole;
    ole.Setze("Password", "x;Data Source=y");
    ole.Setze("Data Source", "z.db3");
    ole.Setze("password", "neu;\"q\"");
    EXPECT_EQ(ole.Text(), "Password=\"neu;\"\"q\"\"\";Data Source=z.db3;");
    const tVerbindungstext zurueck = tVerbindungstext::Lies(ole.Text());
    EXPECT_EQ(zurueck.Wert("Data Source"), "z.db3");
    EXPECT_EQ(zurueck.Wert("Password"), "neu;\"q\"");
}

TEST(Verbindungstext, MaskiertJedesPasswortInJederSchreibweise)
{
    const QString maskiert =
        MaskierterVerbindungstext("Provider=MSDASQL.1;password=geheim1;Jet OLEDB:Database Password=geheim2;Extended "
                                  "Properties=\"Driver={PostgreSQL Unicode};UID=u;pwd=geheim3\";User ID=lehrer");
    for (const char* geheim : {"geheim1", "geheim2", "geheim3"})
        EXPECT_FALSE(maskiert.contains(QLatin1String(geheim))) << maskiert.toStdString();
    EXPECT_TRUE(maskiert.contains("password=***")) << maskiert.toStdString();
    EXPECT_TRUE(maskiert.contains("Jet OLEDB:Database Password=***"));
    EXPECT_TRUE(maskiert.contains("pwd=***"));
    EXPECT_TRUE(maskiert.contains("User ID=lehrer"));
}
