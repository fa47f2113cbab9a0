/*
 * Exercises the dialogs for entering and for changing a password, built directly and through
 * PasswortEingabe and PasswortAendern. A directly built dialog is opened with show(), so the test
 * can type, click and read in sequence. The two functions return only when their dialog is closed,
 * so the answer has to be queued with BeimNaechstenDialog before the call. Messages raised while
 * changing a password are read back from tSkriptPresenter.
 */
#include "app/messages/PasswortAbfrage.h"
#include "app/ui/DialogPasswortPresenter.h"
#include "app/ui/PasswortEdit.h"
#include "app/ui/PasswortEingabe.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Finds a child widget by object name, so renaming a widget breaks these tests. EXPECT is used
// because ASSERT works only in functions returning void; a missing widget is reported by name and
// comes back as null.
template <typename T> T* Teil(QWidget& Fenster, const char* Name)
{
    T* teil = Fenster.findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(teil, nullptr) << Name;
    return teil;
}

// Answers the next modal dialog once it is shown.
template <typename Tun> void BeimNaechstenDialog(Tun tun)
{
    // The callback is copied into the lambda because this function has long returned when the
    // timer fires. It fires once, so each dialog needs its own call.
    QTimer::singleShot(0, [tun] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        tun(*dialog);
    });
}

} // namespace

TEST(TfPasswortEingabe, EnterUebernimmtDasPasswort)
{
    TfPasswortEingabe dialog("Passwort für verschlüsselte QZ4-Notendatei eingeben:");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Passworteingabe");
    EXPECT_NE(dialog.findChild<QLabel*>()->text(), "Passwort eingeben:");
    auto* feld = Teil<QLineEdit>(dialog, "editPasswort");
    EXPECT_EQ(feld->echoMode(), QLineEdit::Password);
    EXPECT_EQ(feld->toolTip(), "Eingabe des Passwortes");
    Teil<QCheckBox>(dialog, "checkZeigePasswort")->setChecked(true);
    EXPECT_EQ(feld->echoMode(), QLineEdit::Normal);

    feld->setText("Grün 1");
    // Return in the field confirms without the button. The result can be read without exec(),
    // since the dialog was opened with show().
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Passwort(), "Grün 1");

    TfPasswortEingabe ohne("");
    // An empty prompt falls back to the default text, which the prompt given above replaced.
    EXPECT_EQ(ohne.findChild<QLabel*>()->text(), "Passwort eingeben:");
}

TEST(TfPasswortEingabe, UeberDenPresenter)
{
    tDialogPasswortPresenter presenter;
    const tEingesetzt<tPasswortPresenter> eingesetzt(PasswortPresenter(), presenter);
    BeimNaechstenDialog([](QDialog& d) {
        Teil<QLineEdit>(d, "editPasswort")->setText("");
        Teil<QPushButton>(d, "buttonWeiter")->click();
    });
    // The preset value tells a password overwritten with an empty one from a variable left alone.
    QString passwort = "vorher";
    EXPECT_TRUE(PasswortEingabe(passwort, "Passwort:"));
    EXPECT_EQ(passwort, "") << "an empty password is a valid answer";

    BeimNaechstenDialog([](QDialog& d) {
        Teil<QLineEdit>(d, "editPasswort")->setText("egal");
        Teil<QPushButton>(d, "buttonAbbrechen")->click();
    });
    passwort = "vorher";
    EXPECT_FALSE(PasswortEingabe(passwort));
    // After cancelling, the typed text is dropped and the caller's variable keeps its value.
    EXPECT_EQ(passwort, "vorher");
}

