/*
 * Runs a command that opens a modal dialog and reads the dialog's widgets from a timer callback
 * while the command is still waiting in it.
 */
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

// What the print settings ("Druckeinstellungen") offered when a command
// opened them; the dialog is cancelled, so nothing is printed.
struct tDruckeinstellungenBlick
{
    QString Ueberschrift;
    QString Ausrichtung;
    bool AnSeitenbreite = false;
    // Stays false when the callback finds no active modal dialog of the expected name, which tells
    // that case from empty settings.
    bool Gesehen = false;
};

inline tDruckeinstellungenBlick BlickInDruckeinstellungen(const std::function<void()>& Befehl)
{
    tDruckeinstellungenBlick g;
    // Queued before Befehl runs, because a modal command returns only after its dialog closes; the
    // dialog's event loop fires the timer.
    QTimer::singleShot(0, [&g] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != QLatin1String("Druckeinstellungen"))
            return;
        g.Gesehen = true;
        g.Ueberschrift = d->findChild<QLineEdit*>(QStringLiteral("Ueberschrift"))->text();
        g.Ausrichtung = d->findChild<QComboBox*>(QStringLiteral("Ausrichtung"))->currentText();
        g.AnSeitenbreite = d->findChild<QCheckBox*>(QStringLiteral("AnSeitenbreite"))->isChecked();
        // Ends the dialog's event loop so that Befehl can return.
        d->reject();
    });
    Befehl();
    return g;
}
