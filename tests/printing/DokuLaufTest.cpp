/*
 * Exercises saving one PDF per student into the document folders, and the closing message about
 * it. The fixture maps the root S:\Dokumente into a temporary folder and prepares three students
 * with a small template. A test changes these members or queues answers first, then calls lauf(),
 * inspects the result and may pass it on to the closing message. The scripted presenter records
 * questions and messages in one list, so message counts depend on when they are taken. Two further
 * tests need no fixture: one fills a result by hand, the other simulates a missing LibreOffice.
 */
#include "printing/DokuLauf.h"
#include "OdtTestDokument.h"
#include "ZaehlenderReportHost.h"
#include "engine/QStringDruck.h"
#include "printing/PdfWandler.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Trimming also removes the form feed at the end of the page, so a one-line document can be
// compared for equality.
QString pdfText(const QString& Datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {Datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class DokuLauf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        m_ablage.Wurzel = QStringLiteral("S:\\Dokumente");
        // With the mapping below, Amelie Albrecht's file ends up as Dokumente/10a/Albrecht,
        // Amelie/Brief.pdf in the temporary folder.
        m_ablage.Maske = QStringLiteral("<k>\\<n>, <v>\\<f>");
        m_ablage.Zuordnung = {{QStringLiteral("S:\\"), m_ordner.path()}};
        // The keys 1 to 3 match the last argument of the forecasts below; that is how a chosen
        // student finds his record.
        for (int sid : {1, 2, 3})
            m_host.SchuelerListe.insert(sid, TestSchueler(sid, 3, QStringLiteral("10")));
        m_auswahl = {TestPrognose(QStringLiteral("Albrecht"), QStringLiteral("Amelie"), 1),
                     TestPrognose(QStringLiteral("Bauer"), QStringLiteral("Paul"), 2),
                     TestPrognose(QStringLiteral("Busch"), QStringLiteral("Ben"), 3)};
        QString fehler;
        // The section repeats for each learner in the report, so a file that held more than its
        // own student would show further names in its text.
        ASSERT_TRUE(m_vorlage.LadeBytes(
            OdtMit(QStringLiteral("<text:p>{{#LerngruppenSchueler}}{{NachnameVorname}} ({{SchuelerID}})"
                                  "{{/LerngruppenSchueler}}</text:p>")),
            fehler));
    }

    // Spells out the expected path by hand instead of asking the code under test for it.
    QString ziel(const tPrognoseDaten& P) const
    {
        return m_ordner.filePath(QStringLiteral("Dokumente/10a/") + P.Nachname + QStringLiteral(", ") + P.Vorname +
                                 QStringLiteral("/Brief.pdf"));
    }

    void legeAlleAn()
    {
        for (const tPrognoseDaten& p : m_auswahl) {
            QDir().mkpath(QFileInfo(ziel(p)).path());
            QFile f(ziel(p));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A marker that is no PDF: whether it is still there tells a kept file from a replaced
            // one.
            f.write("alt");
        }
    }

    tDokuErgebnis lauf(tUeberschreiben U = tUeberschreiben::Fragen)
    {
        // Built anew for each call from the current members, so changes a test makes to them
        // between two runs take effect.
        tReportErzeugung erzeugung(m_vorlage, tReportAuftrag(), m_host);
        return SpeichereDokumente(erzeugung, m_ablage, m_host, m_auswahl, QStringLiteral("Brief.odt"), U);
    }

    QTemporaryDir m_ordner;
    tDokumentenAblage m_ablage;
    tZaehlenderReportHost m_host;
    QList<tPrognoseDaten> m_auswahl;
    tReportVorlage m_vorlage;
    tSkriptPresenter m_presenter;
};

TEST_F(DokuLauf, LibreOffice_DreiVorhandeneMitJaAlleWerdenErsetzt)
{
    if (LibreOfficeProgramm().isEmpty())
        GTEST_SKIP() << "LibreOffice fehlt";
    legeAlleAn();
    // Answers are counted from the first button: 0 "Ja", 1 "Nein", 2 "Abbrechen", 3 "Nein, alle",
    // 4 "Ja, alle". One answer settles all three files, hence the single message below.
    m_presenter.Antworte(MeldungsErgebnis::ErsteAuswahl + 4); // "Ja, alle"
    const tDokuErgebnis e = lauf();
    ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.toStdString();
    ASSERT_EQ(m_presenter.Meldungen().size(), 1);
    const tMeldung& frage = m_presenter.Meldungen().at(0);
    EXPECT_EQ(frage.AuswahlButtons, QStringList({"Ja", "Nein", "Abbrechen", "Nein, alle", "Ja, alle"}));
    EXPECT_EQ(frage.Inhalt, "Albrecht, Amelie:\n\nDokument existiert bereits im Dokumentenverzeichnis des "
                            "Schülers / der Schülerin!\n\nDokument überschreiben?");
    EXPECT_EQ(e.Geschrieben, QStringList({"Albrecht, Amelie", "Bauer, Paul", "Busch, Ben"}));
    // Each file holds its own student only, numbered by his place among the chosen.
    for (qsizetype i = 0; i < m_auswahl.size(); ++i)
        EXPECT_EQ(pdfText(ziel(m_auswahl.at(i))), m_auswahl.at(i).Nachname + QStringLiteral(", ") +
                                                      m_auswahl.at(i).Vorname + QStringLiteral(" (%1)").arg(i + 1));
    ZeigeDokuAbschluss(e);
    EXPECT_EQ(m_presenter.Letzte().Titel, "pdf-Datei in Dokumentenverzeichnis speichern");
    EXPECT_EQ(m_presenter.Letzte().Anweisung, "Es wurden insgesamt 3 pdf-Dateien in das Dokumentenverzeichnisse der "
                                              "Schüler / der Schülerinnen gespeichert.");
    EXPECT_EQ(m_presenter.Letzte().Inhalt, "Albrecht, Amelie; Bauer, Paul; Busch, Ben");
}

