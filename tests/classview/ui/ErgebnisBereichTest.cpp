#include "classview/ui/ErgebnisBereich.h"
#include "engine/ErgebnisText.h"

#include <QAbstractTextDocumentLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>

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

// The same result shown again comes back at its top, and with the pane's
// font changed in between its pictures take the new size, as with a new one.
TEST(ErgebnisAnzeige, DieselbeDokuErneutGezeigt)
{
    QString doku = QStringLiteral("<IMG src=\"check\"> <B>Prognose : ESA</B><BR>");
    for (int i = 0; i < 80; ++i)
        doku += QStringLiteral("Zeile %1<BR>").arg(i);
    tErgebnisAnzeige pane(QStringLiteral("Hinweis"));
    pane.resize(200, 100);
    pane.show();
    const QUrl bild(QStringLiteral("bild:check"));
    const auto bildhoehe = [&pane, &bild] {
        pane.document()->documentLayout(); // lays the text out, pictures included
        pane.document()->size();
        return pane.document()->resource(QTextDocument::ImageResource, bild).value<QPixmap>().height();
    };

    pane.ZeigeDoku(doku, 0);
    const int klein = bildhoehe();
    EXPECT_GT(klein, 0);
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    pane.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    pane.ZeigeDoku(doku, 0);
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(pane.textCursor().hasSelection());
    EXPECT_EQ(bildhoehe(), klein);

    QFont gross = pane.font();
    gross.setPointSize(gross.pointSize() * 3);
    pane.setFont(gross);
    pane.ZeigeDoku(doku, 0);
    EXPECT_GT(bildhoehe(), klein);
    EXPECT_TRUE(pane.toPlainText().contains(QStringLiteral("Zeile 79")));

    pane.ZeigeDoku(doku, ErgebnisCodierungText);
    EXPECT_FALSE(pane.toHtml().contains("font-weight:700"));
}
