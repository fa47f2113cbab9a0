/*
 * Drives the help display from the call to the visible page: ZeigeHilfe gets a topic and a folder,
 * and the tests read back the window's browser, contents list and hit list. The fixture writes a
 * small set of linked pages, so each expected title, row and hit can be traced to the text in
 * SetUp. One test follows topics, links and the search through a single window; the other calls
 * for help while a modal dialog is running.
 */
#include "app/ui/HilfeFenster.h"

#include "support/Eingesetzt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own folder, which QTemporaryDir
// removes again at the end. A fatal failure in SetUp, also one inside Schreibe, keeps the test
// body from running.
class HilfeFensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // QFile creates no missing directories, so the folder must exist before the first page is
        // written.
        QDir().mkpath(m_ordner.filePath("hilfe"));
        // The contents list is expected to show these link texts, not the titles of the linked
        // pages: row 1 reads "Mittlerer Schulabschluss", while that page's title is "MSA".
        Schreibe("hilfe/index.html", "<html><head><title>Inhalt</title></head><body><ul>"
                                     "<li><a href=\"ESA.htm\">Erster Schulabschluss</a></li>"
                                     "<li><a href=\"MSA.htm\">Mittlerer Schulabschluss</a></li></ul></body></html>");
        Schreibe("hilfe/ESA.htm", "<html><head><title>ESA</title></head><body><p>Höchstens ein Defizit in FG1."
                                  " <a href=\"MSA.htm#ausgleich\">weiter</a> <a href=\"../geheim.htm\">draußen</a>"
                                  " <a href=\"https://example.test/\">fremd</a></p></body></html>");
        Schreibe("hilfe/MSA.htm", "<html><head><title>MSA</title></head><body><p>Zwei E-Kurse.</p>"
                                  "<h2 id=\"ausgleich\">Ausgleich</h2><p>Ein Defizit.</p></body></html>");
        // Lies one level above the help folder, exactly where the link in ESA.htm points. The file
        // exists, so a refusal to show it cannot be mistaken for a missing page.
        Schreibe("geheim.htm", "<html><head><title>Geheim</title></head><body>nicht zeigen</body></html>");
    }
    void Schreibe(const QString& Name, const QByteArray& Inhalt)
    {
        // The destructor closes the file on return, so the page is completely written before
        // anything reads it.
        QFile f(m_ordner.filePath(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
    }
    QString Hilfe() const { return m_ordner.filePath("hilfe") + u'/'; }
    QUrl Seite(const QString& Name) const { return QUrl::fromLocalFile(m_ordner.filePath("hilfe/" + Name)); }

    QTemporaryDir m_ordner;
};

} // namespace

