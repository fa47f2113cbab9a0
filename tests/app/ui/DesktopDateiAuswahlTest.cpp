/*
 * Operates the real file dialogs of the desktop and checks what they are set up with and what they
 * return. The dialogs block the caller, so each action is queued with a timer before the call and
 * runs in the dialog's own event loop.
 */
#include "app/ui/DesktopDateiAuswahl.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DesktopDateiAuswahl, SpeicherdialogMitVorschlagFilterUndEndung)
{
    QTemporaryDir ordner;
    tDesktopDateiAuswahl auswahl;
    QString gesehenerFilter;
    QString gesehenesVerzeichnis;
    // Queued before Speichern is called; after it, the dialog would already be closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        gesehenerFilter = dialog->selectedNameFilter();
        gesehenesVerzeichnis = dialog->directory().absolutePath();
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("csv"));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // "neu" has to come back as "neu.csv", completed by the default suffix.
        dialog->selectFile(QStringLiteral("neu"));   // typed without extension
        QMetaObject::invokeMethod(dialog, "accept"); // the slot is protected
    });
    const QString gewaehlt = auswahl.Speichern({{},
                                                ordner.filePath("klasse.csv"),
                                                {QStringLiteral("Dateien im CSV-Format (*.csv)")},
                                                QStringLiteral("csv"),
                                                true});
    EXPECT_EQ(gewaehlt, ordner.filePath("neu.csv"));
    EXPECT_EQ(gesehenerFilter, QStringLiteral("Dateien im CSV-Format (*.csv)"));
    EXPECT_EQ(gesehenesVerzeichnis, QDir(ordner.path()).absolutePath());

    // Closing the dialog without a choice gives an empty path.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(auswahl.Oeffnen({{}, ordner.path(), {}, {}}).isEmpty());
}
