/*
 * Runs Qt's file dialog for saving and opening. Both entry points differ only in the mode they
 * hand to one shared function, which returns an empty string on cancel.
 */
#include "app/ui/DesktopDateiAuswahl.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QString zeige(const tDateiDialog& Dialog, QFileDialog::AcceptMode Modus)
{
    QFileDialog dialog(QApplication::activeWindow(), Dialog.Titel);
    dialog.setAcceptMode(Modus);
    // Saving accepts a name that does not exist yet; opening needs an existing file.
    dialog.setFileMode(Modus == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!Dialog.Filter.isEmpty())
        dialog.setNameFilters(Dialog.Filter);
    dialog.setDefaultSuffix(Dialog.StandardEndung);
    // An existing folder is just opened; "D:/Daten/Liste.csv" opens D:/Daten with Liste.csv
    // preselected; an empty path leaves the start folder to the dialog.
    const QFileInfo pfad(Dialog.Pfad);
    if (!Dialog.Pfad.isEmpty() && pfad.isDir()) {
        dialog.setDirectory(Dialog.Pfad);
    } else if (!Dialog.Pfad.isEmpty()) {
        dialog.setDirectory(pfad.absolutePath());
        dialog.selectFile(pfad.fileName());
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
