/*
 * Feeds argument lists to LiesStartParameter and compares the filled tModulStartParameter, the
 * written log and the recorded messages with fixed expectations. The fixture keeps its folders and
 * settings in one temporary folder, so a test first places files or settings there, then calls
 * Lies and inspects the returned struct. Calls to Lies within one test share that folder, so a
 * parameter file or log written earlier affects the later calls. Tables of cases cover the grammar
 * of plain entries, the fields of the decoded P= text and, without the fixture, the masking of
 * passwords.
 */
#include "ParameterTestKodierer.h"
#include "app/passwords/PasswortMaskierung.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStart.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ParameterPassphrase.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "app/start/StartParameterLesen.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"
#include "support/TestPfade.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A start in a folder of its own: working folder, temp folder and settings
// all lie in a temporary folder, messages are recorded.
class StartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on paths
        // that lack a temporary folder.
        ASSERT_TRUE(m_ordner.isValid());
        // Both folders must exist before a test starts, because SchreibeDatei opens files but
        // creates no folders.
        QDir(m_ordner.path()).mkpath("arbeit");
        QDir(m_ordner.path()).mkpath("tmp");
        m_umgebung.Arbeitsordner = Pfad("arbeit");
        m_umgebung.Programmdatei = QStringLiteral("/opt/qz4/qz4.bin");
        m_umgebung.Temporaerordner = Pfad("tmp");
    }

    QString Pfad(const QString& Relativ) const { return m_ordner.filePath(Relativ); }

    // Replaces only the arguments; the rest of the environment and the settings keep what the test
    // has set, so two calls can show the effect of one changed setting or file.
    tModulStartParameter Lies(const QStringList& Argumente)
    {
        m_umgebung.Argumente = Argumente;
        tModulStartParameter sp;
        sp.StartBN = QStringLiteral("von vorher"); // must be reset
        LiesStartParameter(sp, m_umgebung, m_einstellungen);
        return sp;
    }

    // Returns void because ASSERT_TRUE needs that. A failed open therefore leaves only this
    // helper, not the calling test. Opening for writing truncates, so a second call replaces the
    // content, and the destructor of QFile flushes it before the next Lies.
    void SchreibeDatei(const QString& Relativ, const QByteArray& Inhalt)
    {
        QFile f(Pfad(Relativ));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
    }

    // Splits at LF and demands a CR before it, so a log with bare LF endings fails here. A log
    // that cannot be opened gives an empty list, which then fails the comparison in the caller.
    static QStringList LogZeilenOhneZeit(const QString& Datei)
    {
        QFile f(Datei);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList zeilen;
        for (const QByteArray& z : f.readAll().split('\n')) {
            // The line ending of the last entry leaves an empty piece after the split.
            if (z.isEmpty())
                continue;
            EXPECT_TRUE(z.endsWith('\r'));
            const QString zeile = QString::fromUtf8(z.chopped(1));
            // The first colon followed by a blank ends the time: "15.03.2024 08:05:09:
            // Programmstart ..." becomes "Programmstart ...". The colons inside the time have no
            // blank after them, and later ones such as in "1. Parameter     : " stay in the text.
            zeilen.append(zeile.mid(zeile.indexOf(QLatin1String(": ")) + 2));
        }
        return zeilen;
    }

    // Row and field count from 1, so Vektor(3, 2) is the second tab-separated field of the third
    // line. value() turns a position outside the file into an empty string instead of an invalid
    // access.
    static QString Vektor(int Zeile, int Feld)
    {
        QFile f(DatenPfad("startparameter/vectors.tsv"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        return QString::fromUtf8(zeilen.value(Zeile - 1)).split('\t').value(Feld - 1);
    }

    QTemporaryDir m_ordner;
    tStartUmgebung m_umgebung;
    // Must be declared after m_ordner, since members are initialised in order of declaration and
    // this initialiser asks the folder for its path.
    QSettings m_einstellungen{m_ordner.filePath("einstellungen.ini"), QSettings::IniFormat};
    // Lies does not pass this object on; it has to exist before the call so that messages shown
    // while reading end up in it.
    tSkriptPresenter m_meldungen;
};

// Renders a field as text so that one table can hold strings, enum values and flags alike; a bool
// reads "0" or "1". A misspelt name fails the test instead of quietly comparing with an empty
// string.
QString feld(const tModulStartParameter& SP, const QString& Name)
{
    const QMap<QString, QString> felder = {
        {"StartModus", QString::number(SP.StartModus)},
        {"StartBN", SP.StartBN},
        {"StartPW", SP.StartPW},
        {"StartDatei", SP.StartDatei},
        {"StartKlasse", SP.StartKlasse},
        {"Schulpath", SP.Schulpath},
        {"SN", SP.SN},
        {"LogFN", SP.LogFN},
        {"OhneVarnikZugriff", QString::number(SP.OhneVarnikZugriff)},
        {"ReferenzModus", QString::number(SP.ReferenzModus)},
        {"EnableOnlineUpdate", QString::number(SP.EnableOnlineUpdate)},
        {"VarnikzentralModus", QString::number(SP.VarnikzentralModus)},
    };
    EXPECT_TRUE(felder.contains(Name)) << Name.toStdString();
    return felder.value(Name);
}

} // namespace

