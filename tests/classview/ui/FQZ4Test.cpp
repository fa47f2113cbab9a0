#include "classview/ui/FQZ4.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(FQZ4, OeffnetMitSeinerUeberschrift)
{
    TFQZ4 fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("QZ4: Prognose- und Abschlussberechnungen"));
}