TEST(TfPasswortEdit, MitAltemPasswortUndRichtlinie)
{
    tSkriptPresenter skript;
    // The last argument turns on the password check, and with it the quality bar. The call with
    // false further down hides both the bar and the check button.
    TfPasswortEdit dialog("Alt-2024", "", "", true);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Passworteingabe");
    auto* alt = Teil<QLineEdit>(dialog, "editAlt");
    auto* neu = Teil<QLineEdit>(dialog, "editNeu");
    auto* bestaetigung = Teil<QLineEdit>(dialog, "editBestaetigung");
    auto* balken = Teil<QProgressBar>(dialog, "balkenQualitaet");
    EXPECT_TRUE(alt->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), alt);
    EXPECT_EQ(alt->toolTip(), "Altes Passwort eingeben");
    EXPECT_FALSE(balken->isHidden());

    neu->setText("Kx9!vQ2#mZ7@pL4$");
    EXPECT_EQ(balken->value(), 100);
    neu->setText("aaaaaaaa");
    // Eight equal letters score nothing, so length alone does not move the bar.
    EXPECT_EQ(balken->value(), 0);
    Teil<QCheckBox>(dialog, "checkZeigePasswoerter")->setChecked(true);
    EXPECT_EQ(neu->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(bestaetigung->echoMode(), QLineEdit::Normal);
    // The check box uncovers the new password and its confirmation; the old one stays masked.
    EXPECT_EQ(alt->echoMode(), QLineEdit::Password);

    auto* speichern = Teil<QPushButton>(dialog, "buttonSpeichern");
    alt->setText("falsch");
    // The new password is weak and the confirmation still empty here, yet the message is about the
    // old password: that is checked first.
    speichern->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(skript.Letzte().Anweisung, "Fehler bei der Eingabe des bisherigen Passwortes!");

    alt->setText("Alt-2024");
    neu->setText("Passwort1");
    // The check button only reports, under its own title, and leaves the dialog open.
    Teil<QPushButton>(dialog, "buttonPruefen")->click();
    EXPECT_EQ(skript.Letzte().Titel, "Passwortprüfung");
    speichern->click();
    // Saving tests the rules before the confirmation, which is still empty. The refused password
    // has upper and lower case letters and a digit; the same text with an exclamation mark passes
    // below.
    EXPECT_EQ(skript.Letzte().Titel, "Neues Passwort");
    EXPECT_EQ(dialog.focusWidget(), neu);

    neu->setText("Passwort1!");
    // Differs from the new password only in its last character, so the comparison is all that can
    // fail now.
    bestaetigung->setText("Passwort1?");
    speichern->click();
    EXPECT_EQ(skript.Letzte().Anweisung, "Fehler bei der Eingabe der Bestätigung des Passwortes!");
    EXPECT_TRUE(dialog.isVisible());

    bestaetigung->setText("Passwort1!");
    speichern->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NeuesPasswort(), "Passwort1!");
    // One message each for the wrong old password, the check button, the refused new password and
    // the confirmation. The save that succeeds adds none.
    EXPECT_EQ(skript.Meldungen().size(), 4);
}

TEST(TfPasswortEdit, FuerDieVerschluesselungOhneAltesPasswort)
{
    tDialogPasswortPresenter presenter;
    const tEingesetzt<tPasswortPresenter> eingesetzt(PasswortPresenter(), presenter);
    BeimNaechstenDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Passwort für Verschlüsselung:");
        // No old password: its row is not there at all.
        EXPECT_FALSE(Teil<QLineEdit>(d, "editAlt")->isVisible());
        for (const QLabel* l : d.findChildren<QLabel*>())
            EXPECT_FALSE(l->isVisible() && l->text().contains("Altes Passwort")) << qPrintable(l->text());
        // Every placeholder fits its field.
        for (QLineEdit* feld : d.findChildren<QLineEdit*>())
            if (feld->isVisible()) {
                // Eight pixels are kept as a margin: a placeholder 120 pixels wide needs a field
                // of at least 128. Hidden fields are skipped, as their width means nothing.
                EXPECT_GE(feld->width(), feld->fontMetrics().horizontalAdvance(feld->placeholderText()) + 8)
                    << qPrintable(feld->objectName());
            }
        EXPECT_EQ(d.focusWidget(), Teil<QLineEdit>(d, "editNeu"));
        // isHidden() asks whether the widget itself was hidden, independent of its parents.
        EXPECT_TRUE(Teil<QProgressBar>(d, "balkenQualitaet")->isHidden());
        EXPECT_TRUE(Teil<QPushButton>(d, "buttonPruefen")->isHidden());
        Teil<QLineEdit>(d, "editNeu")->setText("kurz");
        Teil<QLineEdit>(d, "editBestaetigung")->setText("kurz");
        Teil<QPushButton>(d, "buttonSpeichern")->click();
    });
    // Created before the call so that a message raised by saving would be recorded; the empty list
    // at the end shows there was none.
    tSkriptPresenter skript;
    QString neu;
    EXPECT_TRUE(PasswortAendern(neu, "", "Passwort für Verschlüsselung:", "", false));
    EXPECT_EQ(neu, "kurz") << "no rules without the check";
    EXPECT_TRUE(skript.Meldungen().isEmpty());
}
