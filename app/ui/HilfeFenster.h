#pragma once

#include "app/messages/Hilfe.h"
#include "app/messages/HilfeSeiten.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;

// Shows the pages of the help folder only: links lead to other pages of the
// folder; addresses outside it, remote content and scripts are never loaded.
class tHilfeBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit tHilfeBrowser(QWidget* Eltern = nullptr);
    void SetzeOrdner(const QString& Ordner) { m_ordner = Ordner; }
    // A local file inside the help folder.
    bool IstErlaubt(const QUrl& Adresse) const;
    QVariant loadResource(int Typ, const QUrl& Name) override;

private:
    QString m_ordner;
};

// The help window: the contents and a search over all pages beside the page.
class THilfeFenster : public QWidget
{
    Q_OBJECT
public:
    explicit THilfeFenster(QWidget* Eltern = nullptr);

    void Zeige(const QUrl& Seite, const QString& Ordner);
    void Suche(const QString& Begriffe);

    tHilfeBrowser* Browser() const { return m_browser; }
    QListWidget* InhaltsListe() const { return m_inhalt; }
    QListWidget* TrefferListe() const { return m_treffer; }
    QLineEdit* Suchfeld() const { return m_suchfeld; }
    QTabWidget* Seitenleiste() const { return m_leiste; }

protected:
    void showEvent(QShowEvent* Ereignis) override;

private:
    void LadeOrdner(const QString& Ordner);
    void OeffneVerweis(const QUrl& Adresse);
    void MarkiereInhalt(const QUrl& Seite);

    QString m_ordner;
    std::unique_ptr<tHilfeSeiten> m_seiten;
    QString m_suchbegriff;
    tHilfeBrowser* m_browser = nullptr;
    QTabWidget* m_leiste = nullptr;
    QListWidget* m_inhalt = nullptr;
    QListWidget* m_treffer = nullptr;
    QLineEdit* m_suchfeld = nullptr;
};

// The desktop's help: one help window for the whole run, brought to the front
// with each topic.
class tDesktopHilfeAnzeige : public tHilfeAnzeige
{
public:
    tDesktopHilfeAnzeige() = default;
    tDesktopHilfeAnzeige(const tDesktopHilfeAnzeige&) = delete;
    tDesktopHilfeAnzeige& operator=(const tDesktopHilfeAnzeige&) = delete;
    ~tDesktopHilfeAnzeige() override;
    bool Zeige(const QUrl& Seite, const QString& Ordner) override;
    THilfeFenster* Fenster() const { return m_fenster; }

private:
    QPointer<THilfeFenster> m_fenster;
};
