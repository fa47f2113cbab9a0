#include "StammdatenAbzug.h"
#include "ZentralHost.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/HostRechte.h"
#include "classview/VarnikHostAnmeldung.h"
#include "cli/BatchHostlauf.h"
#include "cli/BatchOptionen.h"
#include "cli/Batchlauf.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/SZLoginLogik.h"
#include "hostdb/Verbindungstext.h"
#include "hostdb/ZentralStart.h"
#include "hostdb/ZentralVerbindung.h"
#include "support/Eingesetzt.h"
#include "support/PostgresTestServer.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// The statements the server logged for the central database after a point.
struct tAnweisung
{
    QString Text;
    // Bound values in the form "$1 = '7', $2 = 'x'"; empty when the statement had none.
    QString Parameter;
};

// Remembers the size of the server log when constructed and later parses what was appended since.
// Create it before the first statement of interest: text prepared earlier is unknown to it, so a
// later EXECUTE of that name comes out with an empty text.
class tServerprotokoll
{
public:
    tServerprotokoll() : m_start(datei().size()) {}
    // Reads from the remembered offset to the current end, so it can be called repeatedly and then
    // also returns newer statements. An unreadable log gives an empty list, which
    // pruefeSchulnrEigner catches through its minimum count.
    QList<tAnweisung> Anweisungen() const
    {
        QFile f(datei().fileName());
        QList<tAnweisung> liste;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(m_start))
            return liste;
        // A line starting with a date opens a new log entry; a line without one continues the
        // statement above it.
        static const QRegularExpression kopf(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d "));
        // Covers both ways the server logs SQL: "statement:" for simple queries and "execute
        // name:" for queries sent with separately bound parameters.
        static const QRegularExpression anweisung(QStringLiteral("LOG:  (?:statement|execute [^:]*): (.*)$"));
        static const QRegularExpression parameter(QStringLiteral("DETAIL:  parameters: (.*)$"));
        // Qt's PostgreSQL driver prepares with SQL of its own: "PREPARE name AS
        // text" once, then "EXECUTE name (values)"; such a pair counts as the
        // text run with the values as parameters.
        static const QRegularExpression vorbereiten(QStringLiteral("^PREPARE (\\w+) AS (.*)$"),
                                                    QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression ausfuehren(QStringLiteral("^EXECUTE (\\w+) \\((.*)\\)$"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        QHash<QString, QString> vorbereitet;
        // Finishes the last entry. This has to wait until the next statement begins or the log
        // ends, because a statement can run over several lines and the patterns need its whole
        // text. A PREPARE leaves the list and only its text is kept; an EXECUTE gets that text
        // back together with its values.
        const auto schliesse = [&] {
            if (liste.isEmpty())
                return;
            if (const auto v = vorbereiten.match(liste.last().Text); v.hasMatch()) {
                vorbereitet.insert(v.captured(1), v.captured(2));
                liste.removeLast();
            } else if (const auto e = ausfuehren.match(liste.last().Text); e.hasMatch()) {
                liste.last().Text = vorbereitet.value(e.captured(1));
                liste.last().Parameter = parameterText(e.captured(2));
            }
        };
        bool inAnweisung = false;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
            // The order of these tests matters: a statement line and a parameter line also begin
            // with a date, so the plain header test has to come after them, and the continuation
            // case last.
            if (const auto m = anweisung.match(zeile); m.hasMatch()) {
                schliesse();
                liste.append({m.captured(1), {}});
                inAnweisung = true;
            } else if (const auto p = parameter.match(zeile); p.hasMatch() && !liste.isEmpty()) {
                liste.last().Parameter = p.captured(1);
                inAnweisung = false;
            } else if (kopf.match(zeile).hasMatch()) {
                inAnweisung = false;
            } else if (inAnweisung) {
                // The line break is put back, which is why the PREPARE and EXECUTE patterns let
                // the dot match line breaks.
                liste.last().Text += u'\n' + zeile;
            }
        }
        schliesse();
        return liste;
    }

private:
    // The values of "EXECUTE name (a, 'b', ...)" in the server's form "$1 = 'a', $2 = 'b'".
    static QString parameterText(const QString& Werte)
    {
        // Example: "100001, 'a,b'" splits into 100001 and 'a,b' and becomes "$1 = '100001', $2 =
        // 'a,b'".
        QStringList teile;
        QString wert;
        bool inText = false;
        for (const QChar c : Werte) {
            // A doubled quote inside a text flips the flag twice, so the text stays open and a
            // comma after it still does not split.
            if (c == u'\'')
                inText = !inText;
            else if (c == u',' && !inText) {
                teile << wert.trimmed();
                wert.clear();
                continue;
            }
            wert += c;
        }
        teile << wert.trimmed();
        QStringList paare;
        for (qsizetype i = 0; i < teile.size(); ++i) {
            QString w = teile.at(i);
            // Numbers arrive without quotes; they get them here so that the lookup in
            // pruefeSchulnrEigner needs just one pattern.
            if (!w.startsWith(u'\''))
                w = u'\'' + w + u'\'';
            paare << QStringLiteral("$%1 = %2").arg(i + 1).arg(w);
        }
        return paare.join(QStringLiteral(", "));
    }
    static QFile datei()
    {
        // The file "lauf" holds the path of the running server's directory, and the log lies in
        // there. QFile cannot be copied, so the result is built directly in the return statement.
        QFile lauf(PostgresOrdner(QStringLiteral("lauf")));
        lauf.open(QIODevice::ReadOnly);
        return QFile(QString::fromUtf8(lauf.readAll()).trimmed() + QStringLiteral("/server.log"));
    }
    // Byte offset into the server log, not a line count.
    qint64 m_start;
};

// The stand-in for the host's user table check: it records whom it was asked for.
class tPruefung : public tVarnikBenutzerPruefung
{
public:
    int CheckVarnikBenutzer(tQZ4Dat&, const QString& LoginName, QString& Fehler) override
    {
        Gefragt.append(LoginName);
        Fehler = Ablehnung;
        return Ablehnung.isEmpty() ? 0 : 1;
    }
    int VerzoegerteBenutzerpruefung(tQZ4Dat&, QString&) override
    {
        // A marker instead of a name, so the tests can tell this check from the one that looks a
        // user up by name.
        Gefragt.append(QStringLiteral("verzögert"));
        return 0;
    }
    QStringList Gefragt;
    QString Ablehnung; // the reason of a refusal; empty: the user may go on
};

// Plays the login window: each showing takes the next answer off the list, and once the list is
// empty it returns a default-constructed input. A test therefore supplies one answer per expected
// attempt.
class tFenster : public tSZLoginFenster
{
public:
    tSZLoginEingabe Zeige(const QString&, const QString&) override
    {
        return Antworten.isEmpty() ? tSZLoginEingabe{} : Antworten.takeFirst();
    }
    QList<tSZLoginEingabe> Antworten;
};

class ZentralPostgres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty text means there is no test server. The skip leaves SetUp at once, and the test
        // body does not run.
        m_odbc = ZentralOdbc();
        if (m_odbc.isEmpty())
            GTEST_SKIP() << PostgresFehltText();
        m_host.KonfiguriereSchulen(m_odbc);
        m_log = m_host.Pfad("qz4.log");
        // This start parameter lives outside the fixture, so TearDown clears it again; otherwise
        // later tests would keep the path of this one.
        ModulStartParameter().LogFN = m_log;
        m_sp.SN = "100001";
        m_sp.VarnikPath = m_host.Ordner();
        m_sp.VarnikzentralModus = true;
    }
    void TearDown() override { ModulStartParameter().LogFN.clear(); }