TEST_F(HilfeFensterTest, InhaltThemaUndSuche)
{
    tDesktopHilfeAnzeige anzeige;
    // Declared after the display and therefore destroyed before it.
    tEingesetzt<tHilfeAnzeige> eingesetzt(HilfeAnzeige(), anzeige);
    ASSERT_TRUE(ZeigeHilfe("ESA", {0, Hilfe(), "qz4", {}}));
    THilfeFenster* fenster = anzeige.Fenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    EXPECT_EQ(fenster->Browser()->source(), Seite("ESA.htm"));
    EXPECT_EQ(fenster->windowTitle(), "QZ4 - Hilfe: ESA");
    ASSERT_EQ(fenster->InhaltsListe()->count(), 2);
    EXPECT_EQ(fenster->InhaltsListe()->item(1)->text(), "Mittlerer Schulabschluss");
    EXPECT_EQ(fenster->InhaltsListe()->currentRow(), 0);

    // A second topic reuses the window; one without a page shows the contents.
    ASSERT_TRUE(ZeigeHilfe("MSAQ", {0, Hilfe(), "qz4", {}}));
    EXPECT_EQ(anzeige.Fenster(), fenster);
    // The folder has no MSAQ.htm, and the similar name MSA is not taken in its place.
    EXPECT_EQ(fenster->Browser()->source(), Seite("index.html"));

    // Links lead to pages of the folder only.
    fenster->Zeige(Seite("ESA.htm"), Hilfe());
    // Emitting the signal stands in for a mouse click. A refused link shows in the source staying
    // at ESA.htm.
    emit fenster->Browser()->anchorClicked(QUrl("../geheim.htm"));
    EXPECT_EQ(fenster->Browser()->source(), Seite("ESA.htm"));
    emit fenster->Browser()->anchorClicked(QUrl("https://example.test/"));
    EXPECT_EQ(fenster->Browser()->source(), Seite("ESA.htm"));
    EXPECT_FALSE(fenster->Browser()->toPlainText().contains("nicht zeigen"));
    emit fenster->Browser()->anchorClicked(QUrl("MSA.htm#ausgleich"));
    // The link carries a fragment, so only the page part of the address is compared. Row and
    // window title must follow a link just as they follow a topic.
    EXPECT_EQ(fenster->Browser()->source().adjusted(QUrl::RemoveFragment), Seite("MSA.htm"));
    EXPECT_EQ(fenster->InhaltsListe()->currentRow(), 1);
    EXPECT_EQ(fenster->windowTitle(), "QZ4 - Hilfe: MSA");
    // QTextBrowser also fetches content through loadResource, without any click, so the folder
    // limit has to hold there too.
    EXPECT_TRUE(fenster->Browser()->loadResource(QTextDocument::HtmlResource, QUrl("../geheim.htm")).isNull());

    // The search over all pages; a hit opens its page.
    fenster->Suche("Defizit");
    EXPECT_EQ(fenster->Seitenleiste()->currentIndex(), 1);
    // The word occurs once in ESA.htm, once in MSA.htm and not in index.html, which gives two
    // hits, the first marked "ESA (1)".
    ASSERT_EQ(fenster->TrefferListe()->count(), 2);
    EXPECT_TRUE(fenster->TrefferListe()->item(0)->text().startsWith("ESA (1)\n"));
    emit fenster->TrefferListe()->itemActivated(fenster->TrefferListe()->item(0));
    EXPECT_EQ(fenster->Browser()->source(), Seite("ESA.htm"));
    // Opening a hit also selects the search word in the page.
    EXPECT_EQ(fenster->Browser()->textCursor().selectedText(), "Defizit");
    fenster->Suche("Oberstufe");
    // A search without hits still leaves one row, the message, so the row count alone does not
    // tell whether anything was found.
    ASSERT_EQ(fenster->TrefferListe()->count(), 1);
    EXPECT_EQ(fenster->TrefferListe()->item(0)->text(), "Keine Seite enthält alle Suchbegriffe.");

    QTest::keyClick(fenster, Qt::Key_Escape);
    // Escape may either hide the window or remove it; both count as closed.
    EXPECT_TRUE(anzeige.Fenster() == nullptr || !anzeige.Fenster()->isVisible());
}

// F1 in a modal dialog: the help window is not blocked by it.
TEST_F(HilfeFensterTest, UeberEinemModalenDialogBedienbar)
{
    tDesktopHilfeAnzeige anzeige;
    tEingesetzt<tHilfeAnzeige> eingesetzt(HilfeAnzeige(), anzeige);
    QDialog dialog;
    bool geprueft = false;
    // Queued before exec(), so it fires in the dialog's own event loop, while the dialog is modal.
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(ZeigeHilfe("ESA", {0, Hilfe(), "qz4", {}}));
        EXPECT_EQ(anzeige.Fenster()->windowModality(), Qt::ApplicationModal);
        // On top of the modal stack: the dialog below blocks it no more.
        EXPECT_EQ(QApplication::activeModalWidget(), anzeige.Fenster());
        anzeige.Fenster()->close();
        // An ASSERT in the lambda leaves only the lambda. The flag shows that the checks ran to
        // their end.
        geprueft = true;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(geprueft);
    // Without a modal dialog it stays beside the main window.
    ASSERT_TRUE(ZeigeHilfe("MSA", {0, Hilfe(), "qz4", {}}));
    // The same display opened a modal window before, so modality is decided anew with each call.
    EXPECT_EQ(anzeige.Fenster()->windowModality(), Qt::NonModal);
}
