/*
 * Builds a popup of check boxes for a column's values and runs it like a modal call: Ausfuehren
 * shows it and waits in a local event loop, which hideEvent ends however the popup disappears. Row
 * 0 is the "(alle)" entry, which Umgeschaltet keeps in step with the value rows below it. The
 * caller reads the ticks with Gewaehlt afterwards.
 */
#include "app/ui/FilterAuswahl.h"

#include "app/ui/FensterBilder.h"

#include <QDialogButtonBox>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

tFilterAuswahl::tFilterAuswahl(const QStringList& Werte, const QStringList& Gewaehlt, QWidget* Parent)
    : QFrame(Parent, Qt::Popup)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_liste = new QListWidget;
    // An empty choice means no filter, so every box starts ticked.
    const bool alle = Gewaehlt.isEmpty();
    auto* alleEintrag = new QListWidgetItem(Alle, m_liste);
    alleEintrag->setCheckState(alle ? Qt::Checked : Qt::Unchecked);
    for (const QString& wert : Werte) {
        auto* eintrag = new QListWidgetItem(wert, m_liste);
        eintrag->setCheckState(alle || Gewaehlt.contains(wert) ? Qt::Checked : Qt::Unchecked);
    }
    // Connected only after the rows are filled, so the initial ticks do not run Umgeschaltet.
    connect(m_liste, &QListWidget::itemChanged, this, &tFilterAuswahl::Umgeschaltet);
    // A click on the text ticks as well, not only a click on the box.
    connect(m_liste, &QListWidget::itemClicked, this, [](QListWidgetItem* Eintrag) {
        Eintrag->setCheckState(Eintrag->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    SetzeBildname(knoepfe->button(QDialogButtonBox::Ok), QStringLiteral("dialog-ok"));
    SetzeBildname(knoepfe->button(QDialogButtonBox::Cancel), QStringLiteral("dialog-cancel"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        // Cancel, Escape and a click outside leave the false that Ausfuehren has set.
        m_uebernommen = true;
        close();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_liste);
    layout->addWidget(knoepfe);
    WendeFensterBilderAn(this);
    const int zeilen = qMin(m_liste->count(), 15);
    m_liste->setMinimumHeight(m_liste->sizeHintForRow(0) * zeilen + 2 * m_liste->frameWidth());
    // A content width of 100 gives 160, one of 200 gives 240.
    m_liste->setMinimumWidth(qMax(m_liste->sizeHintForColumn(0) + 40, 160));
}

void tFilterAuswahl::Umgeschaltet(QListWidgetItem* Eintrag)
{
    // The setCheckState calls below emit itemChanged again; the flag makes those nested calls
    // return at once.
    if (m_gleicheAb)
        return;
    m_gleicheAb = true;
    QListWidgetItem* alle = m_liste->item(0);
    if (Eintrag == alle) {
        for (int i = 1; i < m_liste->count(); ++i)
            m_liste->item(i)->setCheckState(alle->checkState());
    } else {
        // With three values ticked, unticking one clears "(alle)" and leaves the other two;
        // ticking it again sets "(alle)" again.
        bool jeder = true;
        for (int i = 1; i < m_liste->count() && jeder; ++i)
            jeder = m_liste->item(i)->checkState() == Qt::Checked;
        alle->setCheckState(jeder ? Qt::Checked : Qt::Unchecked);
    }
    m_gleicheAb = false;
}

QStringList tFilterAuswahl::Gewaehlt() const
{
    if (m_liste->item(0)->checkState() == Qt::Checked)
        return {};
    QStringList gewaehlt;
    for (int i = 1; i < m_liste->count(); ++i)
        if (m_liste->item(i)->checkState() == Qt::Checked)
            gewaehlt << m_liste->item(i)->text();
    return gewaehlt;
}

bool tFilterAuswahl::Ausfuehren(const QPoint& Ort)
{
    adjustSize();
    QPoint ort = Ort;
    if (const QScreen* schirm = QGuiApplication::screenAt(Ort)) {
        const QRect frei = schirm->availableGeometry();
        // Example: with 0 to 1919 free and a width of 300, x = 1800 becomes 1619. The qMax keeps
        // the upper bound from falling below the lower one when the popup is larger than the
        // screen.
        ort.setX(qBound(frei.left(), ort.x(), qMax(frei.left(), frei.right() - width())));
        ort.setY(qBound(frei.top(), ort.y(), qMax(frei.top(), frei.bottom() - height())));
    }
    move(ort);
    m_uebernommen = false;
    QEventLoop warten;
    // The loop lives on this stack frame, so the pointer is valid only while exec runs and is
    // cleared right after.
    m_warten = &warten;
    show();
    warten.exec();
    m_warten = nullptr;
    return m_uebernommen;
}

void tFilterAuswahl::hideEvent(QHideEvent* Ereignis)
{
    QFrame::hideEvent(Ereignis);
    // A popup hides itself on a click outside or Escape.
    if (m_warten)
        m_warten->quit();
}
