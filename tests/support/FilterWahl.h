#pragma once

#include "app/ui/FilterAuswahl.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Answers the next filter drop-down as the user would: notes what it
// offers, ticks just the values asked for and confirms with "OK".
inline void BeantworteFilterAuswahl(QStringList& Angeboten, const QStringList& Gewaehlt)
{
    QTimer::singleShot(0, [&Angeboten, Gewaehlt] {
        auto* auswahl = qobject_cast<tFilterAuswahl*>(QApplication::activePopupWidget());
        ASSERT_NE(auswahl, nullptr);
        for (int i = 0; i < auswahl->Liste()->count(); ++i) {
            QListWidgetItem* eintrag = auswahl->Liste()->item(i);
            Angeboten << eintrag->text();
            if (i > 0)
                eintrag->setCheckState(Gewaehlt.contains(eintrag->text()) ? Qt::Checked : Qt::Unchecked);
        }
        for (QPushButton* knopf : auswahl->findChildren<QPushButton*>())
            if (knopf->text() == "OK")
                knopf->click();
    });
}
