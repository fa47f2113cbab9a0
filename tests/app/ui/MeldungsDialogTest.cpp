/*
 * Drives the real message and choice dialogs through ZeigeMeldung and ZeigeAuswahl and checks
 * texts, results, owner, position and icon. zeigeUndBediene puts a tDialogPresenter in place,
 * queues a callback and then makes the call, which returns only when the dialog has closed. klicke
 * and taste build such callbacks, and the tables of cases pair them with the expected result. A
 * callback therefore has to end with the dialog closed; otherwise a watchdog closes it and fails
 * the test.
 */
#include "app/ui/MeldungsDialog.h"
#include "app/messages/Meldung.h"
#include "app/ui/DialogPresenter.h"
#include "support/Eingesetzt.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using tBediener = std::function<void(TMeldungsDialog&)>;

// Shows a message through the desktop presenter and lets Bediene work the
// real dialog from inside its event loop, as a user would.
int zeigeUndBediene(const std::function<int()>& Zeige, const tBediener& Bediene)
{
    // Declared before eingesetzt and so destroyed after it: the presenter outlives the object that
    // was built with it.
    tDialogPresenter presenter;
    const tEingesetzt<tMeldungsPresenter> eingesetzt(MeldungsPresenter(), presenter);
    // Has to be queued before Zeige(), which does not return while the dialog is open. A zero
    // timer fires only once an event loop runs, and here that is the dialog's own.
    QTimer::singleShot(0, [&] {
        // The cast gives null both when no modal window is open and when the open one is of
        // another type; either way the test fails here instead of working the wrong window.
        auto* dialog = qobject_cast<TMeldungsDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "kein Meldungsdialog offen";
            return;
        }
        Bediene(*dialog);
    });
    // A dialog the test failed to close would hang the whole run.
    QTimer wachhund;
    // Being a local, the timer dies with this function, so a dialog closed in time never sees it
    // fire.
    wachhund.setSingleShot(true);
    QObject::connect(&wachhund, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "Dialog blieb offen";
            // Ends the dialog's event loop so that Zeige() can return and the remaining tests
            // still run.
            dialog->done(-1);
        }
    });
    wachhund.start(5000);
    return Zeige();
}

// Finds a child by its object name. T defaults to QAbstractButton, which covers push buttons, tool
// buttons, radio buttons and command links alike. EXPECT_NE does not leave the function, so a
// missing widget is recorded as a failure and then returned as null.
template <typename T = QAbstractButton> T* kind(TMeldungsDialog& Dialog, const QString& Name)
{
    T* widget = Dialog.findChild<T*>(Name);
    EXPECT_NE(widget, nullptr) << Name.toStdString();
    return widget;
}

// Name is captured by value because the callback runs long after klicke has returned.
tBediener klicke(const QString& Name)
{
    return [Name](TMeldungsDialog& d) {
        if (QAbstractButton* button = kind(d, Name))
            button->click();
    };
}

// DanachKlicken is for keys that are expected to leave the dialog open. Escape in a Ja/Nein
// dialog, for example, must do nothing, so buttonNein is clicked afterwards to end it.
tBediener taste(Qt::Key Taste, const QString& DanachKlicken = {})
{
    // Both arguments are copied, since the callback outlives this call.
    return [=](TMeldungsDialog& d) {
        QTest::keyClick(&d, Taste);
        if (!DanachKlicken.isEmpty() && d.isVisible())
            klicke(DanachKlicken)(d);
    };
}

} // namespace

// The text is split at the tilde: "kurz" is shown at once, "lang" only after a click on the
// expander, whose caption changes with the state.
TEST(MeldungsDialog, ExpanderZeigtDieDetails)
{
    const int ergebnis = zeigeUndBediene(
        [] { return ZeigeMeldung("Titel", "Anweisung", "kurz~lang", miInformation, MeldungsButton::OK); },
        [](TMeldungsDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Titel");
            EXPECT_EQ(kind<QLabel>(d, "anweisung")->text(), "Anweisung");
            EXPECT_EQ(kind<QLabel>(d, "inhalt")->text(), "kurz");
            auto* expander = kind<QToolButton>(d, "expander");
            auto* details = kind<QLabel>(d, "details");
            EXPECT_EQ(expander->text(), "mehr ...");
            EXPECT_FALSE(details->isVisible());
            expander->click();
            EXPECT_EQ(expander->text(), "weniger ...");
            EXPECT_TRUE(details->isVisible());
            EXPECT_EQ(details->text(), "lang");
            // The second click has to restore the first state, caption included.
            expander->click();
            EXPECT_EQ(expander->text(), "mehr ...");
            EXPECT_FALSE(details->isVisible());
            klicke("buttonOK")(d);
        });
    EXPECT_EQ(ergebnis, MeldungsErgebnis::OK);
}

