#pragma once

#include <QFrame>
#include <QStringList>

class QEventLoop;
class QListWidget;
class QListWidgetItem;

// The drop-down of a filtered column: its values with check boxes, "(alle)"
// first. Nothing ticked but "(alle)", or everything ticked, means no filter.
class tFilterAuswahl : public QFrame
{
    Q_OBJECT

public:
    tFilterAuswahl(const QStringList& Werte, const QStringList& Gewaehlt, QWidget* Parent = nullptr);

    // The ticked values; empty when the column shows every row.
    QStringList Gewaehlt() const;
    QListWidget* Liste() const { return m_liste; }

    // Shows the drop-down at a screen position and waits; false on Escape,
    // "Abbrechen" or a click outside.
    bool Ausfuehren(const QPoint& Ort);

    static inline const QString Alle = QStringLiteral("(alle)");

protected:
    void hideEvent(QHideEvent* Ereignis) override;

private:
    void Umgeschaltet(QListWidgetItem* Eintrag);

    QListWidget* m_liste;
    bool m_uebernommen = false;
    bool m_gleicheAb = false;
    QEventLoop* m_warten = nullptr;
};
