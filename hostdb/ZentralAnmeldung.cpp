#include "hostdb/ZentralAnmeldung.h"

#include "app/messages/Meldung.h"
#include "hostdb/Pfadsuche.h"
#include "hostdb/ZentralBibliothek.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kBibliothek = QStringLiteral("VarnikUAzentral");

QString bibliotheksdatei(const QString& Programmverzeichnis)
{
    const QString datei = tZentralBibliothek::Dateiname(Programmverzeichnis, kBibliothek);
    return Programmverzeichnis.isEmpty() ? datei : LoeseGrossKleinAuf(datei);
}

bool melde(tVarnikZugriff& A, const QString& Text)
{
    A.Fehler = Text;
    return false;
}

} // namespace

tVarnikzentralStandard LiesVarnikzentralStandard(const QSettings& Einstellungen)
{
    return {Einstellungen.value(QStringLiteral("Varnikzentral/Server")).toString(),
            Einstellungen.value(QStringLiteral("Varnikzentral/Passwort")).toString()};
}

void SchreibeVarnikzentralStandard(QSettings& Einstellungen, const tVarnikzentralStandard& Standard)
{
    Einstellungen.setValue(QStringLiteral("Varnikzentral/Server"), Standard.Server);
    Einstellungen.setValue(QStringLiteral("Varnikzentral/Passwort"), Standard.Passwort);
}

QString VarnikzentralStandardCS(const tVarnikzentralStandard& Standard)
{
    return QStringLiteral("Provider=SQLOLEDB.1;Persist security info=true;Initial Catalog=varnikzentral;Data Source=") +
           Standard.Server + QStringLiteral(";Password=") + Standard.Passwort +
           QStringLiteral(";USER ID=varnikzentral");
}

bool VarnikzentralAnmeldung(tVarnikZugriff& A, int Modus, const tZentralKontext& K)
{
    const QString datei = bibliotheksdatei(K.Programmverzeichnis);
    if (!QFileInfo(datei).isFile()) {
        A.Fehler = QStringLiteral("Zugriffs-Schnittstelle für Varnikzentral \"") + datei +
                   QStringLiteral("\" nicht gefunden!");
        if (Modus == kVarnikUAInteraktiv)
            ZeigeKurzMeldung(A.Fehler, miFehler, MeldungsButton::OK);
        return false;
    }
    tVarnikzentralUser& user = A.ZentralUser;
    if (Modus != kVarnikUAInteraktiv) {
        if (user.SchulNr.isEmpty())
            return melde(A, QStringLiteral("Varnikzentral-Zugriff: Schulnummer nicht festgelegt!"));
        if (user.B_LoginName.isEmpty())
            return melde(A, QStringLiteral("Varnikzentral-Zugriff: Benutzername nicht festgelegt!"));
    }
    A.Fehler.clear();
    A.VarnikDir.clear();
    A.CS.clear();
    A.Intern_CS.clear();

    // Loaded for this procedure only: the object's end unloads it on every path.
    tZentralBibliothek bib(QFileInfo(datei).absolutePath() + u'/' + kBibliothek);
    if (!bib.Geladen())
        return melde(A, QStringLiteral("Zugriffs-Schnittstelle für Varnikzentral \"") + datei +
                            QStringLiteral("\" kann nicht geladen werden: ") + bib.LadeFehler());
    if (!bib.Init())
        return melde(A, bib.ErrorMessage());

    const bool authentifiziert = user.B_PW == VarnikzentralAuthentifiziert();
    bool ok = false;
    if (authentifiziert) {
        A.SchulNrEigner = user.SchulNr;
        ok = true;
    } else if (Modus == kVarnikUAInteraktiv) {
        ok = bib.Login() > 0;
    } else if (Modus == kVarnikUAParameter) {
        ok = bib.CheckLoginParams(user.SchulNr, user.B_LoginName, user.B_PW);
    }
    if (!ok)
        return melde(A, user.SchulNr + QStringLiteral(": Varnikzentral-Zugriff: Benutzername oder Passwort falsch!"));

    A.VarnikDir = bib.VarnikVerzeichnis();
    A.CS = bib.ConnectionString();
    if (A.CS.isEmpty())
        A.CS = K.StandardCS;
    A.Intern_CS = KorrigiereInternCS(bib.ConnectionStringIntern(), K.Programmverzeichnis);
    A.GroupDir = bib.GroupDir();
    A.PrivateDir = bib.PrivateDir();
    A.KeytabsDir = bib.KeytabsDir();
    if (!authentifiziert) {
        A.SchulNrEigner = QString::number(bib.Schulnr());
        user.B_Privileges = bib.UserPrivileges();
        user.B_Name = bib.UserName();
    }
    user.SchulNr = A.SchulNrEigner;
    return true;
}

QString KorrigiereInternCS(const QString& C, const QString& Programmverzeichnis)
{
    const QString schluessel = QStringLiteral("Data Source=");
    QString alt;
    const qsizetype anfang = C.indexOf(schluessel);
    if (anfang >= 0) {
        const qsizetype wert = anfang + schluessel.size();
        const qsizetype ende = C.indexOf(u';', wert);
        if (ende >= 0)
            alt = C.mid(wert, ende - wert);
    }
    if (!alt.isEmpty() && QFileInfo(LoeseGrossKleinAuf(alt)).isFile())
        return C;
    if (alt.isEmpty() || Programmverzeichnis.isEmpty())
        return {};
    const QString ersatz =
        LoeseGrossKleinAuf(QDir(Programmverzeichnis).filePath(QStringLiteral("Keytabs/Varnikintern.mdb")));
    if (!QFileInfo(ersatz).isFile())
        return {};
    return QString(C).replace(alt, ersatz, Qt::CaseInsensitive);
}