TEST_F(StartTest, GrammatikDerEintraege)
{
    // clang-format off
    struct Fall { const char* name; QStringList argumente; const char* feld; QString wert; };
    // Keys ignore case and may stand behind other characters, so "XBN=1" sets BN, and the value
    // runs unchanged to the end of the entry, trailing blank included. A mode that is empty or
    // unknown leaves the choice to the other entries: KLASSE gives 2, otherwise DATEI gives 3.
    // With both present, as in "DATEI=a.qz4l" and "KLASSE=5a", the class wins with 2, but a valid
    // "MODUS=Datei" overrides that and gives 3.
    const Fall faelle[] = {
        {"Modus=e: Einzelanalyse",          {"Modus=e"},                          "StartModus",  "1"},
        {"MODUS=Xyz faellt auf DATEI",      {"MODUS=Xyz", "DATEI=a.qz4l"},        "StartModus",  "3"},
        {"DATEI und KLASSE: die Klasse",    {"DATEI=a.qz4l", "KLASSE=5a"},        "StartModus",  "2"},
        {"nur DATEI",                       {"DATEI=a.qz4l"},                     "StartModus",  "3"},
        {"MODUS=c",                         {"MODUS=c"},                          "StartModus",  "3"},
        {"MODUS=S ohne Klasse",             {"MODUS=S"},                          "StartModus",  "2"},
        {"MODUS=Datei schlaegt KLASSE",     {"MODUS=Datei", "KLASSE=5a"},         "StartModus",  "3"},
        {"leerer MODUS gilt als keiner",    {"MODUS=", "KLASSE=5a"},              "StartModus",  "2"},
        {"nichts",                          {},                                   "StartModus",  "0"},
        {"Blanks bleiben im Wert",          {"  bn=Meier "},                      "StartBN",     "Meier "},
        {"XBN=1 ist ein BN=",               {"XBN=1"},                            "StartBN",     "1"},
        {"PW=x ist kein P=",                {"PW=x"},                             "StartPW",     "x"},
        {"spaeterer Eintrag gewinnt",       {"BN=a", "BN=b"},                     "StartBN",     "b"},
        {"Wert bis zum Ende",               {"DATEI=a=b.qz4l"},                   "StartDatei",  "a=b.qz4l"},
        {"CSV= ist eine Startdatei",        {"CSV=liste.csv"},                    "StartDatei",  "liste.csv"},
        {"KLASSE=",                         {"klasse=10b"},                       "StartKlasse", "10b"},
        {"DV=",                             {"DV=/srv/schule"},                   "Schulpath",   "/srv/schule"},
        {"Kommentar ;OFFLINE",              {";OFFLINE"},                         "OhneVarnikZugriff", "0"},
        {"offline mit Blanks",              {" offline "},                        "OhneVarnikZugriff", "1"},
        {"OHNEVARNIK",                      {"OhneVarnik"},                       "OhneVarnikZugriff", "1"},
        {"KEINVARNIK",                      {"KEINVARNIK"},                       "OhneVarnikZugriff", "1"},
        {"OFFLINE nur als ganzer Eintrag",  {"OFFLINE2"},                         "OhneVarnikZugriff", "0"},
        {"REFERENZMODUS",                   {"Referenzmodus"},                    "ReferenzModus", "1"},
        {"NOUPDATE irgendwo im Eintrag",    {"--noupdate"},                       "EnableOnlineUpdate", "0"},
        {"Update ist erlaubt",              {"BN=x"},                             "EnableOnlineUpdate", "1"},
        {"SZSN= schaltet Zentralmodus",     {"SZSN=123456"},                      "VarnikzentralModus", "1"},
        {"ohne SZSN kein Zentralmodus",     {"SN=123456"},                        "VarnikzentralModus", "0"},
        {"Unbekanntes wird uebergangen",    {"FOO=1", "", "BN=x"},                "StartBN",     "x"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // Adds the name of the case to a failure, since the line number is the same for all rows.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(feld(Lies(f.argumente), f.feld), f.wert);
    }
    // Checked once after the loop: no row may raise a message, not even the unknown "FOO=1" or the
    // empty entry.
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

TEST_F(StartTest, ProgrammUndStartordner)
{
    const tModulStartParameter sp = Lies({});
    // The start folder is the working folder, not the /opt/qz4 of the program file. It ends with a
    // separator, so that a file name can be appended directly.
    EXPECT_EQ(sp.ExePath, QDir::toNativeSeparators(Pfad("arbeit")) + QDir::separator());
    EXPECT_EQ(sp.ExeName, "qz4");
}

// A parameter file in the working folder replaces the arguments as a whole instead of being merged
// with them. The byte-order mark is a literal of its own because the B of "BN=" is a hex digit and
// would otherwise be read as part of \xBF.
TEST_F(StartTest, ParameterDateiErsetztDieKommandozeile)
{
    // UTF-8 with byte-order mark, CR LF; the command line is only logged.
    SchreibeDatei("arbeit/QZ4.cfg", "\xEF\xBB\xBF"
                                    "BN=Müller\r\nMODUS=E\r\nLOG=" +
                                        Pfad("start.log").toUtf8() + "\r\n");
    const tModulStartParameter sp = Lies({"BN=Kommando", "KLASSE=5a", "PW=geheim"});
    EXPECT_EQ(sp.StartBN, QStringLiteral("Müller"));
    EXPECT_EQ(sp.StartModus, amEinzel);
    // KLASSE and PW were given on the command line only, so empty fields prove that nothing of it
    // was taken over.
    EXPECT_TRUE(sp.StartKlasse.isEmpty());
    EXPECT_TRUE(sp.StartPW.isEmpty());
    // The log path itself comes from the parameter file, while the numbered lines show the
    // arguments of the command line.
    const QStringList log = LogZeilenOhneZeit(Pfad("start.log"));
    EXPECT_TRUE(log.contains("1. Parameter     : BN=Kommando"));
    EXPECT_TRUE(log.contains("2. Parameter     : KLASSE=5a"));

    // The only entry is commented out, so the file sets nothing. It still displaces the command
    // line, and the OFFLINE given there has no effect.
    SchreibeDatei("arbeit/QZ4.cfg", ";OFFLINE\n");
    EXPECT_FALSE(Lies({"OFFLINE"}).OhneVarnikZugriff);
}

TEST_F(StartTest, UnlesbareParameterDateiZaehltAlsFehlend)
{
    // A folder of this name exists but cannot be opened as a file, which makes the reader fall
    // back to the command line.
    QDir(Pfad("arbeit")).mkdir("QZ4.cfg");
    EXPECT_EQ(Lies({"BN=Kommando"}).StartBN, "Kommando");
}

TEST_F(StartTest, StartLogMitVerdecktenGeheimnissen)
{
    const QString logDatei = Pfad("start.log");
    const tModulStartParameter sp = [&] {
        // The fixed clock lives only inside the lambda. The log must therefore be written before
        // Lies returns, or its lines would carry the real time.
        const tFesteUhr uhr(QDateTime(QDate(2024, 3, 15), QTime(8, 5, 9)));
        return Lies({"LOG=" + logDatei, "pw=geheim", "P=" + Vektor(3, 2), "XPW=auch", "MODUS=K"});
    }();
    // Both "pw=geheim" and "XPW=auch" count as PW=, and the later one wins.
    EXPECT_EQ(sp.StartPW, "auch");
    // Parameters are numbered from 1 in the given order and keep their spelling; only the values
    // of PW= and P= become ***. The decoded P= text is logged too, with just the password inside
    // its connection string masked.
    const QStringList erwartet = {
        "--------------------------------",
        "Programmstart ...",
        "Modul            : qz4",
        "Startverzeichnis : " + sp.ExePath,
        "1. Parameter     : LOG=" + logDatei,
        "2. Parameter     : pw=***",
        "3. Parameter     : P=***",
        "4. Parameter     : XPW=***",
        "5. Parameter     : MODUS=K",
        "P (decrypted)    : SZSN=123456;BN=mueller;SID=abc;SV=C:\\Varnik\\;DV=D:\\Schule\\;"
        "CS=$Provider=SQLOLEDB.1;Data Source=srv;Password=***;$;",
        "VarnikzentralPath: C:\\Varnik\\",
    };
    EXPECT_EQ(LogZeilenOhneZeit(logDatei), erwartet);

    // Read raw once more, because LogZeilenOhneZeit strips the time that is checked here.
    QFile f(logDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("15.03.2024 08:05:09: ---"));
}

TEST_F(StartTest, ErsatzLogImTempOrdner)
{
    // The fallback log is used only if the file already exists: without it LogFN stays empty, and
    // creating an empty file is enough to switch logging on.
    EXPECT_TRUE(Lies({}).LogFN.isEmpty());
    SchreibeDatei("tmp/VarnikExtMod.log", "");
    const tModulStartParameter sp = Lies({});
    EXPECT_EQ(QDir::fromNativeSeparators(sp.LogFN), Pfad("tmp/VarnikExtMod.log"));
    // Index 1 is the second line; the dashed rule comes first.
    EXPECT_EQ(LogZeilenOhneZeit(sp.LogFN).value(1), "Programmstart ...");
    // An explicit log wins.
    EXPECT_EQ(Lies({"LOG=" + Pfad("eigen.log")}).LogFN, Pfad("eigen.log"));
}

TEST_F(StartTest, KodierterParameter)
{
    // P= stands between two plain entries on purpose. Its values replace both DV=/schlicht before
    // it and SZSN=999 after it, so position does not decide.
    const tModulStartParameter sp = Lies({"DV=/schlicht", "P=" + Vektor(3, 2), "SZSN=999"});
    EXPECT_EQ(sp.SN, "123456"); // the encoded parameter is applied last
    // BN inside the encoded text fills VarnikBN, whereas a plain BN= entry fills StartBN.
    EXPECT_EQ(sp.VarnikBN, "mueller");
    EXPECT_EQ(sp.SID, "abc");
    EXPECT_EQ(sp.VarnikPath, "C:\\Varnik\\");
    EXPECT_EQ(sp.Schulpath, "D:\\Schule\\");
    // The $ signs around the connection string are dropped and the real password is kept; masking
    // applies to the log, not to the field.
    EXPECT_EQ(sp.ConStr, "Provider=SQLOLEDB.1;Data Source=srv;Password=geheim;");
    EXPECT_TRUE(sp.VarnikzentralModus);
    EXPECT_EQ(sp.VarnikzentralPath, "C:\\Varnik\\");
    EXPECT_FALSE(sp.ProgrammStopp);
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

TEST_F(StartTest, VerfaelschterParameterAendertNichts)
{
    // Check value altered: "???" without message, the plain parameters stay.
    const tModulStartParameter sp = Lies({"SZSN=111", "DV=/schlicht", "P=" + Vektor(7, 2)});
    EXPECT_EQ(sp.SN, "111");
    EXPECT_TRUE(sp.VarnikBN.isEmpty());
    EXPECT_TRUE(sp.ConStr.isEmpty());
    EXPECT_EQ(sp.Schulpath, "/schlicht");
    // The plain SZSN=111 is enough to switch this mode on. The path below stays empty because it
    // would have come from the encoded text.
    EXPECT_TRUE(sp.VarnikzentralModus);
    EXPECT_TRUE(sp.VarnikzentralPath.isEmpty());
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

TEST_F(StartTest, PassphraseAusDenEinstellungen)
{
    const QString text = KodiereParameterFuerTest("BN=lehrer", "anders");
    // No passphrase is stored yet, so a text encoded with "anders" does not decode and the field
    // stays empty. After the setting is stored, the same text yields "lehrer".
    EXPECT_TRUE(Lies({"P=" + text}).VarnikBN.isEmpty());
    m_einstellungen.setValue("Sicherheit/ParameterPassphrase", "anders");
    EXPECT_EQ(Lies({"P=" + text}).VarnikBN, "lehrer");
}

TEST_F(StartTest, FelderDesEntschluesseltenTextes)
{
    // clang-format off
    struct Fall { const char* name; QString klartext; QString conStr; QString bn; };
    // The preset values "alt" and "alter CS" tell a field left alone from one set to empty. A CS=
    // without both $ signs clears ConStr, while a missing CS= keeps it; "CS=$A=1;B=2;$;" yields
    // "A=1;B=2;", as semicolons between the signs belong to the value. The first BN= counts here,
    // unlike plain entries, where the last one wins.
    const Fall faelle[] = {
        {"CS ohne $-Klammern",        "CS=Provider=x;Data Source=y;",    "",              "alt"},
        {"CS mit Semikolons",         "BN=b;CS=$A=1;B=2;$;",             "A=1;B=2;",      "b"},
        {"CS ohne Ende",              "CS=$A=1;",                        "",              "alt"},
        {"kein CS laesst ConStr",     "BN=;",                            "alter CS",      ""},
        {"erstes Vorkommen zaehlt",   "BN=eins;BN=zwei;",                "alter CS",      "eins"},
        {"Fragezeichen",              "???;",                            "alter CS",      "alt"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tModulStartParameter sp;
        sp.ConStr = "alter CS";
        sp.VarnikBN = "alt";
        UebernimmParameterFelder(sp, f.klartext);
        EXPECT_EQ(sp.ConStr, f.conStr);
        EXPECT_EQ(sp.VarnikBN, f.bn);
    }
}

TEST_F(StartTest, PlatzhalterDesSchulordnersStopptDenStart)
{
    // Encoded with the standard passphrase because this test stores none in the settings. A
    // placeholder still standing in DV= means that nobody filled in the school folder, so the
    // start is stopped.
    const tModulStartParameter sp =
        Lies({"P=" + KodiereParameterFuerTest("DV=$Schulverzeichnis$\\;", StandardParameterPassphrase())});
    EXPECT_TRUE(sp.ProgrammStopp);
    // Fatal, because Letzte needs at least one recorded message.
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    const tMeldung& m = m_meldungen.Letzte();
    EXPECT_EQ(m.Titel, "Parameter");
    EXPECT_EQ(m.Anweisung, "Konfigurationsfehler!");
    EXPECT_EQ(m.Inhalt, QStringLiteral("Die Datei 'VarnikExtMod.ini' ist für dieses Modul (Sektion "
                                       "\"Schulverzeichnis=\") falsch konfiguriert!"));
    EXPECT_EQ(m.Icon, miFehler);
    EXPECT_EQ(m.Buttons, MeldungsButton::OK);
}

TEST(PasswortMaskierung, JederPasswortWert)
{
    // clang-format off
    struct Fall { const char* name; QString text; QString maskiert; };
    // A value normally ends at the next semicolon, but inside braces or quotes semicolons belong
    // to it: "{a;b}" must become a single *** without leaving "b}" behind. Keys match in any case
    // and also at the end of a longer key such as "Jet OLEDB:Database Password". An empty value is
    // masked as well.
    const Fall faelle[] = {
        {"ohne Passwort",       "Provider=x;User ID=sa;",                  "Provider=x;User ID=sa;"},
        {"mehrere",             "Password=a;x=1;Password=b;",              "Password=***;x=1;Password=***;"},
        {"gross und klein",     "password=a;PASSWORD=b",                   "password=***;PASSWORD=***"},
        {"Jet-Datenbank",       "x;Jet OLEDB:Database Password=geheim",    "x;Jet OLEDB:Database Password=***"},
        {"ODBC",                "DSN=x;PWD=geheim;UID=u",                  "DSN=x;PWD=***;UID=u"},
        {"in Klammern",         "Password={a;b};User ID=u",                "Password=***;User ID=u"},
        {"in Anfuehrung",       "Password=\"a;b\";User ID=u",              "Password=***;User ID=u"},
        {"leerer Wert",         "Password=;x=1",                           "Password=***;x=1"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(MaskierePasswoerter(f.text), f.maskiert);
    }
}
