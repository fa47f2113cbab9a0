#include "hostdb/ui/FSZLogin.h"
#include "support/SkriptPresenter.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(SZLoginFenster, OeffnetUndEntscheidetMitReturn)
{
    tSkriptPresenter presenter;
    TfSZLogin f;
    EXPECT_EQ(f.windowTitle(), "Varnikzentral -  Zugangskontrolle");
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(f.aeBN()->maxLength(), 20);
    EXPECT_EQ(f.aePW()->maxLength(), 20);
    EXPECT_EQ(f.aePW()->echoMode(), QLineEdit::Password);

    // Return in the empty name field with a password typed closes with OK.
    QTimer::singleShot(0, &f, [&f] { QTest::keyClick(f.aeBN(), Qt::Key_Return); });
    tSZLoginEingabe e = f.Zeige("", "geheim");
    EXPECT_TRUE(e.OK);
    EXPECT_EQ(e.BN, "");

    // Return in the name field without a password moves on; "Abbrechen" asks, "Nein" stays.
    bool fokusImPasswort = false;
    presenter.Antworte(MeldungsErgebnis::Nein);
    presenter.Antworte(MeldungsErgebnis::Ja);
    QTimer::singleShot(0, &f, [&] {
        QTest::keyClick(f.aeBN(), Qt::Key_Return);
        fokusImPasswort = f.aePW()->hasFocus();
        f.reject();
        EXPECT_TRUE(f.isVisible());
        f.reject();
    });
    e = f.Zeige("admin", "");
    EXPECT_TRUE(fokusImPasswort);
    EXPECT_FALSE(e.OK);
    EXPECT_EQ(presenter.Meldungen().size(), 2);
}
