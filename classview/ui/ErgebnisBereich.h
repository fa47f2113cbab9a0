#pragma once

#include <QFont>
#include <QTextBrowser>
#include <QWidget>

#include <optional>

class QSplitter;
class QStyle;

// One result pane: the documentation of one regulation version as rich text.
// Images come from the program, links open help topics; nothing is fetched
// from outside.
class tErgebnisAnzeige : public QTextBrowser
{
    Q_OBJECT

public:
    explicit tErgebnisAnzeige(const QString& Hinweis, QWidget* Parent = nullptr);
    // ErgebnisCodierung1 (settings): 0 shows the markup as rich text, 1 as
    // plain text, line by line.
    void ZeigeDoku(const QString& Markup, int ErgebnisCodierung1);
    bool IstLeer() const { return m_leer; }

signals:
    void HilfethemaGewaehlt(const QString& Thema);

protected:
    QVariant loadResource(int Art, const QUrl& Name) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    void NachOben();

    // What the document was made from: its pictures take their size from the font.
    struct tGezeigt
    {
        QString Markup;
        int Codierung = 0;
        QFont Schrift;
        const QStyle* Stil = nullptr;
        bool operator==(const tGezeigt&) const = default;
    };

    bool m_leer = true;
    std::optional<tGezeigt> m_gezeigt;
};

// The two panes at the right of the grid, 05 above 20.
class tErgebnisBereich : public QWidget
{
    Q_OBJECT

public:
    explicit tErgebnisBereich(QWidget* Parent = nullptr);
    tErgebnisAnzeige* Pane05() const { return m_pane05; }
    tErgebnisAnzeige* Pane20() const { return m_pane20; }
    QSplitter* Teiler() const { return m_teiler; }

private:
    tErgebnisAnzeige* m_pane05;
    tErgebnisAnzeige* m_pane20;
    QSplitter* m_teiler;
};
