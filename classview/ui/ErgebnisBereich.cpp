#include "classview/ui/ErgebnisBereich.h"

#include "engine/DokuRichText.h"
#include "engine/ErgebnisText.h"

#include <QApplication>
#include <QHash>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

tErgebnisAnzeige::tErgebnisAnzeige(const QString& Hinweis, QWidget* Parent) : QTextBrowser(Parent)
{
    setToolTip(Hinweis);
    // Left on, this would make the browser load the clicked target in place of the result;
    // anchorClicked is emitted either way.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& Ziel) {
        if (Ziel.scheme() == QLatin1String(DokuHilfeSchema))
            emit HilfethemaGewaehlt(Ziel.path());
    });
}

void tErgebnisAnzeige::ZeigeDoku(const QString& Markup, int ErgebnisCodierung1)
{
    m_leer = Markup.trimmed().isEmpty();
    // Every refresh of the window shows the current row's result again; the
    // same text laid out with the same font and pictures stays as it is.
    tGezeigt gezeigt{Markup, ErgebnisCodierung1, font(), QApplication::style()};
    if (!m_gezeigt || !(*m_gezeigt == gezeigt)) {
        if (ErgebnisCodierung1 == ErgebnisCodierungText)
            setPlainText(ErgebnisAnzeige(Markup, ErgebnisCodierung1));
        else
            setHtml(DokuAlsRichText(Markup));
        m_gezeigt = std::move(gezeigt);
    }
    NachOben();
}

// A new student's result starts with the name line, wherever the previous
// one was scrolled to; a pane shown only now lays its text out anew and
// would otherwise open a line further down.
void tErgebnisAnzeige::NachOben()
{
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void tErgebnisAnzeige::showEvent(QShowEvent* Ereignis)
{
    QTextBrowser::showEvent(Ereignis);
    NachOben();
}

QVariant tErgebnisAnzeige::loadResource(int Art, const QUrl& Name)
{
    // The base class is not asked, as it would look for the name among local files.
    if (Art != QTextDocument::ImageResource || Name.scheme() != QLatin1String(DokuBildSchema))
        return {};
    static const QHash<QString, QStyle::StandardPixmap> bilder{
        {QStringLiteral("check"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("delete"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("hint"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("hand_up"), QStyle::SP_ArrowUp},
        {QStringLiteral("hand_down"), QStyle::SP_ArrowDown},
    };
    const auto bild = bilder.constFind(Name.path());
    if (bild == bilder.constEnd())
        return {};
    // The line height of the pane's font keeps the icons level with the text.
    const int groesse = fontMetrics().height();
    return QApplication::style()->standardIcon(*bild).pixmap(groesse, groesse);
}

tErgebnisBereich::tErgebnisBereich(QWidget* Parent) : QWidget(Parent)
{
    m_pane05 = new tErgebnisAnzeige(QStringLiteral("Prognoseergebnis auf Grundlage der KLW-SI 05"));
    m_pane20 = new tErgebnisAnzeige(QStringLiteral("Prognoseergebnis auf Grundlage der KLW-SI 20"));
    m_pane05->setObjectName(QStringLiteral("Pane05"));
    m_pane20->setObjectName(QStringLiteral("Pane20"));
    m_teiler = new QSplitter(Qt::Vertical);
    m_teiler->addWidget(m_pane05);
    m_teiler->addWidget(m_pane20);
    m_teiler->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_teiler);
}
