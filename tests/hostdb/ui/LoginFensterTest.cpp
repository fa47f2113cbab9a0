#include "hostdb/ui/LoginFenster.h"
#include "support/SkriptPresenter.h"
#include "support/SkriptUrlOeffner.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

template <typename T> T* Teil(QWidget& Fenster, const char* Name)
{
    T* teil = Fenster.findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(teil, nullptr) << Name;
    return teil;
}

} // namespace

TEST(TfLogin, AufbauJeModus)
{
    const struct
    {
        bool QA, VA, OB;
        const char* Titel;
    } faelle[] = {
        {false, false, true, "QZ4 -  Zugangskontrolle"},
        {true, false, true, "Als QZ4Admin anmelden!"},
        {false, true, false, "Als Varnik-Admin anmelden!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Titel);
        tLoginLogik logik(f.QA, f.VA, f.OB);
        logik.Vorbelegen("meier", "");
        TfLogin fenster(logik);
        fenster.show();
        EXPECT_EQ(fenster.windowTitle(), f.Titel);
        EXPECT_TRUE(fenster.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(fenster.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_GE(fenster.width(), tLoginLogik::kBreite);
        EXPECT_GE(fenster.height(), tLoginLogik::kHoehe);
        auto* name = Teil<QLineEdit>(fenster, "aeBN");
        auto* passwort = Teil<QLineEdit>(fenster, "aePW");
        EXPECT_EQ(name->text(), f.QA ? "QZ4Admin" : "meier");
        EXPECT_EQ(name->isReadOnly(), f.QA);
        EXPECT_EQ(name->maxLength(), 20);
        EXPECT_EQ(passwort->maxLength(), 20);
        EXPECT_EQ(passwort->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Teil<QPushButton>(fenster, "buttonOhneVarnik")->isVisible(), f.OB);
        EXPECT_TRUE(Teil<QPushButton>(fenster, "buttonAnmelden")->isDefault());
        EXPECT_EQ(fenster.focusWidget(), f.QA ? passwort : name);
        Teil<QCheckBox>(fenster, "checkZeigePasswort")->setChecked(true);
        EXPECT_EQ(passwort->echoMode(), QLineEdit::Normal);
    }
}

TEST(TfLogin, ReturnUndKnoepfe)
{
    tSkriptPresenter presenter;
    tLoginLogik logik(false, false, true);
    logik.Vorbelegen("", "");
    TfLogin fenster(logik);
    fenster.show();
    auto* name = Teil<QLineEdit>(fenster, "aeBN");
    auto* passwort = Teil<QLineEdit>(fenster, "aePW");

    // Return in the name field moves on while the password is empty, and back.
    QTest::keyClicks(name, "  kra ");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.focusWidget(), passwort);
    name->clear();
    QTest::keyClicks(passwort, "geheim");
    QTest::keyClick(passwort, Qt::Key_Return);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.focusWidget(), name);
    QTest::keyClicks(name, "KRA");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(fenster.Ergebnis(), tLoginLogik::tErgebnis::Anmelden);
    EXPECT_EQ(logik.Name(), "KRA");
    EXPECT_EQ(logik.Passwort(), "geheim");

    // "Abbrechen" asks first.
    fenster.show();
    presenter.Antworte(MeldungsErgebnis::Nein);
    Teil<QPushButton>(fenster, "buttonAbbrechen")->click();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(presenter.Letzte().Anweisung, "Wollen Sie diesen Dialog wirklich abbrechen?");
    EXPECT_EQ(presenter.Letzte().Icon, miFrage);
    EXPECT_EQ(presenter.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein);
    presenter.Antworte(MeldungsErgebnis::Ja);
    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(fenster.Ergebnis(), tLoginLogik::tErgebnis::Abbrechen);

    fenster.show();
    Teil<QPushButton>(fenster, "buttonOhneVarnik")->click();
    EXPECT_EQ(fenster.Ergebnis(), tLoginLogik::tErgebnis::OhneVarnik);
}

TEST(TfLogin, UeberDenPresenter)
{
    tDialogLoginPresenter presenter;
    tLoginLogik logik(false, false, false);
    logik.Vorbelegen("KRA", "");
    QTimer::singleShot(0, [] {
        auto* fenster = qobject_cast<TfLogin*>(QApplication::activeModalWidget());
        ASSERT_NE(fenster, nullptr);
        QTest::keyClicks(Teil<QLineEdit>(*fenster, "aePW"), "geheim");
        Teil<QPushButton>(*fenster, "buttonAnmelden")->click();
    });
    EXPECT_EQ(presenter.Zeige(logik), tLoginLogik::tErgebnis::Anmelden);
    EXPECT_EQ(logik.Name(), "KRA");
    EXPECT_EQ(logik.Passwort(), "geheim");
}

// F1 shows the login's own help page.
TEST(TfLogin, HilfeMitF1)
{
    tSkriptOeffner browser;
    QTemporaryDir hilfe;
    for (const char* Seite : {"index.html", "Anmeldung.htm"}) {
        QFile f(hilfe.filePath(QString::fromLatin1(Seite)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    tLoginLogik logik(false, false, false);
    TfLogin fenster(logik, nullptr, [&hilfe] { return tHilfeEinstellungen{1, hilfe.path() + u'/', "qz4", {}}; });
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::keyClick(&fenster, Qt::Key_F1);
    ASSERT_EQ(browser.Geoeffnet.size(), 1);
    EXPECT_TRUE(browser.Geoeffnet.first().toString().endsWith("/Anmeldung.htm"))
        << browser.Geoeffnet.first().toString().toStdString();
}
