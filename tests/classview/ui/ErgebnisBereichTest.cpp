#include "classview/ui/ErgebnisBereich.h"
#include "engine/ErgebnisText.h"

#include <QStringList>

#include <gtest/gtest.h>

// The setting "result as text" shows the stored documentation without its
// markup, line by line; the default shows it as rich text.
TEST(ErgebnisAnzeige, CodierungDerEinstellung)
{
    const QString doku = QStringLiteral("<B>Prognose : ESA</B><BR>Kein Ausgleich nötig<BR>");
    tErgebnisAnzeige pane(QStringLiteral("Hinweis"));

    pane.ZeigeDoku(doku, ErgebnisCodierungText);
    EXPECT_EQ(pane.toPlainText().split(u'\n', Qt::SkipEmptyParts),
              QStringList({"Prognose : ESA", "Kein Ausgleich nötig"}));
    EXPECT_FALSE(pane.toHtml().contains("font-weight:700"));
    EXPECT_FALSE(pane.IstLeer());

    pane.ZeigeDoku(doku, 0);
    EXPECT_TRUE(pane.toPlainText().startsWith("Prognose : ESA\n"));
    EXPECT_TRUE(pane.toHtml().contains("font-weight:700"));

    pane.ZeigeDoku(QStringLiteral("  "), ErgebnisCodierungText);
    EXPECT_TRUE(pane.IstLeer());
}
