#include "classview/ui/FQZ4.h"

#include "app/messages/Gruppenprozess.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FixierteSpalten.h"
#include "classview/ZeilenLoeschen.h"
#include "classview/ui/FNSA.h"
#include "classview/ui/FSuchenErsetzen.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

// The commands of the main window that change many rows at once: bulk
// changes, find and replace, deleting rows, the marking menus.

void TFQZ4::Action_NotenSammelAenderungen()
{
    if (m_tabelle.Modus() != amDatei || GruppenprozessLaeuft())
        return;
    if (!m_nsa) {
        m_nsa = new TfNSA(m_tabelle, m_dat, this);
        // Closed, it is made anew on the next use.
        m_nsa->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_nsa, &TfNSA::Ausgefuehrt, this, [this] {
            GitterbreitenAnpassen();
            ErgebnisseZeigen();
            TitelAktualisieren();
        });
        connect(m_nsa, &TfNSA::SuchenUndErsetzenGewuenscht, this, [this] {
            Action_FindAndReplace();
            if (m_nsa && m_suchenErsetzen && m_suchenErsetzen->isVisible())
                m_suchenErsetzen->SetzeProtokoll([nsa = m_nsa](const QString& Zeile) {
                    if (nsa)
                        nsa->LogNotenAenderung(Zeile);
                });
        });
    }
    m_nsa->Zeigen();
}

void TFQZ4::Action_FindAndReplace()
{
    if (GruppenprozessLaeuft() || m_tabelle.KlasseIstLeer(true))
        return;
    if (!m_suchenErsetzen) {
        m_suchenErsetzen = new TFSuchenErsetzen(m_tabelle, *m_gitter, this);
        connect(m_suchenErsetzen, &TFSuchenErsetzen::Ersetzt, this, [this] {
            ErgebnisseZeigen();
            TitelAktualisieren();
        });
    }
    m_suchenErsetzen->SetzeProtokoll({});
    m_suchenErsetzen->show();
    m_suchenErsetzen->raise();
    m_suchenErsetzen->activateWindow();
}

void TFQZ4::Action_ZeilenLoeschen()
{
    if (ZeilenLoeschen(m_tabelle) == 0)
        return;
    ZeilenSichtbarkeitAbgleichen();
    GitterbreitenAnpassen();
    ErgebnisseZeigen();
    TitelAktualisieren();
}

void TFQZ4::MarkierungsmenuesEinrichten()
{
    // The grid's context menu names the third entry shorter; the keys are the
    // marking menu's own.
    QMenu* kontext = m_kontextmenue->addMenu(m_markierenMenue->title());
    const QList<QAction*> eintraege = m_markierenMenue->actions();
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        QAction* eintrag = eintraege[i];
        QAction* kopie = kontext->addAction(i == 2 ? QStringLiteral("Markierungen umkehren") : eintrag->text());
        SetzeBildname(kopie, Bildname(eintrag));
        kopie->setShortcut(eintrag->shortcut());
        kopie->setShortcutContext(Qt::WidgetShortcut); // shown, not a second owner of the key
        connect(kopie, &QAction::triggered, eintrag, &QAction::trigger);
    }
    // A right click on the mark column's header, on the grid and on the fixed columns lying over it.
    for (QTableView* ansicht : {m_gitter, m_fixiert->Ansicht()}) {
        QHeaderView* kopf = ansicht->horizontalHeader();
        kopf->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(kopf, &QWidget::customContextMenuRequested, this, [this, kopf](const QPoint& Ort) {
            if (kopf->logicalIndexAt(Ort) == 0)
                m_markierenMenue->popup(kopf->mapToGlobal(Ort));
        });
    }
}

TfNSA* TFQZ4::NSAFenster() const
{
    return m_nsa;
}