TEST_F(DokuLauf, AntwortenOhneSchreiben)
{
    legeAlleAn();
    // "Abbrechen" at the first: nothing written, and no closing message.
    m_presenter.Antworte(MeldungsErgebnis::ErsteAuswahl + 2);
    tDokuErgebnis e = lauf();
    EXPECT_TRUE(e.Abgebrochen);
    ZeigeDokuAbschluss(e);
    // Still only the question: after a cancelled run the closing call adds nothing.
    EXPECT_EQ(m_presenter.Meldungen().size(), 1);

    // "Nein" then "Nein, alle": two questions, three kept.
    m_presenter.Leeren();
    // "Nein" covers Albrecht alone; the "Nein, alle" given at Bauer covers Busch too, which
    // therefore raises no third question.
    m_presenter.Antworte(MeldungsErgebnis::ErsteAuswahl + 1);
    m_presenter.Antworte(MeldungsErgebnis::ErsteAuswahl + 3);
    e = lauf();
    // Counted before the closing message, which would add one more.
    EXPECT_EQ(m_presenter.Meldungen().size(), 2);
    EXPECT_EQ(e.Vorhanden, 3);
    ZeigeDokuAbschluss(e);
    EXPECT_EQ(m_presenter.Letzte().Anweisung, "Es wurde KEINE pdf-Datei in das Dokumentenverzeichnisse eines "
                                              "Schülers / einer Schülerin gespeichert.");
    for (const tPrognoseDaten& p : m_auswahl) {
        QFile f(ziel(p));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "alt");
    }

    // Without questions (the batch tool): kept and counted.
    m_presenter.Leeren();
    e = lauf(tUeberschreiben::Nein);
    EXPECT_TRUE(m_presenter.Meldungen().isEmpty());
    EXPECT_EQ(e.Vorhanden, 3);
}

TEST_F(DokuLauf, UnsichereZieleUndFehlendeWurzel)
{
    // The student's own folder climbs three levels up and so leaves the root.
    m_host.SchuelerListe[2].Dokumentenverzeichnis = QStringLiteral("..\\..\\..\\tmp");
    // Leaves only Paul Bauer, the student with ID 2 whose folder was just changed.
    m_auswahl = {m_auswahl.at(1)};
    tDokuErgebnis e = lauf();
    EXPECT_EQ(e.Unsicher, QStringList{"Bauer, Paul"});
    EXPECT_TRUE(e.Geschrieben.isEmpty());
    ZeigeDokuAbschluss(e);
    EXPECT_TRUE(m_presenter.Letzte().Inhalt.contains("außerhalb des Dokumentenverzeichnisses läge: Bauer, Paul"));

    // Without a mapping the root has no counterpart on this machine. That fails the run as a whole
    // through Fehler, unlike the single student reported in Unsicher.
    m_ablage.Zuordnung.clear();
    e = lauf();
    EXPECT_TRUE(e.Fehler.startsWith("Das Dokumentenverzeichnis „S:\\Dokumente“ ist kein Ordner dieses Rechners."));
}

TEST(DokuAbschluss, EineDatei)
{
    tSkriptPresenter presenter;
    tDokuErgebnis e;
    // One name selects the singular wording, which has its own text.
    e.Geschrieben = {QStringLiteral("Bauer, Paul")};
    ZeigeDokuAbschluss(e);
    ASSERT_EQ(presenter.Meldungen().size(), 1);
    EXPECT_EQ(presenter.Letzte().Titel, "pdf-Datei in Dokumentenverzeichnis speichern");
    EXPECT_EQ(presenter.Letzte().Anweisung, "Es wurde insgesamt eine pdf-Datei in das Dokumentenverzeichnis eines "
                                            "Schülers / einer Schülerinnen gespeichert.");
    EXPECT_EQ(presenter.Letzte().Inhalt, "Bauer, Paul");
    EXPECT_EQ(presenter.Letzte().Icon, miInformation);
}

TEST(PdfWandler, FehlendesLibreOfficeWirdGemeldet)
{
    // The variable overrides where LibreOffice is looked for. It holds for the whole process, so
    // it is removed right after the call; otherwise later tests would find no LibreOffice.
    qputenv("QZ4_SOFFICE", "/nicht/da/soffice");
    QList<QByteArray> pdfs;
    QString fehler;
    EXPECT_FALSE(WandleInPdf({QByteArray("x")}, pdfs, fehler));
    qunsetenv("QZ4_SOFFICE");
    EXPECT_TRUE(fehler.startsWith("LibreOffice ist nicht installiert")) << fehler.toStdString();
    EXPECT_TRUE(pdfs.isEmpty());
}

} // namespace