// The part after # becomes the radio buttons, separated by semicolons and named by position from
// zero: "#eins;zwei" gives radio_0 and radio_1.
TEST(MeldungsDialog, RadioButtonsMitDenTexten)
{
    const int ergebnis =
        zeigeUndBediene([] { return ZeigeMeldung("T", "A", "Welche?#eins;zwei", miFrage, MeldungsButton::OK); },
                        [](TMeldungsDialog& d) {
                            EXPECT_EQ(kind<QLabel>(d, "inhalt")->text(), "Welche?");
                            EXPECT_EQ(d.findChildren<QRadioButton*>().size(), 2);
                            EXPECT_EQ(kind<QRadioButton>(d, "radio_0")->text(), "eins");
                            auto* zwei = kind<QRadioButton>(d, "radio_1");
                            EXPECT_EQ(zwei->text(), "zwei");
                            EXPECT_TRUE(zwei->isVisible());
                            zwei->click();
                            // A text without a tilde gets no expander at all. findChild is used
                            // directly because kind would record the expected null as a failure.
                            EXPECT_EQ(d.findChild<QToolButton*>("expander"), nullptr);
                            klicke("buttonOK")(d);
                        });
    EXPECT_EQ(ergebnis, MeldungsErgebnis::OK); // the radio choice is not returned
}

TEST(MeldungsDialog, ErgebnisseDerStandardButtons)
{
    using namespace MeldungsButton;
    // clang-format off
    struct Fall { const char* name; quint16 buttons; tBediener bediene; int ergebnis; };
    // Escape counts as Abbrechen where that button exists, as OK where OK is the sole button, and
    // leaves a Ja/Nein dialog open. The last case passes a mask with just bit 7 set and still
    // expects an OK button.
    const Fall faelle[] = {
        {"OK",                  OK | Abbrechen,          klicke("buttonOK"),                   MeldungsErgebnis::OK},
        {"Abbrechen",           OK | Abbrechen,          klicke("buttonAbbrechen"),            MeldungsErgebnis::Abbrechen},
        {"Esc ist Abbrechen",   OK | Abbrechen,          taste(Qt::Key_Escape),                MeldungsErgebnis::Abbrechen},
        {"Enter ist der erste", OK | Abbrechen,          taste(Qt::Key_Return),                MeldungsErgebnis::OK},
        {"Abbruch ist Abbrechen", Abbruch,               klicke("buttonAbbrechen"),            MeldungsErgebnis::Abbrechen},
        {"Ja",                  Ja | Nein,               klicke("buttonJa"),                   MeldungsErgebnis::Ja},
        {"Nein",                Ja | Nein,               klicke("buttonNein"),                 MeldungsErgebnis::Nein},
        {"Esc ohne Abbrechen",  Ja | Nein,               taste(Qt::Key_Escape, "buttonNein"),  MeldungsErgebnis::Nein},
        {"Wiederholen",         Wiederholen | Abbrechen, klicke("buttonWiederholen"),          MeldungsErgebnis::Wiederholen},
        {"Schließen",           Schliessen,              klicke("buttonSchliessen"),           MeldungsErgebnis::Schliessen},
        {"Esc nur mit OK",      OK,                      taste(Qt::Key_Escape),                MeldungsErgebnis::OK},
        {"ohne Buttons OK",     1u << 7,                 klicke("buttonOK"),                   MeldungsErgebnis::OK},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // The cases share the same source lines, so the trace is what tells which one failed.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zeigeUndBediene([&] { return ZeigeMeldung("T", "A", "", miFrage, f.buttons); }, f.bediene),
                  f.ergebnis);
    }
}

TEST(MeldungsDialog, AuswahlGibtHundertPlusPosition)
{
    // clang-format off
    struct Fall { const char* name; int optionen; int standard; tBediener bediene; int ergebnis; };
    // Standard and result use the same numbering, 100 plus the position in the list. For
    // "eins,zwei,Abbrechen" that makes 100, 101 and 102, so a standard of 101 lets Enter choose
    // "zwei", and Escape yields 102 like a click on the third entry.
    const Fall faelle[] = {
        {"erster Link",            2, 100, klicke("auswahl_0"),    100},
        {"dritter Link",           2, 100, klicke("auswahl_2"),    102},
        {"dritter Button",         0, 100, klicke("auswahl_2"),    102},
        {"Enter ist der Standard", 2, 101, taste(Qt::Key_Return),  101},
        {"Esc ist Abbrechen",      2, 100, taste(Qt::Key_Escape),  102},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int ergebnis = zeigeUndBediene(
            [&] {
                return ZeigeAuswahl("T", "Bitte auswählen", "", f.standard, f.optionen, "eins,zwei,Abbrechen", miFrage);
            },
            [&](TMeldungsDialog& d) {
                // With optionen 2 all three entries are command links, with 0 none is. The lookup
                // below works for both, as it asks for QAbstractButton.
                EXPECT_EQ(d.findChildren<QCommandLinkButton*>().size(), f.optionen == 2 ? 3 : 0);
                EXPECT_EQ(kind(d, "auswahl_1")->text(), "zwei");
                // The entries replace the standard buttons; no OK is added to them.
                EXPECT_EQ(d.findChild<QAbstractButton*>("buttonOK"), nullptr);
                f.bediene(d);
            });
        EXPECT_EQ(ergebnis, f.ergebnis);
    }
}

