#include "ZentralHost.h"

#include "hostdb/Verbindungstext.h"

#include <QFile>

namespace {

void schreibe(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile f(Pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(Inhalt);
}

} // namespace

QString ZentralOdbc()
{
    QFile f(QStringLiteral(QZ4_ZENTRAL_ODBC_DATEI));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

QString Msdasql(const QString& Odbc)
{
    tVerbindungstext t;
    t.Setze("Provider", "MSDASQL.1");
    t.Setze("Persist Security Info", "False");
    t.Setze("Extended Properties", Odbc);
    return t.Text();
}

tZentralHost::tZentralHost(bool MitBibliothek, bool OhneExport)
{
    if (MitBibliothek)
        QFile::copy(QStringLiteral("%1/libVarnikUAzentral.so")
                        .arg(OhneExport ? QStringLiteral(QZ4_VARNIKUA_OHNE_EXPORT_ORDNER)
                                        : QStringLiteral(QZ4_VARNIKUA_ORDNER)),
                    m_ordner.filePath(QStringLiteral("libVarnikUAzentral.so")));
    qputenv("QZ4_VARNIKUA_DATEI", m_ordner.filePath(QStringLiteral("varnikua.txt")).toLocal8Bit());
    qputenv("QZ4_VARNIKUA_PROTOKOLL", m_ordner.filePath(QStringLiteral("aufrufe.txt")).toLocal8Bit());
}

tZentralHost::~tZentralHost()
{
    qunsetenv("QZ4_VARNIKUA_DATEI");
    qunsetenv("QZ4_VARNIKUA_PROTOKOLL");
}

void tZentralHost::KonfiguriereSchulen(const QString& Odbc)
{
    Konfiguriere(Msdasql(Odbc),
                 {"cs_intern=Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Varnik\\KeyTabs\\VarnikIntern.mdb;"});
}

QString tZentralHost::Ordner() const
{
    return m_ordner.path() + u'/';
}

void tZentralHost::Konfiguriere(const QString& CS, const QStringList& Zusatz)
{
    QStringList zeilen{
        QStringLiteral("benutzer=100001|admin|%1|Administrator Eins|$").arg(QLatin1String(kPasswort100001)),
        QStringLiteral("benutzer=100002|admin|%1|Administrator Zwei|$").arg(QLatin1String(kPasswort100002)),
        QStringLiteral("cs=") + CS,
        QStringLiteral("verzeichnis=") + Ordner(),
        QStringLiteral("groupdir=") + Ordner() + QStringLiteral("Gruppen/"),
        QStringLiteral("privatedir=") + Ordner() + QStringLiteral("Privat/"),
        QStringLiteral("keytabsdir=") + Ordner() + QStringLiteral("KeyTabs/"),
    };
    zeilen += Zusatz;
    schreibe(Pfad(QStringLiteral("varnikua.txt")), (zeilen.join(u'\n') + u'\n').toUtf8());
    QFile::remove(Pfad(QStringLiteral("aufrufe.txt")));
}

QStringList tZentralHost::Aufrufe() const
{
    QFile f(m_ordner.filePath(QStringLiteral("aufrufe.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool BibliothekGeladen()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libVarnikUAzentral.so");
}
