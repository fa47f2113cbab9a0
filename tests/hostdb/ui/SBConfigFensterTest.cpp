/*
 * Drives the configuration window TfSBConfig through its child widgets, found by object name, and
 * checks layout, saving, closing and the connection test. Messages and file dialogs are not
 * answered by hand: a tSkriptPresenter and a tSkriptDateiAuswahl, created before the window,
 * record what the window shows and return the answers queued with Antworte. An answer therefore
 * has to be queued before the click, key or close that triggers the question. The results are read
 * back through Gespeichert() and Logik().
 */
#include "HostFixture.h"
#include "hostdb/ui/SBConfig.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_NE because a fatal ASSERT_NE needs a function returning void. The failure message
// carries the object name, which tells which child was not found.
template <typename T> T* kind(QWidget& Fenster, const QString& Name)
{
    T* w = Fenster.findChild<T*>(Name);
    EXPECT_NE(w, nullptr) << Name.toStdString();
    return w;
}

// Data whose password differs from the start password, so that opening the window records no
// security notice and the tests can count messages from zero.
tAdmindaten sicher()
{
    tAdmindaten a;
    a.AdminPasswort = "Sicher#2024";
    return a;
}

} // namespace

TEST(SBConfigFenster, OeffnetMitDenGruppenDerSchalter)
{
    tSkriptPresenter presenter;
    // With the second switch false the window is 430 high and gbBenutzer1 is hidden; the last test
    // sets it to true and gets 700.
    TfSBConfig fenster(sicher(), true, false, true, QString(), {});
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // Keeps the event loop running a little longer, so that a notice raised just after showing
    // would be in the list before it is checked for being empty.
    QTest::qWait(10);
    EXPECT_EQ(fenster.windowTitle(), "Konfigurieren: Varnik-Zugriff / Benutzerdaten");
    EXPECT_EQ(fenster.height(), 430);
    EXPECT_TRUE(kind<QGroupBox>(fenster, "gbVarnikZugriff")->isVisible());
    EXPECT_TRUE(kind<QGroupBox>(fenster, "gbDatenbankbenutzer")->isVisible());
    EXPECT_TRUE(kind<QGroupBox>(fenster, "gbAdmin")->isVisible());
    EXPECT_EQ(kind<QGroupBox>(fenster, "gbAdmin")->title(), "QZ4Admin");
    EXPECT_FALSE(kind<QGroupBox>(fenster, "gbBenutzer1")->isVisible());
    EXPECT_TRUE(kind<QPushButton>(fenster, "btVerbindungTesten")->isVisible());
    EXPECT_TRUE(presenter.Meldungen().isEmpty()); // no hint for a changed password
    EXPECT_EQ(kind<QLabel>(fenster, "lbDatei")->text(), "Varnik: UDL-Datei");

    // The Access kind hides the database user and clears a data-link file.
    kind<QLineEdit>(fenster, "edDatei")->setText("/schule/Varnik.udl");
    // The file name is filled in first, since an empty field would not show that the switch clears
    // it. currentIndexChanged is emitted only on a real change, and the label's move from UDL to
    // MDB shows that the window did not open on index 1.
    kind<QComboBox>(fenster, "cbZugriffsart")->setCurrentIndex(1);
    EXPECT_FALSE(kind<QGroupBox>(fenster, "gbDatenbankbenutzer")->isVisible());
    EXPECT_EQ(kind<QLineEdit>(fenster, "edDatei")->text(), "");
    EXPECT_EQ(kind<QLabel>(fenster, "lbDatei")->text(), "Varnik: MDB-Datei");
}

TEST(SBConfigFenster, SicherheitshinweisUndSpeichernMitRegeln)
{
    tSkriptPresenter presenter;
    tAdmindaten a; // start password
    TfSBConfig fenster(a, true, false, true, QString(), {});
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::qWait(10);
    ASSERT_EQ(presenter.Meldungen().size(), 1);
    EXPECT_EQ(presenter.Letzte().Titel, "Sicherheitshinweis");

    // Saving with the start password is refused: the window stays open and the last message is now
    // the password check instead of the notice.
    kind<QPushButton>(fenster, "btSpeichern")->click();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(presenter.Letzte().Titel, "QZ4Admin - Kennwortprüfung");
    kind<QLineEdit>(fenster, "edAdminPasswort")->setText("Neu#20245");
    // F11 on the window takes the same path as btSpeichern. With the new password the rule passes,
    // so the window closes and counts as saved.
    QTest::keyClick(&fenster, Qt::Key_F11);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(fenster.Gespeichert());
    EXPECT_EQ(fenster.Logik().Daten().AdminPasswort, "Neu#20245");
}

