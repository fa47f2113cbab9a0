/*
 * Shows the help pages in a window with a contents list and a search beside the browser. List
 * entries, hits and links to other pages go through THilfeFenster::Zeige, which loads the folder
 * if it is a new one, checks the address and sets it as the browser's source. The browser's
 * sourceChanged signal then updates the title and marks the page in the contents list. Back and
 * forward act on the browser directly, which is why it checks each address again while loading.
 * tDesktopHilfeAnzeige owns the window and makes a new one after the old was closed.
 */
#include "app/ui/HilfeFenster.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Items of both lists carry the file name of their page under this role, relative to the help
// folder.
constexpr int kDateiRolle = Qt::UserRole;

// canonicalFilePath() resolves links and ".." but is empty for a file that does not exist. Then
// the absolute path is cleaned instead, so "/hilfe/a/../b.html" still becomes "/hilfe/b.html"
// before it is compared.
QString Kanonisch(const QString& Pfad)
{
    const QString k = QFileInfo(Pfad).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(QFileInfo(Pfad).absoluteFilePath()) : k;
}

} // namespace

tHilfeBrowser::tHilfeBrowser(QWidget* Eltern) : QTextBrowser(Eltern)
{
    // A click on a link now only emits anchorClicked, and THilfeFenster::OeffneVerweis decides
    // what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool tHilfeBrowser::IstErlaubt(const QUrl& Adresse) const
{
    // Until SetzeOrdner has named a folder, no address is allowed.
    if (!Adresse.isLocalFile() || m_ordner.isEmpty())
        return false;
    // The slash at the end makes the prefix stop at a folder boundary: without it "/hilfe2/x.html"
    // would count as lying in "/hilfe".
    const QString ordner = Kanonisch(m_ordner) + QLatin1Char('/');
    return Kanonisch(Adresse.toLocalFile()).startsWith(ordner);
}

QVariant tHilfeBrowser::loadResource(int Typ, const QUrl& Name)
{
    // Relative names (pictures of a page) resolve against the page shown.
    const QUrl adresse = source().resolved(Name);
    // Checked here as well as in THilfeFenster::Zeige, because the pictures of a page and the
    // steps back and forward arrive without passing through Zeige. An empty QVariant means that
    // nothing is loaded.
    if (!IstErlaubt(adresse))
        return {};
    return QTextBrowser::loadResource(Typ, adresse);
}

THilfeFenster::THilfeFenster(QWidget* Eltern) : QWidget(Eltern, Qt::Window)
{
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("QZ4 - Hilfe"));
    resize(1100, 760);

    m_browser = new tHilfeBrowser;
    m_browser->setObjectName(QStringLiteral("HilfeSeite"));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &THilfeFenster::OeffneVerweis);
    // The signal comes before source() names the new page.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& Seite) {
        setWindowTitle(QStringLiteral("QZ4 - Hilfe: ") + m_browser->documentTitle());
        MarkiereInhalt(Seite);
    });

    auto* leiste = new QToolBar;
    QAction* zurueck = leiste->addAction(QStringLiteral("Zurück"), m_browser, &QTextBrowser::backward);
    zurueck->setShortcut(QKeySequence::Back);
    QAction* vor = leiste->addAction(QStringLiteral("Vor"), m_browser, &QTextBrowser::forward);
    vor->setShortcut(QKeySequence::Forward);
    leiste->addAction(QStringLiteral("Inhalt"), this, [this] {
        Zeige(QUrl::fromLocalFile(QDir(m_ordner).filePath(QLatin1String(kHilfeStartseite))), m_ordner);
    });
    connect(m_browser, &QTextBrowser::backwardAvailable, zurueck, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, vor, &QAction::setEnabled);
    // The signals connected above report changes, so the state before the first page has to be set
    // by hand.
    zurueck->setEnabled(false);
    vor->setEnabled(false);

    m_inhalt = new QListWidget;
    m_inhalt->setObjectName(QStringLiteral("HilfeInhalt"));
    connect(m_inhalt, &QListWidget::itemActivated, this, [this](QListWidgetItem* Eintrag) {
        // A page chosen from the contents opens at its top; a term left from an earlier search
        // would make Zeige jump to it.
        m_suchbegriff.clear();
        Zeige(QUrl::fromLocalFile(QDir(m_ordner).filePath(Eintrag->data(kDateiRolle).toString())), m_ordner);
    });
    // Passes a single click on as an activation, so mouse and keyboard share the handler above.
    connect(m_inhalt, &QListWidget::itemClicked, m_inhalt, &QListWidget::itemActivated);

    auto* suche = new QWidget;
    m_suchfeld = new QLineEdit;
    m_suchfeld->setObjectName(QStringLiteral("HilfeSuchfeld"));
    m_suchfeld->setPlaceholderText(QStringLiteral("Suchbegriffe"));
    m_suchfeld->setClearButtonEnabled(true);
    auto* suchen = new QPushButton(QStringLiteral("&Suchen"));
    m_treffer = new QListWidget;
    m_treffer->setObjectName(QStringLiteral("HilfeTreffer"));
    m_treffer->setWordWrap(true);
    m_treffer->setSpacing(3);
    m_treffer->setAlternatingRowColors(true);
    connect(m_suchfeld, &QLineEdit::returnPressed, this, [this] { Suche(m_suchfeld->text()); });
    connect(suchen, &QPushButton::clicked, this, [this] { Suche(m_suchfeld->text()); });
    connect(m_treffer, &QListWidget::itemActivated, this, [this](QListWidgetItem* Eintrag) {
        // The line saying that nothing was found carries no file name, so activating it does
        // nothing.
        const QString datei = Eintrag->data(kDateiRolle).toString();
        if (datei.isEmpty())
            return;
        // Only the first word is kept for marking, because the words of a search need not stand
        // side by side on the page: " noten  drucken " gives "noten".
        m_suchbegriff = m_suchfeld->text().simplified().section(QLatin1Char(' '), 0, 0);
        Zeige(QUrl::fromLocalFile(QDir(m_ordner).filePath(datei)), m_ordner);
    });
    connect(m_treffer, &QListWidget::itemClicked, m_treffer, &QListWidget::itemActivated);
    auto* suchZeile = new QHBoxLayout;
    suchZeile->addWidget(m_suchfeld);
    suchZeile->addWidget(suchen);
    auto* suchLayout = new QVBoxLayout(suche);
    suchLayout->addLayout(suchZeile);
    suchLayout->addWidget(m_treffer);

    m_leiste = new QTabWidget;
    m_leiste->addTab(m_inhalt, QStringLiteral("&Inhalt"));
    m_leiste->addTab(suche, QStringLiteral("S&uche"));
    auto* teiler = new QSplitter;
    teiler->addWidget(m_leiste);
    teiler->addWidget(m_browser);
    // Index 1 is the browser, which takes the extra width when the window grows. The sizes below
    // add up to the initial window width, 340 + 760 = 1100.
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({340, 760});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(leiste);
    layout->addWidget(teiler);

    auto* suchKuerzel = new QShortcut(QKeySequence::Find, this);
    connect(suchKuerzel, &QShortcut::activated, this, [this] {
        m_leiste->setCurrentIndex(1);
        m_suchfeld->setFocus();
        m_suchfeld->selectAll();
    });
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

