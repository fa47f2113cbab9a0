#include "hostdb/OdbcKonfiguration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QString systemOrdner()
{
    return qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
}

QString imOrdner(const QString& Ordner, const QString& Datei)
{
    return QFileInfo(Datei).isAbsolute() ? Datei : QDir(Ordner).filePath(Datei);
}

// The "key = value" lines of one section; false when the file has none of
// that name. Comments start with ";" or "#".
bool liesAbschnitt(const QString& Datei, const QString& Name, tVerbindungstext* Werte)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool drin = false;
    bool gefunden = false;
    while (!f.atEnd()) {
        const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#'))
            continue;
        if (zeile.startsWith(u'[') && zeile.endsWith(u']')) {
            if (gefunden && drin)
                return true;
            drin = zeile.mid(1, zeile.size() - 2).trimmed().compare(Name, Qt::CaseInsensitive) == 0;
            gefunden = gefunden || drin;
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        if (drin && Werte && gleich > 0)
            Werte->Setze(zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed());
    }
    return gefunden;
}

} // namespace

bool IstOdbcTreiberInstalliert(const QString& Name)
{
    return liesAbschnitt(imOrdner(systemOrdner(), qEnvironmentVariable("ODBCINSTINI", QStringLiteral("odbcinst.ini"))),
                         Name, nullptr);
}

tVerbindungstext OdbcDatenquelle(const QString& Name)
{
    const QStringList dateien{
        qEnvironmentVariable("ODBCINI", QDir::home().filePath(QStringLiteral(".odbc.ini"))),
        imOrdner(systemOrdner(), QStringLiteral("odbc.ini")),
    };
    for (const QString& datei : dateien) {
        tVerbindungstext werte(tVerbindungstext::tStil::Odbc);
        if (liesAbschnitt(datei, Name, &werte))
            return werte;
    }
    return tVerbindungstext(tVerbindungstext::tStil::Odbc);
}
