/*
 * Runs the forecast batch program as a separate process and judges it from outside, by exit code,
 * error output and the files it leaves. Each test works on its own temporary copy of the demo
 * database. The expected numbers come from an SQL query on that copy, while the PDFs are turned
 * back into text, so neither side relies on the program's own account. The tests cover one PDF
 * with all letters, one document per student below a mapped root, and the check of templates.
 */
#include "engine/QStringDruck.h"
#include "printing/PdfWandler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The shipped templates through the batch tool on a copy of the demo
// school's host database, read back with pdftotext as a user's viewer would.
namespace {

// Outcome of one batch run: the exit code and the error output, which also carries the program's
// progress reports.
struct tLauf
{
    int Status = -1;
    QString Fehler;
};

// Returns only standard output. A tool that is missing or fails gives an empty or short text,
// which the callers notice by their count checks.
QString lies(const QString& Programm, const QStringList& Argumente)
{
    QProcess p;
    p.start(Programm, Argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Builds a fresh folder for each test, so documents written by one test cannot count as already
// present in another.
class DemoBriefe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp skips the test body as well, and this holds for each test of the
        // fixture.
        if (LibreOfficeProgramm().isEmpty())
            GTEST_SKIP() << "LibreOffice fehlt";
        for (const QString& datei : {QStringLiteral("Varnik-Demo.db3"), QStringLiteral("Varnik.udl")})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_DEMO_HOST_DIR "/") + datei, m_ordner.filePath(datei)));
        // Copying a file does not create its folder, so the subfolder has to exist first.
        QDir().mkpath(m_ordner.filePath(QStringLiteral("KeyTabs")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_DEMO_HOST_DIR "/KeyTabs/varnikintern.mdb"),
                                m_ordner.filePath(QStringLiteral("KeyTabs/varnikintern.mdb"))));
    }

    tLauf prognose(const QStringList& Argumente)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The password reaches the program through its environment, not through the argument list.
        env.insert(QStringLiteral("QZ4_PASSWORT"), QStringLiteral("Demo-Schule-2024"));
        env.insert(QStringLiteral("HOME"), m_ordner.path()); // the program setting stays the test's own
        p.setProcessEnvironment(env);
        // Class and template are the same for each run; the caller adds only what kind of output
        // it wants.
        p.start(QStringLiteral(QZ4_PROGNOSE_EXE),
                QStringList{QStringLiteral("--datenbank"), m_ordner.filePath(QStringLiteral("Varnik.udl")),
                            QStringLiteral("--benutzer"), QStringLiteral("ADMIN"), QStringLiteral("--klasse"),
                            QStringLiteral("10a"), QStringLiteral("--vorlage"),
                            QStringLiteral(QZ4_VORLAGEN_DIR "/Prognosebrief.odt")} +
                    Argumente);
        p.waitForFinished(180000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    // "Nachname, Vorname" of class 10a and the number of parent records marked for letters.
    QMap<QString, int> elternJeSchueler()
    {
        // The count is a subquery, so a student without a marked parent record still appears, with
        // 0. The map therefore serves both tests: its values add up to the letters, its size is
        // the number of students. Rows whose Geloescht is NULL drop out, since a comparison with
        // NULL is not true.
        const QString sql = QStringLiteral(
            "SELECT s.Name || ', ' || s.Vorname, (SELECT COUNT(*) FROM SchuelerErzAdr e WHERE e.Schueler_ID = s.ID "
            "AND e.ErzAnschreiben = '+') FROM Schueler s JOIN SchuelerLernabschnittsdaten l ON l.Schueler_ID = s.ID "
            "WHERE l.Klasse = '10a' AND l.Jahr = 2024 AND l.Abschnitt = 2 AND s.Geloescht <> '+' AND s.Status = 2;");
        QMap<QString, int> m;
        // sqlite3 prints one row per line with "|" between the columns, so "Bauer, Paul|2" becomes
        // the key "Bauer, Paul" with the value 2.
        for (const QString& z :
             lies(QStringLiteral("sqlite3"), {m_ordner.filePath(QStringLiteral("Varnik-Demo.db3")), sql})
                 .split(u'\n', Qt::SkipEmptyParts))
            m.insert(z.section(u'|', 0, 0), z.section(u'|', 1, 1).toInt());
        return m;
    }

    QTemporaryDir m_ordner;
};

