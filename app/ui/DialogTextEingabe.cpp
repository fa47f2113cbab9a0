/*
 * Asks for one line of text in a modal dialog that starts with the caller's text.
 */
#include "app/ui/DialogTextEingabe.h"

#include <QApplication>
#include <QInputDialog>

bool tDialogTextEingabe::Eingabe(QString& Text, const QString& Titel, const QString& Aufforderung)
{
    QInputDialog dialog(m_hauptfenster ? m_hauptfenster : QApplication::activeWindow());
    dialog.setWindowTitle(Titel);
    dialog.setLabelText(Aufforderung);
    dialog.setTextValue(Text);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancel leaves Text as it came in; an accepted text may still be empty.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Text = dialog.textValue();
    return true;
}
