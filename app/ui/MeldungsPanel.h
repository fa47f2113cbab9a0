#pragma once

#include <QFrame>
#include <QRect>

class QLabel;

// A short notice ("Daten werden geladen ...") over the middle of the main
// window while a longer step runs: 75 pixels high, as wide as its text plus
// 50, in front of everything else in the window.
class tMeldungsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit tMeldungsPanel(QWidget* Hauptfenster);

    void Zeige(const QString& Text);
    void Verberge() { hide(); }

    static constexpr int Hoehe = 75;
    static constexpr int Zusatzbreite = 50;
    // The panel's place inside a window of that size for a text that wide.
    static QRect Rechteck(const QSize& Fenster, int Textbreite);

private:
    QLabel* m_text;
};