TEST_F(DemoBriefe, LibreOffice_PrognosebriefJeElternteilMitAnredePrognoseUndSatz)
{
    const QString pdf = m_ordner.filePath(QStringLiteral("briefe.pdf"));
    const tLauf l = prognose({QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(l.Status, 0) << l.Fehler.toStdString();
    const QMap<QString, int> eltern = elternJeSchueler();
    int briefe = 0;
    for (int n : eltern)
        briefe += n;
    // Guards against a query that finds little or nothing, with which the comparisons below would
    // prove hardly anything.
    ASSERT_GT(briefe, 20);
    const QString text = lies(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // One page per letter; each names its parents, the student, the forecast and the sentence.
    const QStringList seiten = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), briefe);
    // The multiline option lets the pattern match one whole line anywhere on the page. It accepts
    // "geehrter Herr", "geehrte Frau" and the neutral form, each closed by a comma.
    static const QRegularExpression anrede(QStringLiteral("^Sehr geehrte(r Herr| Frau|\\(r\\) Herr/Frau) .*,$"),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression satz(QStringLiteral(
        "bei gleich bleibenden Lernleistungen wird Ihre? (Sohn|Tochter) \\S+ am Ende der Klasse 10\\s+voraussichtlich "
        "den Abschluss „[^“]+“ \\((ESA|EESA|MSA|MSAQ|OA)\\) erreichen\\."));
    QMap<QString, int> gezaehlt;
    for (const QString& s : seiten) {
        EXPECT_TRUE(anrede.match(s).hasMatch()) << s.toStdString();
        // The sentence may wrap anywhere on the page, so line breaks become spaces before
        // matching.
        EXPECT_TRUE(satz.match(QString(s).replace(u'\n', u' ')).hasMatch()) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Ich habe Ihre Nachricht vom "))) << s.toStdString();
        for (auto it = eltern.cbegin(); it != eltern.cend(); ++it) {
            // "Bauer, Paul" is split at the comma and searched as "Schulabschluss von Paul
            // Bauer,". The comma at the end keeps a longer surname with the same beginning from
            // matching.
            const QString vorname = it.key().section(QStringLiteral(", "), 1);
            const QString nachname = it.key().section(QStringLiteral(", "), 0, 0);
            if (s.contains(QStringLiteral("Schulabschluss von ") + vorname + u' ' + nachname + QStringLiteral(",")))
                ++gezaehlt[it.key()];
        }
    }
    // A student found on no page reads as 0, which is right only if no parent record is marked.
    // Missing letters and surplus ones both show up here.
    for (auto it = eltern.cbegin(); it != eltern.cend(); ++it)
        EXPECT_EQ(gezaehlt.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(DemoBriefe, LibreOffice_DokumenteJeSchuelerUnterDerZugeordnetenWurzel)
{
    const QString wurzel = m_ordner.filePath(QStringLiteral("dms"));
    const QStringList zuordnung{QStringLiteral("--dokumente"), QStringLiteral("--dokumente-zuordnung"),
                                QStringLiteral("S:\\=") + wurzel};
    tLauf l = prognose(zuordnung);
    ASSERT_EQ(l.Status, 0) << l.Fehler.toStdString();
    const QMap<QString, int> eltern = elternJeSchueler();
    // Counted by students, not by parents: each student gets one document however many letters are
    // due.
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Dokumente: %1 geschrieben, 0 vorhanden").arg(eltern.size())))
        << l.Fehler.toStdString();
    QStringList dateien;
    // Searches all subfolders, because the documents lie in folders below the root.
    for (QDirIterator it(wurzel, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        dateien << it.next();
    ASSERT_EQ(dateien.size(), eltern.size());
    for (const QString& d : dateien) {
        EXPECT_TRUE(d.startsWith(wurzel + QStringLiteral("/Dokumente/Schueler/"))) << d.toStdString();
        const QString text = lies(QStringLiteral("pdftotext"), {d, QStringLiteral("-")});
        // Each text is tested against the whole class. Exactly one hit means the file names its
        // own student and nobody else from the class.
        int namen = 0;
        for (const QString& n : eltern.keys())
            if (text.contains(n.section(QStringLiteral(", "), 1) + u' ' + n.section(QStringLiteral(", "), 0, 0) +
                              QStringLiteral(", Klasse")))
                ++namen;
        EXPECT_EQ(namen, 1) << d.toStdString();
    }
    // A second run keeps what is there and says so; without the mapping the root is refused.
    l = prognose(zuordnung);
    EXPECT_EQ(l.Status, 0);
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Dokumente: 0 geschrieben, %1 vorhanden").arg(eltern.size())));
    l = prognose({QStringLiteral("--dokumente")});
    EXPECT_EQ(l.Status, 4);
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("ist kein Ordner dieses Rechners"))) << l.Fehler.toStdString();
}

TEST_F(DemoBriefe, FehlerhafteVorlageEndetMitStatus3)
{
    const QString kaputt = m_ordner.filePath(QStringLiteral("kaputt.odt"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Dokument");
    // Closing flushes the bytes to disk before the other process reads them.
    f.close();
    QProcess p;
    // Checking a template needs neither database nor login, so the program is started directly
    // with just this one option.
    p.start(QStringLiteral(QZ4_PROGNOSE_EXE), {QStringLiteral("--pruefe-vorlage"), kaputt});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("kein OpenDocument-Textdokument"));
    // The model is an ODT too, under the name new templates are copied from.
    const QString modell = m_ordner.filePath(QStringLiteral("Modell.odt"));
    // The copy gives the model the .odt extension; its content stays as shipped.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_VORLAGEN_DIR "/QZ4_Rpt.Vorlage"), modell));
    for (const QString& v :
         {QStringLiteral(QZ4_VORLAGEN_DIR "/Prognosebrief.odt"), QStringLiteral(QZ4_VORLAGEN_DIR "/Klassenliste.odt"),
          QStringLiteral(QZ4_VORLAGEN_DIR "/Leistungsuebersicht.odt"), modell}) {
        QProcess q;
        q.start(QStringLiteral(QZ4_PROGNOSE_EXE), {QStringLiteral("--pruefe-vorlage"), v});
        q.waitForFinished(30000);
        EXPECT_EQ(q.exitCode(), 0) << v.toStdString() << q.readAllStandardError().toStdString();
    }
}

} // namespace
