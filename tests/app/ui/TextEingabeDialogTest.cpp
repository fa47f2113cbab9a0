/*
 * Asks for a text through TextEingabe with the dialog presenter in place, once confirmed and once
 * dismissed. A queued callback reads and fills the QInputDialog from within its event loop; what
 * it collects is compared after the call has returned.
 */
#include "app/messages/TextEingabe.h"
#include "app/ui/DialogTextEingabe.h"
#include "support/Eingesetzt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The text question as a teacher sees it: title, prompt, the preset text,
// German buttons; Enter takes the text, Escape keeps the old one.
TEST(DialogTextEingabe, EnterUebernimmtEscapeVerwirft)
{
    tDialogTextEingabe dialoge;
    tEingesetzt<tTextEingabePresenter> eingesetzt(TextEingabePresenter(), dialoge);
    for (const bool bestaetigen : {true, false}) {
        SCOPED_TRACE(bestaetigen ? "Enter" : "Escape");
        QStringList knoepfe;
        QString aufforderung;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Referenz - Begründung");
            // Copied out for the comparison below, which runs when the dialog is already closed.
            aufforderung = dialog->findChild<QLabel*>()->text();
            for (QPushButton* knopf : dialog->findChildren<QPushButton*>())
                knoepfe << knopf->text();
            auto* feld = dialog->findChild<QLineEdit*>();
            EXPECT_EQ(feld->text(), "alt");
            // Typed in both runs, so the unchanged "alt" after Escape proves that the input was
            // discarded.
            feld->setText("neu: Attest liegt vor");
            QTest::keyClick(feld, bestaetigen ? Qt::Key_Return : Qt::Key_Escape);
        });
        QString text = "alt";
        EXPECT_EQ(TextEingabe(text, "Referenz - Begründung", "Geben Sie eine Begründung ein"), bestaetigen);
        EXPECT_EQ(text, bestaetigen ? "neu: Attest liegt vor" : "alt");
        EXPECT_EQ(aufforderung, "Geben Sie eine Begründung ein");
        // The order of dialog buttons depends on the platform's style, so just the set of captions
        // is compared.
        knoepfe.sort();
        EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "OK"}));
    }
}
