/*
 * Drives the text editor, the about window and the splash screen through their real widgets, and
 * checks what they show, save and report. Some tests build a window directly, while others go
 * through tHilfsFensterDienste, either by calling it or by triggering actions of the main window.
 * Script objects supply answers to questions and file dialogs and record messages and opened
 * addresses, and tKeinNetz stands in for the network. Since a modal window blocks its caller, the
 * step to run inside it has to be queued with imModalenFenster before the call that opens it.
 */
#include "ancillary/HerstellerAngaben.h"
#include "ancillary/UpdateAbruf.h"
#include "ancillary/ui/About.h"
#include "ancillary/ui/FTextEditor.h"
#include "ancillary/ui/HilfsFensterDienste.h"
#include "ancillary/ui/SplashScreen.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/FQZ4.h"
#include "engine/ErgebnisText.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"
#include "support/SkriptUrlOeffner.h"
#include "support/TestDatei.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString demo(const char* Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + QLatin1String(Name);
}

// Runs Schritt on the modal window that opens next, once it is shown.
template <typename tFenster> void imModalenFenster(std::function<void(tFenster&)> Schritt)
{
    // The zero timer fires only when an event loop runs, which is the modal window's own loop once
    // the caller has opened it. Schritt is copied into the timer, but whatever it captures by
    // reference must still exist then. It also has to close the window, or the opening call does
    // not return.
    QTimer::singleShot(0, [Schritt] {
        auto* fenster = qobject_cast<tFenster*>(QApplication::activeModalWidget());
        if (!fenster) {
            ADD_FAILURE() << "kein modales Fenster";
            // A modal window of another type is closed, so that the test fails here instead of
            // waiting in that window's loop.
            if (QWidget* anderes = QApplication::activeModalWidget())
                anderes->close();
            return;
        }
        Schritt(*fenster);
    });
}

// No network in these tests: the about window's update runs against nothing.
class tKeinNetz : public tUpdateAbruf
{
public:
    tAbrufErgebnis Hole(const QUrl&, const tProxyVD&) override
    {
        // Counted so that tests can tell whether a check really reached the network layer; the
        // request itself always fails with the text below.
        ++Anfragen;
        return {false, 0, {}, QStringLiteral("kein Netz im Test")};
    }
    int Anfragen = 0;
};

} // namespace

