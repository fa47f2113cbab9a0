#include "app/ui/FortschrittsFenster.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Short runs never show the window; a long one shows hint, detail and bar
// over its owner, and the window goes with the run.
TEST(FortschrittsFenster, ErstNachEinerHalbenSekunde)
{
    QWidget eigentuemer;
    eigentuemer.resize(800, 600);
    eigentuemer.show();
    tFortschrittsFenster fortschritt(&eigentuemer);

    fortschritt.Start(3, "Berechne Prognosen ...");
    fortschritt.Weiter("Albrecht, Amelie");
    ASSERT_NE(fortschritt.Fenster(), nullptr);
    EXPECT_FALSE(fortschritt.Fenster()->isVisible());

    QTest::qWait(tFortschrittsFenster::VerzoegerungMs + 50);
    fortschritt.Weiter("Bauer, Paul");
    QWidget* fenster = fortschritt.Fenster();
    EXPECT_TRUE(fenster->isVisible());
    const QList<QLabel*> texte = fenster->findChildren<QLabel*>();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0]->text(), "Berechne Prognosen ...");
    EXPECT_EQ(texte[1]->text(), "Bauer, Paul");
    EXPECT_EQ(fenster->findChild<QProgressBar*>()->value(), 2);
    EXPECT_EQ(fenster->findChild<QProgressBar*>()->maximum(), 3);

    fortschritt.Stopp();
    EXPECT_EQ(fortschritt.Fenster(), nullptr);
}
