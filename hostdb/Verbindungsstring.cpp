#include "hostdb/Verbindungsstring.h"

#include "hostdb/Verbindungstext.h"

namespace {

QString wert(const QString& Wert)
{
    return tVerbindungstext::Wertform(Wert, tVerbindungstext::tStil::OleDb);
}

void mitSemikolon(QString& CS)
{
    if (!CS.endsWith(u';'))
        CS += u';';
}

} // namespace

bool IstMDBVerbindung(const QString& CS)
{
    const QString schluessel = QStringLiteral("Data Source=");
    const qsizetype anfang = CS.indexOf(schluessel);
    if (anfang < 0)
        return false;
    const qsizetype wertAnfang = anfang + schluessel.size();
    const qsizetype ende = CS.indexOf(u';', wertAnfang);
    if (ende < 0)
        return false;
    return CS.mid(wertAnfang, ende - wertAnfang).toUpper().endsWith(QLatin1String(".MDB"));
}

QString MDBVerbindungstext(const QString& Datei)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + wert(Datei) +
           QStringLiteral(";Mode=ReadWrite;Persist Security Info=False");
}

void ErgaenzeVerbindungstext(tVarnikZugriff& Zugriff, const QString& JetDatenbankPasswort)
{
    mitSemikolon(Zugriff.CS);
    if (IstMDBVerbindung(Zugriff.CS)) {
        Zugriff.CS += QStringLiteral("Jet OLEDB:Database Password=") + wert(JetDatenbankPasswort);
        Zugriff.IstMDBDatei = true;
    } else {
        Zugriff.CS += QStringLiteral("User ID=") + wert(Zugriff.DBUser.B_LoginName) + u';';
        Zugriff.CS += QStringLiteral("Password=") + wert(Zugriff.DBUser.B_PW) + u';';
        Zugriff.IstMDBDatei = false;
    }
}

QString InternVerbindungstext(const QString& Datei, const QString& CS, const QString& JetDatenbankPasswort)
{
    QString text = !CS.isEmpty() ? CS
                                 : QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + wert(Datei) +
                                       QStringLiteral(";Mode=Read|Share Deny Read|Share Deny Write;Persist "
                                                      "Security Info=False");
    mitSemikolon(text);
    return text + QStringLiteral("Jet OLEDB:Database Password=") + wert(JetDatenbankPasswort);
}
