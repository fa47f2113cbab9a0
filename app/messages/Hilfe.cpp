/*
 * Finds the help page for a topic and shows it. A page in the local help folder comes first, then
 * an address built from the configured online help; with neither, the user gets a message. Local
 * pages go to the installed help display unless the settings ask for the browser, while online
 * pages go straight to the browser.
 */
#include "app/messages/Hilfe.h"

#include "app/messages/Meldung.h"
#include "app/messages/UrlOeffner.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Without the program's window the page goes to the browser.
class tHilfeImBrowser : public tHilfeAnzeige
{
public:
    bool Zeige(const QUrl& Seite, const QString&) override { return UrlOeffner()->Oeffne(Seite); }
};

// Refuses topics such as "../x" that could lead out of the help folder; HilfeSeiteFuer() shows the
// start page for them.
bool IstSeitenname(const QString& Thema)
{
    return !Thema.isEmpty() && !Thema.contains(QLatin1Char('/')) && !Thema.contains(QLatin1Char('\\')) &&
           !Thema.startsWith(QLatin1Char('.'));
}

} // namespace

tAustauschbar<tHilfeAnzeige>& HilfeAnzeige()
{
    static tHilfeImBrowser browser;
    static tAustauschbar<tHilfeAnzeige> anbindung(browser);
    return anbindung;
}

// The folder only counts as help if it holds the start page; otherwise the URL is empty and the
// caller can try the online address.
QUrl HilfeSeiteFuer(const QString& Thema, const QString& HelpPath)
{
    if (HelpPath.isEmpty())
        return {};
    const QDir ordner(HelpPath);
    if (!QFileInfo(ordner.filePath(QLatin1String(kHilfeStartseite))).isFile())
        return {};
    if (IstSeitenname(Thema)) {
        // The lower-case name matters where file names are case-sensitive: "Noten" tries
        // "Noten.htm", then "noten.htm".
        for (const QString& seite : {Thema + QStringLiteral(".htm"), (Thema + QStringLiteral(".htm")).toLower()}) {
            if (QFileInfo(ordner.filePath(seite)).isFile())
                return QUrl::fromLocalFile(QDir::cleanPath(ordner.absoluteFilePath(seite)));
        }
    }
    return QUrl::fromLocalFile(QDir::cleanPath(ordner.absoluteFilePath(QLatin1String(kHilfeStartseite))));
}

QUrl HilfeAdresseFuer(const QString& Thema, const tHilfeEinstellungen& Einstellungen)
{
    const QUrl seite = HilfeSeiteFuer(Thema, Einstellungen.HelpPath);
    if (seite.isValid())
        return seite;
    if (Einstellungen.HilfeAdresse.trimmed().isEmpty())
        return {};
    QString basis = Einstellungen.HilfeAdresse.trimmed();
    if (!basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('/');
    // The topic "Neue Klasse" with the ExeName "Abc" ends up as
    // "abc/hilfe/index.html?neue%20klasse.htm" once all is in lower case.
    const QString adresse = basis + Einstellungen.ExeName + QStringLiteral("/hilfe/index.html?") +
                            QString::fromLatin1(QUrl::toPercentEncoding(Thema)) + QStringLiteral(".htm");
    return QUrl(adresse.toLower());
}

bool ZeigeHilfe(const QString& Thema, const tHilfeEinstellungen& Einstellungen)
{
    const QUrl adresse = HilfeAdresseFuer(Thema, Einstellungen);
    if (!adresse.isValid() || adresse.isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Keine Hilfe verfügbar: weder die Hilfeseiten noch die Adresse der "
                                        "Online-Hilfe sind eingerichtet."),
                         miInformation, MeldungsButton::OK);
        return false;
    }
    if (adresse.isLocalFile() && Einstellungen.HelpModus != kHelpModusBrowser)
        return HilfeAnzeige()->Zeige(adresse, Einstellungen.HelpPath);
    return UrlOeffner()->Oeffne(adresse);
}