TEST(SBConfigFenster, SchliessenFragtNachAenderungen)
{
    {
        // Each block has its own presenter and window, so no message or queued answer carries over
        // to the next case.
        tSkriptPresenter presenter;
        TfSBConfig fenster(sicher(), true, false, true, QString(), {});
        fenster.show();
        kind<QLineEdit>(fenster, "edDBBenutzer")->setText("sa");
        // Queued before close(), which asks the question while it runs. "Nein" closes the window
        // without saving.
        presenter.Antworte(MeldungsErgebnis::Nein);
        fenster.close();
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_FALSE(fenster.Gespeichert());
        EXPECT_EQ(presenter.Letzte().Anweisung, "Daten wurden geändert - Daten speichern?");
    }
    {
        tSkriptPresenter presenter;
        TfSBConfig fenster(sicher(), true, false, true, QString(), {});
        fenster.show();
        kind<QLineEdit>(fenster, "edDBBenutzer")->setText("sa");
        presenter.Antworte(MeldungsErgebnis::Ja);
        // Escape counts as closing, not as "Abbrechen": the question is asked, and the answer "Ja"
        // saves.
        QTest::keyClick(&fenster, Qt::Key_Escape);
        EXPECT_TRUE(fenster.Gespeichert());
    }
    {
        // "Abbrechen" discards without asking.
        tSkriptPresenter presenter;
        TfSBConfig fenster(sicher(), true, false, true, QString(), {});
        fenster.show();
        kind<QLineEdit>(fenster, "edDBBenutzer")->setText("sa");
        kind<QPushButton>(fenster, "btAbbrechen")->click();
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_FALSE(fenster.Gespeichert());
        EXPECT_TRUE(presenter.Meldungen().isEmpty());
    }
}

TEST(SBConfigFenster, DateiWaehlenUndVerbindungTesten)
{
    tHostFixture fixture;
    tSkriptPresenter presenter;
    tSkriptDateiAuswahl auswahl;
    tAdmindaten ziel = sicher();
    TfSBConfig fenster(ziel, true, true, true, QString(), {});
    fenster.show();
    EXPECT_EQ(fenster.height(), 700);
    // The click opens the file dialog and takes this answer at once, so the path must be waiting
    // beforehand.
    auswahl.Antworte(fixture.Datenlink());
    kind<QPushButton>(fenster, "btDatei")->click();
    ASSERT_EQ(auswahl.Dialoge().size(), 1);
    EXPECT_EQ(auswahl.Dialoge().first().Titel, "Auswahl einer MS-Datenbankverknüpfungsdatei für Varnik-Datenbank");
    EXPECT_EQ(kind<QLineEdit>(fenster, "edDatei")->text(), fixture.Datenlink());
    kind<QPushButton>(fenster, "btVerbindungTesten")->click();
    ASSERT_EQ(presenter.Meldungen().size(), 1);
    EXPECT_EQ(presenter.Letzte().Anweisung, "Verbindung erfolgreich!");
    // The field names count from 1 and the array from 0, so edBN2 ends up in IntBenutzer[1].
    kind<QLineEdit>(fenster, "edBN2")->setText("Pruefer");
    kind<QPushButton>(fenster, "btSpeichern")->click();
    ASSERT_TRUE(fenster.Gespeichert());
    // Copies the edited data into the caller's record, where the chosen file and the user name are
    // then checked.
    fenster.Logik().UebernimmNach(ziel);
    EXPECT_EQ(ziel.VarnikZugriff.DBDateiname, fixture.Datenlink());
    EXPECT_EQ(ziel.IntBenutzer[1].BN, "Pruefer");

    // A look at the window under a real display: keep it open for a moment.
    const int warten = qEnvironmentVariableIntValue("QZ4_FENSTER_ZEIGEN");
    if (warten > 0) {
        TfSBConfig zeigen(tAdmindaten(), true, false, true, QString(), {});
        zeigen.show();
        QTest::qWait(warten);
    }
}