    tZentralStartErgebnis starte(tFenster* Fenster = nullptr)
    {
        // The last argument is the way to ask for a login. Without a window it returns false, so
        // such a start succeeds only if no dialog is needed. With one, the dialog opens the
        // database through m_dm using the scripted answers.
        return ZentralStart(m_p, m_dm, m_sp, m_host.Kontext(m_standard), m_pruefung, [&] {
            return Fenster &&
                   ZentralAnmeldeDialog(m_p, m_sp, *Fenster, [&](tQZ4Dat& P) { return m_dm.OpenDBVarnik(P, true); });
        });
    }
    QString log() const
    {
        QFile f(m_log);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
    // Tables with the school-owner column, as the server spells them.
    QSet<QString> schultabellen()
    {
        QSet<QString> namen;
        QSqlQuery q(m_dm.Verbindung());
        // PostgreSQL folds unquoted names to lower case, hence the lower-case literal; both sides
        // of the later comparison are lowered as well. The query runs on m_dm, which must be open.
        q.exec("SELECT table_name FROM information_schema.columns WHERE column_name = 'schulnreigner'");
        while (q.next())
            namen.insert(q.value(0).toString().toLower());
        return namen;
    }

    // Every statement on a school-owned table the server logged since the
    // start of the protocol binds the school-owner condition to SchulNr.
    void pruefeSchulnrEigner(const tServerprotokoll& protokoll, const QString& SchulNr)
    {
        const QSet<QString> tabellen = schultabellen();
        static const QRegularExpression tabelle(QStringLiteral("\\b(?:FROM|JOIN|UPDATE|INTO)\\s+\"?(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
        // Accepts a placeholder, a bare number or a quoted number: $2, 100001 or '100001'.
        static const QRegularExpression bedingung(QStringLiteral("SchulnrEigner\\s*=\\s*(\\$\\d+|'?\\d+'?)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        int geprueft = 0;
        for (const tAnweisung& a : protokoll.Anweisungen()) {
            // One school-owned table among those named is enough, so a join with a shared table is
            // checked too.
            bool schuleigen = false;
            for (auto it = tabelle.globalMatch(a.Text); it.hasNext();)
                schuleigen |= tabellen.contains(it.next().captured(1).toLower());
            if (!schuleigen)
                continue;
            ++geprueft;
            const auto m = bedingung.match(a.Text);
            EXPECT_TRUE(m.hasMatch()) << a.Text.toStdString();
            QString wert = m.captured(1);
            if (wert.startsWith(u'$')) {
                // Looks the placeholder up in the parameters: $2 in "$1 = '7', $2 = '100001'"
                // gives 100001. The escaping is needed because a bare $ is an anchor in a pattern,
                // and the " = " after it keeps $1 from matching $10.
                const auto p = QRegularExpression(QRegularExpression::escape(wert) + QStringLiteral(" = '([^']*)'"))
                                   .match(a.Parameter);
                wert = p.captured(1);
            }
            EXPECT_EQ(wert.remove(u'\''), SchulNr) << a.Text.toStdString() << " / " << a.Parameter.toStdString();
        }
        // Guards against passing on nothing: with an empty or unreadable log the loop above would
        // not check a single statement.
        EXPECT_GE(geprueft, 6) << "Serverprotokoll ohne die Anweisungen des Moduls";
    }
    // "Name Vorname" of the students only the other school has.
    QStringList nurBei(const QString& SchulNr, const QString& Andere)
    {
        QStringList namen;
        QSqlQuery q(m_dm.Verbindung());
        // EXCEPT drops names that both schools have, so finding one of the remaining names in an
        // output points to exactly one school.
        q.exec("SELECT Name || ' ' || Vorname FROM Schueler WHERE SchulnrEigner = " + SchulNr +
               " EXCEPT SELECT Name || ' ' || Vorname FROM Schueler WHERE SchulnrEigner = " + Andere);
        while (q.next())
            namen.append(q.value(0).toString());
        return namen;
    }

    QString m_odbc;
    // The default connection string handed to the host context at each start; empty unless a test
    // sets it.
    QString m_standard;
    tZentralHost m_host;
    QString m_log;
    tModulStartParameter m_sp;
    // Keeps its contents from one start to the next. Tests that need a start without an earlier
    // login's state assign a fresh object first.
    tQZ4Dat m_p;
    TDMQZ4 m_dm;
    tPruefung m_pruefung;
    tSkriptPresenter m_presenter;
};

} // namespace

TEST_F(ZentralPostgres, AnmeldungSiehtNurDieEigeneSchule)
{
    // Has to exist before the start so that the statements of loading the dictionaries are
    // covered.
    const tServerprotokoll protokoll;
    tFenster fenster;
    // Both answers name the same user; only the password differs, and the first one belongs to the
    // other school.
    fenster.Antworten = {{true, "admin", kPasswort100002}, {true, "admin", kPasswort100001}};
    const tZentralStartErgebnis e = starte(&fenster);
    ASSERT_TRUE(e.Ok) << e.Grund.toStdString();
    // The other school's password was refused first.
    ASSERT_EQ(m_presenter.Meldungen().size(), 1);
    EXPECT_EQ(m_presenter.Letzte().Inhalt, "Benutzername oder Passwort falsch!");
    EXPECT_EQ(m_pruefung.Gefragt, QStringList{"verzögert"});
    EXPECT_EQ(m_dm.AktuellerZugriff().SchulNrEigner, "100001");
    EXPECT_EQ(m_p.VarnikDaten.SchulNrEigner, 100001);
    EXPECT_EQ(m_p.VarnikDaten.Schulbezeichnung1, "Gesamtschule am Lindenhof");
    EXPECT_TRUE(m_dm.TabelleExistiert("pg_class")); // system tables included
    EXPECT_FALSE(m_p.dicSchueler.isEmpty());

    // Nothing of school 100002 (IDs from 500000 on, its name) reached a dictionary.
    static const QRegularExpression id(QStringLiteral("(?:^dic\\w+ |\\bID=|_ID=)(\\d+)"));
    // The pattern picks IDs out of the dump from a leading "dic... 123" and from "ID=123" or
    // "..._ID=123".
    for (const QString& zeile : StammdatenAbzug(m_p)) {
        EXPECT_FALSE(zeile.contains("Zweite Zentrale")) << zeile.toStdString();
        for (auto it = id.globalMatch(zeile); it.hasNext();)
            EXPECT_LT(it.next().captured(1).toLongLong(), 500000) << zeile.toStdString();
    }

    // Nor into a class read from the host: students, learning-period and grade rows.
    m_p.Schuljahr = m_p.VarnikDaten.Schuljahr;
    m_p.Abschnitt = m_p.VarnikDaten.Abschnitt;
    ASSERT_TRUE(LiesLernAbschnittKlassenLeistungsdaten(m_dm, m_p, "10a"));
    // Without rows the loops below would pass without comparing anything.
    ASSERT_GT(m_p.KlasseLeistungsdaten.AnzahlLD(), 0);
    for (const taKLeistungsDaten& ld : m_p.KlasseLeistungsdaten.LD) {
        EXPECT_LT(ld.SID, 500000);
        EXPECT_LT(ld.LAID, 500000);
        for (const taNote& n : ld.Noten) {
            EXPECT_LT(n.LDID, 500000);
            EXPECT_LT(n.FachID, 500000);
        }
    }

    // Every statement on a school-owned table so far, the class's included, carries the owner 100001.
    pruefeSchulnrEigner(protokoll, "100001");

    // A second opening in the same run, also by a new data module, needs no new login.
    m_dm.CloseDBVarnik();
    EXPECT_TRUE(m_dm.OpenDBVarnik(m_p, true));
    TDMQZ4 zweites;
    InstalliereVarnikzentral(zweites, m_host.Kontext());
    EXPECT_TRUE(zweites.OpenDBVarnik(m_p, true));
    // The two pairs stem from the two dialog answers; neither reopening added a call.
    EXPECT_EQ(m_host.Aufrufe(), (QStringList{"Init", "CheckLoginParams", "Init", "CheckLoginParams"}));

    // The log holds the connection string masked, never a password.
    const QString text = log();
    // These positive checks also show that the log was really read, since an empty text would pass
    // the loop that follows.
    EXPECT_TRUE(text.contains("Connectionstring : " + MaskierterVerbindungstext(Msdasql(m_odbc))));
    EXPECT_TRUE(text.contains("PWD=***"));
    for (const QString& geheim :
         {QStringLiteral("varnik-test"), QString::fromLatin1(kPasswort100001), QString::fromLatin1(kPasswort100002)})
        EXPECT_FALSE(text.contains(geheim)) << geheim.toStdString();
}

// Four starts in a row on the same fixture. The order counts, because the host calls add up and
// the final list of calls is compared with all starts so far.
TEST_F(ZentralPostgres, VomHostAuthentifiziertNurMitVerbindungstext)
{
    // With the host's connection string: no library call, the user looked up by name.
    m_sp.VarnikBN = "admin";
    m_sp.ConStr = Msdasql(m_odbc);
    tZentralStartErgebnis e = starte();
    ASSERT_TRUE(e.Ok) << e.Grund.toStdString();
    EXPECT_TRUE(m_host.Aufrufe().isEmpty());
    EXPECT_EQ(m_pruefung.Gefragt, QStringList{"admin"});
    EXPECT_EQ(m_dm.AktuellerZugriff().SchulNrEigner, "100001");
    EXPECT_EQ(m_p.AdminDaten.VarnikZugriff.ZentralUser.B_PW, "~");

    // A user the host's table refuses closes the database again; the stop says why.
    m_pruefung.Ablehnung = QStringLiteral("Benutzer gesperrt");
    // The connection string is still set and the database still open from the first start, so this
    // shows that a refusal closes it.
    e = starte();
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Grund, "Benutzer gesperrt");
    EXPECT_FALSE(m_dm.IstVarnikDBOffen());
    m_pruefung.Ablehnung.clear();

    // Without it the name alone logs nobody in: the library refuses, the stop says why.
    m_dm.CloseDBVarnik();
    // The reset data and the emptied list make sure that neither the earlier login nor the earlier
    // lookups influence the next start and its checks.
    m_p = tQZ4Dat();
    m_pruefung.Gefragt.clear();
    m_sp.ConStr.clear();
    e = starte();
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Grund, "100001: Varnikzentral-Zugriff: Benutzername oder Passwort falsch!");
    EXPECT_TRUE(m_pruefung.Gefragt.isEmpty());
    EXPECT_FALSE(m_dm.IstVarnikDBOffen());
    // A single pair after three starts: the two with a connection string made no library call.
    EXPECT_EQ(m_host.Aufrufe(), (QStringList{"Init", "CheckLoginParams"}));

    // The start password checked by the library opens it.
    m_sp.StartPW = kPasswort100001;
    e = starte();
    ASSERT_TRUE(e.Ok) << e.Grund.toStdString();
    // The list was empty after the refused start, so the user lookup follows only once the library
    // has accepted the password.
    EXPECT_EQ(m_pruefung.Gefragt, QStringList{"admin"});
    EXPECT_EQ(m_dm.AktuellerZugriff().SchulNrEigner, "100001");
}

TEST_F(ZentralPostgres, LeererVerbindungstextNimmtDenStandardNachEchterAnmeldung)
{
    // The library is set up to return no connection string, while the host context offers a
    // default. The wrong password must not lead to that default: CS stays empty and nothing about
    // a connection is logged.
    m_host.Konfiguriere(Msdasql(m_odbc), {"leerer_cs=1"});
    m_standard = Msdasql(m_odbc);
    m_sp.VarnikBN = "admin";
    m_sp.StartPW = "falsch";
    tZentralStartErgebnis e = starte();
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(m_p.AdminDaten.VarnikZugriff.CS.isEmpty());
    EXPECT_FALSE(log().contains("Connectionstring"));

    m_p = tQZ4Dat();
    m_sp.StartPW = kPasswort100001;
    e = starte();
    ASSERT_TRUE(e.Ok) << e.Grund.toStdString();
    EXPECT_EQ(m_p.AdminDaten.VarnikZugriff.CS, m_standard);
}

TEST_F(ZentralPostgres, ServerLehntAbUndInitScheitert)
{
    // The login itself is accepted here, but the database name does not exist, so the failure
    // comes from the server. It is reported as a message, whereas the Init failure below arrives
    // as the reason in the start result.
    m_host.Konfiguriere(Msdasql(QString(m_odbc).replace("Database=varnik_zentral", "Database=gibt_es_nicht")));
    tVarnikZugriff a;
    a.ZentralUser = {"100001", "admin", {}, kPasswort100001, {}};
    EXPECT_FALSE(VerbindeVarnikzentralDB(m_dm, a, m_host.Kontext()));
    ASSERT_FALSE(m_presenter.Meldungen().isEmpty());
    EXPECT_EQ(m_presenter.Letzte().Anweisung, "Varnikzentral-Datenbank konnte nicht geöffnet werden");
    EXPECT_TRUE(m_presenter.Letzte().Inhalt.contains("gibt_es_nicht"));

    m_host.Konfiguriere(Msdasql(m_odbc), {"init_fehler=Server der Schulverwaltung nicht erreichbar"});
    m_sp.VarnikBN = "admin";
    m_sp.StartPW = kPasswort100001;
    const tZentralStartErgebnis e = starte();
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Grund, "Server der Schulverwaltung nicht erreichbar");
}

TEST_F(ZentralPostgres, BatchlaufZentralNurMitDerEigenenSchule)
{
    tVarnikHostAnmeldung echt;
    // Declared after echt and therefore destroyed before it, so the replacement object outlives
    // its use.
    tEingesetzt<tHostAnmeldung> anmeldung{HostAnmeldung(), echt};
    const QStringList argumente{"--zentral",       "100001",        "--benutzer",    "admin",
                                "--varnik-ordner", m_host.Ordner(), "--alle-klassen"};
    const tBatchAufruf aufruf = LiesBatchOptionen(argumente);
    ASSERT_TRUE(aufruf.Optionen.has_value()) << aufruf.Fehler.toStdString();

    // The password reaches the run through the environment; the arguments above contain none.
    qputenv("QZ4_PASSWORT", kPasswort100002);
    QByteArray ausgabe;
    EXPECT_EQ(FuehreHostBatchlaufAus(*aufruf.Optionen, ausgabe), BatchStatus::EingabeNichtLesbar);
    ASSERT_FALSE(m_presenter.Meldungen().isEmpty());
    EXPECT_EQ(m_presenter.Letzte().Anweisung, "Anmeldung als 'admin' fehlgeschlagen");
    EXPECT_EQ(m_presenter.Letzte().Inhalt, "100001: Varnikzentral-Zugriff: Benutzername oder Passwort falsch!");

    // Created after the refused run, so that the check covers the successful one.
    const tServerprotokoll protokoll;
    qputenv("QZ4_PASSWORT", kPasswort100001);
    ASSERT_EQ(FuehreHostBatchlaufAus(*aufruf.Optionen, ausgabe), BatchStatus::Erfolg);
    qunsetenv("QZ4_PASSWORT");
    tVarnikZugriff direkt;
    direkt.ZugriffTyp = ztZentral;
    direkt.CS = Msdasql(m_odbc);
    // The batch run does not open m_dm, yet the table lookup and the name queries below need it,
    // so it is connected directly without a login.
    ASSERT_TRUE(m_dm.VerbindeVarnikDB(direkt, true));
    // Must come before the nurBei calls: their queries read the other school's students on
    // purpose, would appear in the same log and would fail this check.
    pruefeSchulnrEigner(protokoll, "100001");

    // The students of the run are the school's own.
    const QString text = QString::fromUtf8(ausgabe).simplified(); // the table aligns its columns
    const QStringList eigene = nurBei("100001", "100002");
    const QStringList fremde = nurBei("100002", "100001");
    ASSERT_FALSE(eigene.isEmpty());
    // An empty list would let the loop over the other school's names pass without a comparison.
    ASSERT_FALSE(fremde.isEmpty());
    // One own name is enough as proof that students were printed, while a single name of the other
    // school is already a failure.
    EXPECT_TRUE(std::any_of(eigene.cbegin(), eigene.cend(), [&](const QString& n) { return text.contains(n); }));
    for (const QString& n : fremde)
        EXPECT_FALSE(text.contains(n)) << n.toStdString();

    // These calls only parse arguments; each wrong combination must come back with its own error
    // text.
    const tBatchAufruf beide =
        LiesBatchOptionen({"--zentral", "100001", "--datenbank", "x.udl", "--benutzer", "a", "--alle-klassen"});
    EXPECT_EQ(beide.Fehler, "--datenbank und --zentral schließen sich aus");
    EXPECT_EQ(LiesBatchOptionen({"--zentral", "100001", "--alle-klassen"}).Fehler, "Mit --zentral fehlt --benutzer");
    EXPECT_EQ(LiesBatchOptionen({"--varnik-ordner", "/x", "a.qz4l"}).Fehler, "--varnik-ordner gilt nur mit --zentral");
}