// Does nothing while the folder stays the same, so history, contents and hits survive from topic
// to topic. The first call always loads, as m_seiten is still empty.
void THilfeFenster::LadeOrdner(const QString& Ordner)
{
    if (m_seiten && Ordner == m_ordner)
        return;
    m_ordner = Ordner;
    m_browser->SetzeOrdner(Ordner);
    // Steps back would lead to pages of the previous folder, which the browser refuses from now
    // on.
    m_browser->clearHistory();
    m_seiten = std::make_unique<tHilfeSeiten>(Ordner);
    m_inhalt->clear();
    for (const tHilfeEintrag& e : m_seiten->Inhalt()) {
        auto* eintrag = new QListWidgetItem(e.Titel, m_inhalt);
        eintrag->setData(kDateiRolle, e.Datei);
    }
    m_treffer->clear();
}

// The folder is loaded first because IstErlaubt measures the address against it. A refused address
// leaves the page shown as it is.
void THilfeFenster::Zeige(const QUrl& Seite, const QString& Ordner)
{
    LadeOrdner(Ordner);
    if (!m_browser->IstErlaubt(Seite))
        return;
    m_browser->setSource(Seite);
    // find() searches onward from the cursor, so the cursor goes to the start to reach the first
    // occurrence, which is then selected and scrolled into view.
    if (!m_suchbegriff.isEmpty()) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->find(m_suchbegriff);
    }
}

