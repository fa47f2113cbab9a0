#pragma once

#include "app/messages/Fortschritt.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The progress window of the group commands: a small tool window on top of
// its owner with the hint, the detail and a bar. It appears only when a run
// takes longer than half a second, so short runs do not flicker. Between the
// steps it lets the window repaint but takes no input, so nothing can edit,
// close or start another command while the run walks the rows.
class tFortschrittsFenster : public tFortschritt
{
public:
    explicit tFortschrittsFenster(QWidget* Eigentuemer) : m_eigentuemer(Eigentuemer) {}
    ~tFortschrittsFenster() override;

    void Start(int Max, const QString& Hinweis) override;
    void Weiter(const QString& Detail) override;
    void Stopp() override;

    // Shown once the run has taken this long.
    static constexpr int VerzoegerungMs = 500;
    QWidget* Fenster() const { return m_fenster; }

private:
    QPointer<QWidget> m_eigentuemer;
    QWidget* m_fenster = nullptr;
    QLabel* m_hinweis = nullptr;
    QLabel* m_detail = nullptr;
    QProgressBar* m_balken = nullptr;
    QElapsedTimer m_uhr;
};
