/*
 * Parses the update description and compares version numbers. LiesUpdateInfo decodes the bytes,
 * walks the lines while remembering whether it is inside the wanted section, and checks the
 * version only at the end. versionsteile is the one place that defines a valid number; the check
 * and the comparison both rest on it.
 */
#include "ancillary/UpdateInfo.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int kVersionsteile = 4;

// Gives exactly four parts, or an empty list for an invalid number: "1.2" becomes 1, 2, 0, 0,
// while "1..2" and "1.2.3.4.5" give none. Nine digits at most keep each part, up to 999999999,
// within quint32.
QList<quint32> versionsteile(const QString& Version)
{
    QList<quint32> teile;
    const QStringList texte = Version.trimmed().split(QLatin1Char('.'));
    if (texte.size() > kVersionsteile)
        return {};
    for (const QString& text : texte) {
        // Digits only: toUInt would also take "+1" or " 1".
        if (text.isEmpty() || text.size() > 9)
            return {};
        for (const QChar c : text)
            if (c < u'0' || c > u'9')
                return {};
        teile << text.toUInt();
    }
    while (teile.size() < kVersionsteile)
        teile << 0;
    return teile;
}

} // namespace

bool IstVersionsnummer(const QString& Version)
{
    return !versionsteile(Version).isEmpty();
}

int VergleicheVersion(const QString& A, const QString& B)
{
    const QList<quint32> a = versionsteile(A);
    const QList<quint32> b = versionsteile(B);
    // Compares parts as numbers, so 2.10 is newer than 2.9. With an invalid number one list is
    // empty, the loop does not run and the result is 0, the same as for equal versions.
    for (int i = 0; i < kVersionsteile && i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool LiesUpdateInfo(const QByteArray& Daten, tUpdateInfo& Info, QString& Fehler)
{
    Info = {};
    QStringDecoder dekodierer(QStringConverter::Utf8);
    const QString text = dekodierer.decode(Daten);
    if (dekodierer.hasError() || text.contains(QChar(0))) {
        Fehler = QStringLiteral("Die Update-Information ist kein UTF-8-Text.");
        return false;
    }
    bool inQZ4 = false;
    bool sektionGefunden = false;
    QString version;
    QString info;
    for (QString zeile : text.split(QLatin1Char('\n'))) {
        // Also removes the carriage return that Windows line ends leave after the split.
        zeile = zeile.trimmed();
        if (zeile.startsWith(QChar(0xFEFF)))
            zeile = zeile.mid(1).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#'))
            continue;
        if (zeile.startsWith(u'[') && zeile.endsWith(u']')) {
            inQZ4 = zeile.mid(1, zeile.size() - 2).trimmed().compare(QStringLiteral("QZ4"), Qt::CaseInsensitive) == 0;
            // Stays true once set, even when another section follows and inQZ4 turns false again.
            sektionGefunden = sektionGefunden || inQZ4;
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        // Drops lines without "=" and those that begin with it, which have no key.
        if (!inQZ4 || gleich <= 0)
            continue;
        const QString schluessel = zeile.left(gleich).trimmed().toLower();
        // Only the first "=" separates, so an address with a query keeps its own. A repeated key
        // overwrites the value before.
        const QString wert = zeile.mid(gleich + 1).trimmed();
        if (schluessel == u"version")
            version = wert;
        else if (schluessel == u"datum")
            Info.Datum = wert;
        else if (schluessel == u"hinweis")
            Info.Hinweis = wert;
        else if (schluessel == u"info")
            info = wert;
    }
    if (!sektionGefunden) {
        Fehler = QStringLiteral("Die Update-Information hat keinen Abschnitt [QZ4].");
        return false;
    }
    // A missing version key leaves the string empty and fails here too. Datum and Hinweis may
    // already be filled then, so Info counts only when the result is true.
    if (!IstVersionsnummer(version)) {
        Fehler = QStringLiteral("Die Update-Information nennt keine gültige Versionsnummer.");
        return false;
    }
    Info.Version = version;
    // The browser opens it; only web pages, never files or scripts.
    const QUrl adresse(info, QUrl::StrictMode);
    // An unsuitable address is no error: Info.Info stays empty and the rest of the description
    // remains usable.
    if (adresse.isValid() && !adresse.host().isEmpty() && (adresse.scheme() == u"https" || adresse.scheme() == u"http"))
        Info.Info = adresse;
    return true;
}