void THilfeFenster::Suche(const QString& Begriffe)
{
    m_leiste->setCurrentIndex(1);
    // Keeps the field in step when the search is started from elsewhere; the hit handler takes the
    // word to mark from the field.
    if (m_suchfeld->text() != Begriffe)
        m_suchfeld->setText(Begriffe);
    m_treffer->clear();
    if (!m_seiten)
        return;
    const QList<tHilfeTreffer> treffer = m_seiten->Suche(Begriffe);
    // A blank search leaves the list empty without this message. The item belongs to the list it
    // is created in.
    if (treffer.isEmpty() && !Begriffe.trimmed().isEmpty())
        new QListWidgetItem(QStringLiteral("Keine Seite enthält alle Suchbegriffe."), m_treffer);
    for (const tHilfeTreffer& t : treffer) {
        // Two lines per hit: title with the number of matches, such as "Noten (3)", and below it
        // the excerpt.
        auto* eintrag = new QListWidgetItem(
            t.Titel + QStringLiteral(" (") + QString::number(t.Anzahl) + QStringLiteral(")\n") + t.Auszug, m_treffer);
        eintrag->setData(kDateiRolle, t.Datei);
        eintrag->setToolTip(t.Auszug);
    }
}

void THilfeFenster::OeffneVerweis(const QUrl& Adresse)
{
    // An anchor of the same page, another page of the folder; nothing else.
    const QUrl ziel = m_browser->source().resolved(Adresse);
    if (ziel.matches(m_browser->source(), QUrl::RemoveFragment) && ziel.hasFragment()) {
        m_browser->scrollToAnchor(ziel.fragment());
        return;
    }
    // A followed link is not a search hit, so the target is not searched for the old term.
    m_suchbegriff.clear();
    Zeige(ziel, m_ordner);
}

void THilfeFenster::showEvent(QShowEvent* Ereignis)
{
    QWidget::showEvent(Ereignis);
    // Shown for the first time, the list forgets its current row.
    MarkiereInhalt(m_browser->source());
}

// Compares the bare file name, so an anchor in the address does not matter. Setting the current
// row does not emit itemActivated, so marking does not load the page again.
void THilfeFenster::MarkiereInhalt(const QUrl& Seite)
{
    const QString datei = QFileInfo(Seite.toLocalFile()).fileName();
    for (int i = 0; i < m_inhalt->count(); ++i) {
        if (m_inhalt->item(i)->data(kDateiRolle).toString() == datei) {
            m_inhalt->setCurrentRow(i);
            return;
        }
    }
    // A page missing from the contents must not leave the previous entry marked.
    m_inhalt->clearSelection();
}

// The pointer is already null if the window was closed and deleted itself; deleting null does
// nothing.
tDesktopHilfeAnzeige::~tDesktopHilfeAnzeige()
{
    delete m_fenster.data();
}

bool tDesktopHilfeAnzeige::Zeige(const QUrl& Seite, const QString& Ordner)
{
    // WA_DeleteOnClose deletes the window when it is closed and the QPointer turns null, so the
    // next topic starts with a new window and an empty history.
    if (!m_fenster) {
        m_fenster = new THilfeFenster;
        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
        // The program ends with its main window, also while the help is open.
        m_fenster->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // F1 in a modal dialog: a help window of its own would be blocked by the
    // dialog, so it is modal itself until it is closed.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality art = modal && modal != m_fenster ? Qt::ApplicationModal : Qt::NonModal;
    if (m_fenster->windowModality() != art) {
        // Qt ignores a change of modality while a window is visible; it takes effect with the
        // show() below. Hiding does not close the window, so it is not deleted here.
        m_fenster->hide();
        m_fenster->setWindowModality(art);
    }
    m_fenster->Zeige(Seite, Ordner);
    m_fenster->show();
    // show() does nothing for a window that is already visible, so it is raised and activated as
    // well.
    m_fenster->raise();
    m_fenster->activateWindow();
    return true;
}