TEST(FTextEditor, MenuesUndNurLesen)
{
    tSkriptPresenter meldungen;
    TFTextEditor editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_EQ(editor.windowTitle(), "Text-Editor");
    EXPECT_EQ(editor.size(), QSize(640, 480));
    // clang-format off
    const std::pair<const char*, const char*> texte[] = {
        {"Oeffnen", "Öffnen..."}, {"Speichern", "Speichern"}, {"SpeichernAls", "Speichern als ..."},
        {"Drucken", "Drucken"}, {"DruckerEinrichten", "Drucker einrichten ..."}, {"Beenden", "Beenden"},
        {"Ausschneiden", "Ausschneiden"}, {"Kopieren", "Kopieren"}, {"Einfuegen", "Einfügen"},
        {"Loeschen", "Löschen"}, {"AllesAuswaehlen", "Alles auswählen"}, {"Links", "Links"},
        {"Rechts", "Rechts"}, {"Zentriert", "Zentriert"}, {"Zeilenumbruch", "Zeilenumbruch"}, {"Font", "Font ..."},
    };
    // clang-format on
    for (const auto& [name, text] : texte) {
        // The following lines dereference the action, so a missing one has to end the test here.
        ASSERT_NE(editor.Aktion(name), nullptr) << name;
        EXPECT_EQ(editor.Aktion(name)->text(), QString::fromUtf8(text));
        EXPECT_TRUE(editor.Aktion(name)->isEnabled()) << name;
    }

    // Exactly one alignment is checked.
    const auto markiert = [&editor] {
        // Returns the names of all checked alignments, so comparing with a one-element list also
        // proves that the other two are unchecked.
        QStringList m;
        for (const char* name : {"Links", "Rechts", "Zentriert"})
            if (editor.Aktion(name)->isChecked())
                m << QLatin1String(name);
        return m;
    };
    EXPECT_EQ(markiert(), QStringList{"Links"});
    editor.SetzeText("eins\nzwei");
    editor.Aktion("Zentriert")->trigger();
    EXPECT_EQ(markiert(), QStringList{"Zentriert"});
    EXPECT_EQ(editor.Editor()->alignment(), Qt::AlignHCenter);
    editor.Aktion("Rechts")->trigger();
    EXPECT_EQ(markiert(), QStringList{"Rechts"});
    // Alignment is kept in the document's block formats, yet switching it must not count as a
    // change to the text.
    EXPECT_FALSE(editor.Editor()->document()->isModified());

    // With wrap only the vertical bar, without it both.
    EXPECT_TRUE(editor.Aktion("Zeilenumbruch")->isChecked());
    EXPECT_EQ(editor.Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor.Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    editor.Aktion("Zeilenumbruch")->trigger();
    EXPECT_EQ(editor.Editor()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(editor.Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Read-only mode also locks opening, printing and copying, not just the commands that alter
    // the text; selecting everything stays possible.
    editor.SetzeNoEdit(true);
    EXPECT_TRUE(editor.Editor()->isReadOnly());
    for (const char* name : {"Oeffnen", "Speichern", "SpeichernAls", "Drucken", "DruckerEinrichten", "Ausschneiden",
                             "Kopieren", "Einfuegen"})
        EXPECT_FALSE(editor.Aktion(name)->isEnabled()) << name;
    EXPECT_TRUE(editor.Aktion("AllesAuswaehlen")->isEnabled());
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    editor.close();
}

// Typed, saved, read back; closing with changes asks, Cancel keeps the
// window; the geometry is remembered for the next editor of the run.
TEST(FTextEditor, SpeichernLadenUndSchliessen)
{
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dialoge;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("notiz.txt");
    {
        // The inner scope ends the first editor before the second one is built, which then has to
        // pick up the size left behind.
        TFTextEditor editor;
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClicks(editor.Editor(), QStringLiteral("Nachpruefung"));
        // Only the plain ASCII part is sent as key presses; the part with the umlaut is inserted
        // through the widget.
        editor.Editor()->insertPlainText(QStringLiteral(" in Mathematik (Prüfung)"));
        EXPECT_TRUE(editor.windowTitle().endsWith(" *"));
        // The answer is queued first because close() asks at once. Cancel must make close() return
        // false and leave the window open.
        meldungen.Antworte(MeldungsErgebnis::Abbrechen);
        EXPECT_FALSE(editor.close());
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(meldungen.Letzte().Anweisung, "Änderungen speichern in UNBENANNT?");

        // The text has no file name yet, so "Speichern" has to ask for one and gets this path.
        dialoge.Antworte(datei);
        editor.Aktion("Speichern")->trigger();
        EXPECT_EQ(QString::fromUtf8(Inhalt(datei)), "Nachpruefung in Mathematik (Prüfung)");
        EXPECT_EQ(editor.windowTitle(), datei);
        EXPECT_TRUE(editor.Logik().Gespeichert);
        editor.move(40, 50);
        // Differs from the 640 x 480 a fresh editor has, so the check on the next editor cannot
        // pass by default.
        editor.resize(700, 420);
        // Drops the earlier question, so that the check after close() sees only what this second
        // closing reports.
        meldungen.Leeren();
        EXPECT_TRUE(editor.close());
        EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    }
    TFTextEditor wieder;
    EXPECT_EQ(wieder.size(), QSize(700, 420));
    ASSERT_TRUE(wieder.LadeDatei(datei));
    EXPECT_EQ(wieder.Text(), "Nachpruefung in Mathematik (Prüfung)");
    // Loading leaves the cursor at the start of the text and the document unmodified.
    EXPECT_EQ(wieder.Editor()->textCursor().position(), 0);
    EXPECT_FALSE(wieder.Editor()->document()->isModified());
    EXPECT_EQ(wieder.windowTitle(), datei);
    // The geometry is shared by all editors of the run. It is put back to 640 x 480 because the
    // test of the menus expects that size, whatever the order of the tests.
    tTextEditorLogik::Geometrie() = {};
    tTextEditorLogik::Geometrie().W = 640;
    tTextEditorLogik::Geometrie().H = 480;
}

// "Ergebnisse" of three marked demo students: three blocks separated by
// empty lines; closed unchanged the editor asks nothing; saved from it the
// file holds exactly the text.
TEST(HilfsFensterDienste, ErgebnisseImTextEditor)
{
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dialoge;
    QTemporaryDir ordner;
    tQZ4Dat dat;
    // Exports keep the markup by default; the editor still gets plain text.
    ASSERT_EQ(dat.Parameter.Allgemein.ErgebnisCodierung2, ErgebnisCodierungHTML);
    TFQZ4 fenster(dat);
    tModulStartParameter sp;
    tKeinNetz netz;
    tFehlendeFensterDienste andere;
    tHilfsFensterDienste dienste(
        dat, sp, {"0.1", QDateTime()}, [] { return tHerstellerAngaben(); }, netz, andere, &fenster);
    fenster.SetzeFensterDienste(&dienste);
    fenster.NotendateiOeffnen(demo("klasse-10a.qz4l"));
    // Exactly three rows are marked, which gives the three blocks counted below.
    for (const int zeile : {1, 2, 3})
        fenster.Tabelle().SetzeMarke(zeile, tMarke::An);
    // The prognosis is calculated before its results are exported; messages from that step are
    // cleared because only those of the export matter here.
    fenster.Aktion("Action_PrognoseBerechnen")->trigger();
    meldungen.Leeren();

    QString gezeigt;
    // The text is copied out while the editor is open. The trigger below returns after the editor
    // has closed, so gezeigt is filled when it is split.
    imModalenFenster<TFTextEditor>([&gezeigt](TFTextEditor& editor) {
        gezeigt = editor.Text();
        EXPECT_EQ(editor.windowTitle(), "Text-Editor");
        editor.close();
    });
    fenster.Aktion("Action_ExportPrognoseErgebnisse")->trigger();
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    // A text such as "A\n\nB\n\nC\n\n" would yield an empty fourth part at its end; skipping empty
    // parts leaves the three blocks.
    const QStringList bloecke = gezeigt.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(bloecke.size(), 3) << gezeigt.toStdString();
    EXPECT_FALSE(gezeigt.contains("<B>") || gezeigt.contains("<HR>")) << gezeigt.left(300).toStdString();
    QStringList namen;
    for (const QString& block : bloecke) {
        EXPECT_TRUE(block.startsWith("Name")) << block.toStdString();
        // The first line of a block carries the name. Three different lines remaining after
        // removeDuplicates show that no student was exported twice.
        namen << block.section(u'\n', 0, 0);
    }
    namen.removeDuplicates();
    EXPECT_EQ(namen.size(), 3);
    EXPECT_TRUE(gezeigt.endsWith("\n\n") || gezeigt.endsWith("\n")) << gezeigt.right(20).toStdString();

    const QString datei = ordner.filePath("ergebnisse.txt");
    // Queued before the editor opens, since "SpeichernAls" asks for the file inside the modal
    // step.
    dialoge.Antworte(datei);
    imModalenFenster<TFTextEditor>([](TFTextEditor& editor) {
        editor.Aktion("SpeichernAls")->trigger();
        editor.close();
    });
    fenster.Aktion("Action_ExportPrognoseErgebnisse")->trigger();
    EXPECT_EQ(QString::fromUtf8(Inhalt(datei)), gezeigt);
    // The folder was empty before, so this also shows that the export wrote no further file beside
    // the one chosen.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"ergebnisse.txt"});
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

// "Update?" only where the check is possible; its click reaches the check.
TEST(HilfsFensterDienste, InformationenMitUndOhneUpdateButton)
{
    // clang-format off
    struct tFall { const char* name; bool erlaubt; bool zentral; const char* adresse; bool button; };
    // The button needs all three conditions: updates allowed, no central mode and an address. Each
    // of the last three cases breaks exactly one of them.
    const tFall faelle[] = {
        {"erlaubt mit Adresse", true,  false, "https://update.example.org", true},
        {"NOUPDATE",            false, false, "https://update.example.org", false},
        {"Zentralmodus",        true,  true,  "https://update.example.org", false},
        {"keine Adresse",       true,  false, "",                           false},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        tSkriptPresenter meldungen;
        tQZ4Dat dat;
        tModulStartParameter sp;
        sp.EnableOnlineUpdate = f.erlaubt;
        sp.VarnikzentralModus = f.zentral;
        sp.ExePath = QStringLiteral("/opt/qz4/");
        tKeinNetz netz;
        tFehlendeFensterDienste andere;
        tHerstellerAngaben hersteller;
        hersteller.UpdateAdresse = QString::fromUtf8(f.adresse);
        tHilfsFensterDienste dienste(
            dat, sp, {"0.1", QDateTime(QDate(2026, 8, 1), QTime(7, 5, 9))}, [hersteller] { return hersteller; }, netz,
            andere, nullptr);
        bool geprueft = false;
        imModalenFenster<TAbout>([&](TAbout& about) {
            EXPECT_EQ(about.windowTitle(), "Informationen");
            EXPECT_EQ(about.UpdateButton()->isVisible(), f.button);
            EXPECT_TRUE(about.Infos()->toPlainText().contains("Programmdatum  : 01.08.2026 07:05:09"));
            EXPECT_TRUE(about.Infos()->toPlainText().contains("  - QZ4.exe:  /opt/qz4/"));
            if (f.button) {
                // The click runs the check to its end: the request fails at once, which gives one
                // request and one message in the counts below.
                about.UpdateButton()->click();
                geprueft = true;
            }
            // Closes the window, so that ModulInfo below can return.
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        dienste.ModulInfo();
        EXPECT_EQ(netz.Anfragen, f.button ? 1 : 0);
        EXPECT_EQ(meldungen.Meldungen().size(), f.button ? 1 : 0);
        if (geprueft) {
            EXPECT_TRUE(meldungen.Letzte().Anweisung.startsWith("Update-Fehler!"));
        }

        // The main window's "Update ?" says why there is nothing to check.
        meldungen.Leeren();
        // Every case gives exactly one message. With the button available it comes from the failed
        // request, whose text is not compared here; otherwise it names the reason, and a
        // switched-off check is told apart from a missing address.
        dienste.UpdatePruefen();
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        if (!f.erlaubt || f.zentral) {
            EXPECT_EQ(meldungen.Letzte().Anweisung,
                      "Die Prüfung auf eine neue Programmversion ist für diese Installation abgeschaltet.");
        } else if (!f.button) {
            EXPECT_EQ(meldungen.Letzte().Anweisung,
                      "Für die Prüfung auf eine neue Programmversion ist keine Update-Adresse eingerichtet.");
        }
    }
}

TEST(TAbout, HilfeMitF1)
{
    // Records the addresses to be opened, so the test can read what F1 asked for.
    tSkriptOeffner browser;
    QTemporaryDir hilfe;
    QDir().mkpath(hilfe.filePath("qz4"));
    // An empty index page is enough, as the test looks only at the address and not at the content.
    QFile index(hilfe.filePath("qz4/index.html"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    TAbout about({"QZ4-Prognosemodul für Varnik"}, {0, hilfe.path() + u'/', "qz4", {}}, {});
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The window was built with an empty last argument, and then it offers no update.
    EXPECT_FALSE(about.UpdateButton()->isVisible());
    QTest::keyClick(&about, Qt::Key_F1);
    ASSERT_EQ(browser.Geoeffnet.size(), 1);
    EXPECT_TRUE(browser.Geoeffnet.first().toString().contains("qz4"))
        << browser.Geoeffnet.first().toString().toStdString();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST(TSplashScreen, Versionszeile)
{
    TSplashScreen splash("Programmversion: 0.1.0.0 - Erstellt am 01.08.2026 07:05:09");
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.Versionszeile()->text(), "Programmversion: 0.1.0.0 - Erstellt am 01.08.2026 07:05:09");
    // The window must be at least as wide as the line wants to be, or the end of the version text
    // would be cut off.
    EXPECT_GE(splash.width(), splash.Versionszeile()->sizeHint().width());
}

// The main window's "Informationen" (Ctrl+Alt+F1) and "Update ?" reach these windows.
TEST(HilfsFensterDienste, BefehleDesHauptfensters)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    tModulStartParameter sp;
    tKeinNetz netz;
    tFehlendeFensterDienste andere;
    tHerstellerAngaben hersteller;
    hersteller.UpdateAdresse = QStringLiteral("https://update.example.org");
    tHilfsFensterDienste dienste(
        dat, sp, {"0.1", QDateTime()}, [hersteller] { return hersteller; }, netz, andere, &fenster);
    // Has to come before the triggers below, which reach the about window and the update check
    // through these services.
    fenster.SetzeFensterDienste(&dienste);
    EXPECT_EQ(fenster.Aktion("Action_ModulInfo")->shortcut(), QKeySequence("Ctrl+Alt+F1"));
    bool gezeigt = false;
    imModalenFenster<TAbout>([&gezeigt](TAbout& about) {
        // Visibility has to be read while the window is open, since a button in a closed window
        // counts as invisible.
        gezeigt = about.UpdateButton()->isVisible();
        about.close();
    });
    fenster.Aktion("Action_ModulInfo")->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());

    fenster.Aktion("Action_ModulUpdateCheck")->trigger();
    // The count covers the whole test, so one request also proves that showing the about window
    // alone did not start a check.
    EXPECT_EQ(netz.Anfragen, 1);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Update-Fehler!\r\rDie Update-Information konnte nicht gelesen werden.");
    // The error text from tKeinNetz arrives unchanged in the details, while the message itself
    // stays general.
    EXPECT_EQ(meldungen.Letzte().Details, "kein Netz im Test");
}