// A message belongs to the active window and is centred on it. A leading > in the title moves it
// to the middle of the screen and is cut from the caption, while the owner stays the same. A
// choice has no owner and goes to the middle of the screen even though a window is active.
TEST(MeldungsDialog, VorDemFensterMitDemFokusOderAufDemBildschirm)
{
    QWidget fenster;
    fenster.setGeometry(150, 100, 500, 300);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    // The cases rely on an active window to serve as owner, so nothing below makes sense until it
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    const QPoint bildschirmMitte = fenster.screen()->availableGeometry().center();

    // clang-format off
    struct Fall { const char* name; std::function<int()> zeige; QWidget* owner; QPoint mitte; QString titel; };
    // The frame geometry is read here, after the window has been shown, so that it includes the
    // title bar and borders.
    const Fall faelle[] = {
        {"Meldung vor dem Fenster", [] { return ZeigeMeldung("Titel", "A", "", miInformation, MeldungsButton::OK); },
         &fenster, fenster.frameGeometry().center(), "Titel"},
        {"Titel mit >",             [] { return ZeigeMeldung(">Titel", "A", "", miInformation, MeldungsButton::OK); },
         &fenster, bildschirmMitte, "Titel"},
        {"Auswahl ohne Owner",      [] { return ZeigeAuswahl("Wahl", "A", "", 100, 2, "a,b", miFrage); },
         nullptr, bildschirmMitte, "Wahl"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Closing a dialog hands the focus back to its owner only with a real
        // window manager.
        QApplication::setActiveWindow(&fenster);
        zeigeUndBediene(f.zeige, [&](TMeldungsDialog& d) {
            EXPECT_EQ(d.parentWidget(), f.owner);
            EXPECT_TRUE(d.isModal());
            EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_EQ(d.windowTitle(), f.titel);
            // The window frame is only known once the dialog is shown.
            EXPECT_LE((d.frameGeometry().center() - f.mitte).manhattanLength(), 4);
            // The position cases ignore the result; the call is there to end the event loop.
            d.done(0);
        });
    }
}

TEST(MeldungsDialog, IconNachArt)
{
    QPixmap anwendung(16, 16);
    // A plain colour of its own keeps the application icon distinguishable from the standard icons
    // of the style.
    anwendung.fill(Qt::darkGreen);
    QApplication::setWindowIcon(QIcon(anwendung));
    const QStyle* stil = QApplication::style();
    // clang-format off
    struct Fall { quint8 art; QIcon icon; };
    // The last case, kind 5, expects no icon, which the null QIcon stands for.
    const Fall faelle[] = {
        {miWarnung,     stil->standardIcon(QStyle::SP_MessageBoxWarning)},
        {miFehler,      stil->standardIcon(QStyle::SP_MessageBoxCritical)},
        {miInformation, stil->standardIcon(QStyle::SP_MessageBoxInformation)},
        {miFrage,       stil->standardIcon(QStyle::SP_MessageBoxQuestion)},
        {miAnwendung,   QIcon(anwendung)},
        {5,             QIcon()},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.art));
        zeigeUndBediene([&] { return ZeigeMeldung("T", "A", "", f.art, MeldungsButton::OK); },
                        [&](TMeldungsDialog& d) {
                            // Not looked up with kind, because a missing label is the right
                            // outcome for the null icon.
                            auto* label = d.findChild<QLabel*>("icon");
                            // Leaves just this lambda on a mismatch, so the dialog would then stay
                            // open until the watchdog ends it.
                            ASSERT_EQ(label != nullptr, !f.icon.isNull());
                            if (label) {
                                // QIcon and QPixmap have no comparison by content, so both sides
                                // are turned into images, the expected one requested at 32 by 32.
                                EXPECT_EQ(label->pixmap().toImage(), f.icon.pixmap(32, 32).toImage());
                            }
                            d.reject();
                        });
    }
    // The window icon is shared by the whole application and would otherwise still be set for
    // later tests.
    QApplication::setWindowIcon(QIcon());
}
