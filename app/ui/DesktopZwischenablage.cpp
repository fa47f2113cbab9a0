/*
 * Writes text to the clipboard and reads it back, since setText itself reports no failure.
 */
#include "app/ui/DesktopZwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>

bool tDesktopZwischenablage::SetzeText(const QString& Text)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage)
        return false;
    ablage->clear();
    ablage->setText(Text);
    return ablage->text() == Text;
}
