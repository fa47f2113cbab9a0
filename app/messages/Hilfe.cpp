/*
 * Finds the address of a help topic, first among the installed pages and then online, and opens
 * it. ZeigeHilfe relies on HilfeAdresseFuer returning an empty URL when neither source is set up,
 * and then shows a message instead.
 */
#include "app/messages/Hilfe.h"

#include "app/messages/Meldung.h"
#include "app/messages/UrlOeffner.h"

#include <QDir>
#include <QFileInfo>

QUrl HilfeAdresseFuer(const QString& Thema, const tHilfeEinstellungen& Einstellungen)
{
    if (Einstellungen.HelpModus == 0 && !Einstellungen.HelpPath.isEmpty() && !Einstellungen.ExeName.isEmpty()) {
        const QDir ordner(QDir(Einstellungen.HelpPath).filePath(Einstellungen.ExeName));
        if (QFileInfo(ordner.filePath(QStringLiteral("index.html"))).isFile()) {
            // The exact spelling is tried before the lower-case one, because some file systems
            // tell the two apart. If neither page exists, the index is shown.
            for (const QString& seite : {Thema + QStringLiteral(".htm"), (Thema + QStringLiteral(".htm")).toLower()}) {
                // A topic names a page, never a way out of the help folder.
                if (!Thema.isEmpty() && !Thema.contains(QLatin1Char('/')) && !Thema.contains(QLatin1Char('\\')) &&
                    QFileInfo(ordner.filePath(seite)).isFile())
                    return QUrl::fromLocalFile(ordner.filePath(seite));
            }
            return QUrl::fromLocalFile(ordner.filePath(QStringLiteral("index.html")));
        }
    }
    if (Einstellungen.HilfeAdresse.trimmed().isEmpty())
        return {};
    QString basis = Einstellungen.HilfeAdresse.trimmed();
    if (!basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('/');
    // Encoding keeps characters such as # or & in a topic from being read as parts of the URL. The
    // later toLower() also turns %C3 into %c3, which means the same byte.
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
    return UrlOeffner()->Oeffne(adresse);
}
