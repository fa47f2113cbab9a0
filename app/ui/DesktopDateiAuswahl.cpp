/*
 * Shows one modal file dialog for both opening and saving; the two methods differ only in the mode
 * they pass to zeige. A cancelled dialog gives an empty text.
 */
#include "app/ui/DesktopDateiAuswahl.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace {

QString zeige(const tDateiDialog& Dialog, QFileDialog::AcceptMode Modus)
{
    QFileDialog dialog(QApplication::activeWindow(), Dialog.Titel);
    dialog.setAcceptMode(Modus);
    dialog.setFileMode(Modus == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!Dialog.Filter.isEmpty())
        dialog.setNameFilters(Dialog.Filter);
    dialog.setDefaultSuffix(Dialog.StandardEndung);
    // Either the dialog or the caller asks before replacing a file, so the user is not asked
    // twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, Dialog.ErsetzenFragtAufrufer);
    const QFileInfo pfad(Dialog.Pfad);
    if (!Dialog.Pfad.isEmpty() && pfad.isDir()) {
        dialog.setDirectory(Dialog.Pfad);
    } else if (!Dialog.Pfad.isEmpty()) {
        // A path that is no folder is split: for "C:/x/a.csv" the dialog opens in "C:/x" with
        // "a.csv" preselected.
        dialog.setDirectory(pfad.absolutePath());
        dialog.selectFile(pfad.fileName());
    }
    // Qt's own dialog opens so narrow that sizes and types shrink to "Ver…nis".
    dialog.resize(dialog.sizeHint().expandedTo(QSize(880, 540)));
    // The name is internal to Qt's own dialog, so the view may be missing and is tested first.
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString tDesktopDateiAuswahl::Speichern(const tDateiDialog& Dialog)
{
    return zeige(Dialog, QFileDialog::AcceptSave);
}

QString tDesktopDateiAuswahl::Oeffnen(const tDateiDialog& Dialog)
{
    return zeige(Dialog, QFileDialog::AcceptOpen);
}
