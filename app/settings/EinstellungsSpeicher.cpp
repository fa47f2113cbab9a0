#include "app/settings/EinstellungsSpeicher.h"

#include "app/settings/ProgParameterIni.h"

#include <QFile>
#include <QFileInfo>

namespace {

using tWache = tEinstellungsZugriff::tWache;

QString Nr(const char* Stamm, int Nummer)
{
    return QLatin1String(Stamm) + QString::number(Nummer);
}

// The host writes Windows paths; on this system the backslash is no separator,
// so the last part is cut at either.
QString NurDateiname(const QString& Pfad)
{
    // lastIndexOf gives -1 when nothing is found, so a plain name comes back whole, while
    // "C:\Varnik\db.mdb" is cut after index 9.
    const qsizetype trenner = std::max(Pfad.lastIndexOf(u'/'), Pfad.lastIndexOf(u'\\'));
    return Pfad.mid(trenner + 1);
}

// An Access file that is no longer where it was configured is looked for in
// the data folder; when it is not there either, the entry is cleared.
void SucheVerschobeneMdb(tVarnikZugriff& Zugriff, const QString& DatPath)
{
    const QString datei = Zugriff.DBDateiname;
    if (datei.isEmpty() || QFileInfo::exists(datei))
        return;
    // Other missing files keep their entry; only names ending in .mdb, in upper or lower case, are
    // searched for or cleared.
    const QString name = NurDateiname(datei);
    if (!name.toUpper().endsWith(QStringLiteral(".MDB")))
        return;
    // An empty DatPath is treated separately because QDir would take it as the current directory.
    const QString ersatz = DatPath.isEmpty() ? QString() : QDir(DatPath).filePath(name);
    Zugriff.DBDateiname = !ersatz.isEmpty() && QFileInfo::exists(ersatz) ? ersatz : QString();
}

// Ties an INI section to the tQZ4Dat member it fills, together with the default size and position
// passed to LiesFormular.
struct tFensterSektion
{
    const char* Name;
    tFormular tQZ4Dat::*Formular;
    int Hoehe, Breite, Oben, Links;
};

constexpr tFensterSektion FensterSektionen[] = {
    {"Formularfenster", &tQZ4Dat::Formularfenster, HauptfensterStandardHoehe, HauptfensterStandardBreite,
     HauptfensterStandardOben, HauptfensterStandardLinks},
    {"PrognoseFenster", &tQZ4Dat::PrognoseFenster, 600, 800, 0, 0},
    {"NSAFenster", &tQZ4Dat::NSAFenster, 600, 800, 0, 0},
    {"LDUebersichtFenster", &tQZ4Dat::LDUebersichtFenster, 600, 800, 0, 0},
    {"PDUebersichtFenster", &tQZ4Dat::PDUebersichtFenster, 600, 800, 0, 0},
    {"ReportExplorerfenster", &tQZ4Dat::ReportExplorerfenster, 600, 800, 0, 0},
    {"AuswahlFenster", &tQZ4Dat::AuswahlFenster, 300, 400, 100, 100},
};

} // namespace

QString NormalisiereFachErsetzungen(const QString& FachErsetzungen)
{
    // "Ma;Bi" becomes ";Ma;Bi"; blank text stays empty instead of turning into a lone semicolon.
    QString wert = FachErsetzungen.trimmed();
    if (!wert.isEmpty() && !wert.startsWith(u';'))
        wert.prepend(u';');
    return wert;
}

// Pfade has been moved from by the time m_zugriff is built, so the folder is taken from m_pfade.
// This needs m_pfade to be declared ahead of m_zugriff, as members are initialised in declaration
// order.
tEinstellungsSpeicher::tEinstellungsSpeicher(tEinstellungsPfade Pfade,
                                             tEinstellungsZugriff::tBelegtPruefung IstInBenutzung)
    : m_pfade(std::move(Pfade)), m_zugriff(m_pfade.IniPath, std::move(IstInBenutzung))
{
}

QString tEinstellungsSpeicher::AdminDatei() const
{
    return QDir(m_pfade.Schulpath).filePath(QStringLiteral("QZ4.INI"));
}

QString tEinstellungsSpeicher::GlobaleDatei() const
{
    return QDir(m_pfade.IniPath).filePath(QStringLiteral("G_QZ4.INI"));
}

QString tEinstellungsSpeicher::BenutzerDatei(const tBenutzerdaten& Benutzer) const
{
    // A login of blanks only leads to "Default_QZ4.INI". HatGueltigenBenutzerDateinamen trims the
    // same way, so it checks the name built here.
    const QString login = Benutzer.B_LoginName.trimmed();
    const QString name = login.isEmpty() ? QStringLiteral("Default") : login;
    return QDir(m_pfade.IniPath).filePath(name + QStringLiteral("_QZ4.INI"));
}

QString tEinstellungsSpeicher::UebergabeDatei() const
{
    return QDir(m_pfade.UebergabePath).filePath(QStringLiteral("QZ4Init.tmp"));
}

QRect tEinstellungsSpeicher::Desktop() const
{
    if (m_desktop)
        return *m_desktop;
    return QRect(0, 0, 1 << 20, 1 << 20); // no screen told (batch tool): nothing to move onto
}

bool tEinstellungsSpeicher::LiesAdminDaten(tQZ4Dat& Dat)
{
    const QString datei = AdminDatei();
    const bool existierte = QFileInfo::exists(datei);
    const auto ini = m_zugriff.Lies(datei, tWache::OhneName);
    if (!ini)
        return existierte;

    tAdmindaten& a = Dat.AdminDaten;
    const QString admin = QStringLiteral("Admin");
    a.AdminPasswort = ini->LiesString(admin, QStringLiteral("Admin-Passwort"), a.Startkennwort);
    a.SchulNummerChecked = ini->LiesString(admin, QStringLiteral("SchulNummerChecked"), QString());
    const QString benutzer = QStringLiteral("Benutzerdaten");
    for (int i = 0; i < int(a.IntBenutzer.size()); ++i) {
        a.IntBenutzer[size_t(i)].BN = ini->LiesString(benutzer, Nr("BN", i + 1), Nr("BN", i + 1));
        a.IntBenutzer[size_t(i)].PW = ini->LiesString(benutzer, Nr("PW", i + 1), a.Startkennwort);
    }
    const QString varnik = QStringLiteral("Varnik");
    tVarnikZugriff& z = a.VarnikZugriff;
    z.ZugriffTyp = tVarnikZugriffTyp(quint8(ini->LiesInteger(varnik, QStringLiteral("VarnikZugriffTyp"), 0)));
    z.DBDateiname = ini->LiesString(varnik, QStringLiteral("Varnik-Datei"), QString());
    z.DBUser.B_LoginName = ini->LiesString(varnik, QStringLiteral("DB-Benutzer"), QString());
    z.DBUser.B_PW = ini->LiesString(varnik, QStringLiteral("DB-Passwort"), QString());
    a.JetDatenbankPasswort =
        ini->LiesString(varnik, QStringLiteral("JetDatenbankPasswort"), StandardJetDatenbankPasswort());
    a.VarnikPasswortMaske = ini->LiesInteger(varnik, QStringLiteral("PasswortMaske"), kKeineVarnikPasswortMaske);
    const QString abteilungen = QStringLiteral("Abteilungen");
    Dat.Parameter.IgnoALs = ini->LiesString(abteilungen, QStringLiteral("IgnoALS"), QString());
    Dat.Parameter.PMALs = ini->LiesString(abteilungen, QStringLiteral("PMALS"), QString());

    SucheVerschobeneMdb(z, m_pfade.DatPath);
    return existierte;
}

bool tEinstellungsSpeicher::SchreibeAdminDaten(const tQZ4Dat& Dat)
{
    if (m_pfade.VarnikzentralModus)
        return false; // the central host keeps the administrator data
    auto ini = m_zugriff.ZumSchreiben(AdminDatei(), tWache::OhneName);
    if (!ini)
        return false;
    const tAdmindaten& a = Dat.AdminDaten;
    const QString admin = QStringLiteral("Admin");
    ini->SchreibeString(admin, QStringLiteral("Admin-Passwort"), a.AdminPasswort);
    ini->SchreibeString(admin, QStringLiteral("SchulNummerChecked"), a.SchulNummerChecked);
    const QString benutzer = QStringLiteral("Benutzerdaten");
    for (int i = 0; i < int(a.IntBenutzer.size()); ++i) {
        ini->SchreibeString(benutzer, Nr("BN", i + 1), a.IntBenutzer[size_t(i)].BN);
        ini->SchreibeString(benutzer, Nr("PW", i + 1), a.IntBenutzer[size_t(i)].PW);
    }
    const QString varnik = QStringLiteral("Varnik");
    const tVarnikZugriff& z = a.VarnikZugriff;
    ini->SchreibeInteger(varnik, QStringLiteral("VarnikZugriffTyp"), int(z.ZugriffTyp));
    ini->SchreibeString(varnik, QStringLiteral("Varnik-Datei"), z.DBDateiname);
    ini->SchreibeString(varnik, QStringLiteral("DB-Benutzer"), z.DBUser.B_LoginName);
    ini->SchreibeString(varnik, QStringLiteral("DB-Passwort"), z.DBUser.B_PW);
    ini->SchreibeString(varnik, QStringLiteral("JetDatenbankPasswort"), a.JetDatenbankPasswort);
    ini->SchreibeInteger(varnik, QStringLiteral("PasswortMaske"), a.VarnikPasswortMaske);
    const QString abteilungen = QStringLiteral("Abteilungen");
    ini->SchreibeString(abteilungen, QStringLiteral("IgnoALS"), Dat.Parameter.IgnoALs);
    ini->SchreibeString(abteilungen, QStringLiteral("PMALS"), Dat.Parameter.PMALs);
    return m_zugriff.Speichere(*ini);
}

void tEinstellungsSpeicher::LiesGlobaleParameter(tQZ4Dat& Dat, const QString& Datei)
{
    const auto ini = m_zugriff.Lies(Datei.isEmpty() ? GlobaleDatei() : Datei, tWache::Voll);
    if (!ini)
        return;
    const QString s = QStringLiteral("Sonstiges");
    // A missing key empties the value in Dat. Replacements are normalised here on reading and are
    // written back as they stand.
    Dat.Parameter.ZusaetzlicheFS = ini->LiesString(s, QStringLiteral("ZusaetzlicheFS"), QString());
    Dat.Parameter.FachErsetzungen =
        NormalisiereFachErsetzungen(ini->LiesString(s, QStringLiteral("Fachersetzungen"), QString()));
}

bool tEinstellungsSpeicher::SchreibeGlobaleParameter(const tQZ4Dat& Dat, const QString& Datei)
{
    auto ini = m_zugriff.ZumSchreiben(Datei.isEmpty() ? GlobaleDatei() : Datei, tWache::Voll);
    if (!ini)
        return false;
    const QString s = QStringLiteral("Sonstiges");
    ini->SchreibeString(s, QStringLiteral("ZusaetzlicheFS"), Dat.Parameter.ZusaetzlicheFS);
    ini->SchreibeString(s, QStringLiteral("Fachersetzungen"), Dat.Parameter.FachErsetzungen);
    return m_zugriff.Speichere(*ini);
}

void tEinstellungsSpeicher::LiesBenutzerParameter(tQZ4Dat& Dat, const QString& Datei)
{
    // A path given by the caller is used without the login check. If the login cannot form a file
    // name, nothing is read and Dat keeps its values.
    if (!Datei.isEmpty())
        LiesBenutzerDatei(Dat, Datei);
    else if (HatGueltigenBenutzerDateinamen(Dat.BenutzerDaten))
        LiesBenutzerDatei(Dat, BenutzerDatei(Dat.BenutzerDaten));
}

bool tEinstellungsSpeicher::HatGueltigenBenutzerDateinamen(const tBenutzerdaten& Benutzer) const
{
    // The login name comes from the host database; a separator in it would
    // lead the file out of the ini folder.
    const QString login = Benutzer.B_LoginName.trimmed();
    return login.isEmpty() || tEinstellungsZugriff::IstGueltigerDateiname(login + QStringLiteral("_QZ4.INI"));
}

bool tEinstellungsSpeicher::LiesBenutzerDatei(tQZ4Dat& Dat, const QString& Datei)
{
    const auto ini = m_zugriff.Lies(Datei, tWache::Voll);
    if (!ini)
        return false;
    const QRect desktop = Desktop();
    for (const tFensterSektion& f : FensterSektionen)
        LiesFormular(Dat.*f.Formular, *ini, QLatin1String(f.Name), f.Hoehe, f.Breite, f.Oben, f.Links, desktop);
    Dat.Reportdatei = ini->LiesString(QStringLiteral("ReportExplorer"), QStringLiteral("Reportdatei"), QString());
    Dat.ReportParameter.NurFaecherMitNoten =
        ini->LiesBool(QStringLiteral("ReportParameter"), QStringLiteral("NurFaecherMitNoten"), true);
    // Ja matches the call in SchreibeBenutzerParameter; the separate parameter files use Nein on
    // both sides.
    LiesParameterGruppen(*ini, Dat.Parameter, tMitZusaetzlicheFS::Ja);
    return true;
}

bool tEinstellungsSpeicher::SchreibeBenutzerParameter(const tQZ4Dat& Dat)
{
    // The administrator file is written first and its result is dropped, so the return value
    // speaks for the user file alone. It is also written when the login fails the check below.
    if (IstAdmin(Dat.BenutzerDaten))
        SchreibeAdminDaten(Dat);
    if (!HatGueltigenBenutzerDateinamen(Dat.BenutzerDaten))
        return false;
    auto ini = m_zugriff.ZumSchreiben(BenutzerDatei(Dat.BenutzerDaten), tWache::Voll);
    if (!ini)
        return false;
    for (const tFensterSektion& f : FensterSektionen)
        SchreibeFormular(Dat.*f.Formular, *ini, QLatin1String(f.Name));
    ini->SchreibeString(QStringLiteral("ReportExplorer"), QStringLiteral("Reportdatei"), Dat.Reportdatei);
    ini->SchreibeBool(QStringLiteral("ReportParameter"), QStringLiteral("NurFaecherMitNoten"),
                      Dat.ReportParameter.NurFaecherMitNoten);
    SchreibeParameterGruppen(*ini, Dat.Parameter, tMitZusaetzlicheFS::Ja);
    ini->SchreibeInteger(QStringLiteral("EinzelAnalyse"), QStringLiteral("PruefOrdID"),
                         Dat.Parameter.EinzelAnalyse.PruefOrdID);
    return m_zugriff.Speichere(*ini);
}

bool tEinstellungsSpeicher::LiesUebergabeParameter(tQZ4Dat& Dat)
{
    const QString datei = UebergabeDatei();
    if (!QFileInfo::exists(datei))
        return false;
    // Removal waits for a successful read, so a file that was skipped because it is in use remains
    // for a later start.
    if (!LiesBenutzerDatei(Dat, datei))
        return false; // skipped (in use) or reported and deleted
    // Handed over once: the next start must not apply it again.
    QFile::remove(datei);
    return true;
}

void tEinstellungsSpeicher::LiesParameterDatei(const QString& Datei, tProgParameter& Parameter)
{
    const auto ini = m_zugriff.Lies(Datei, tWache::OhneName);
    if (ini)
        LiesParameterGruppen(*ini, Parameter, tMitZusaetzlicheFS::Nein);
}

bool tEinstellungsSpeicher::SchreibeParameterDatei(const QString& Datei, const tProgParameter& Parameter)
{
    auto ini = m_zugriff.ZumSchreiben(Datei, tWache::OhneName);
    if (!ini)
        return false;
    // Only parameter groups go into this file; windows, report settings and administrator data
    // stay out.
    SchreibeParameterGruppen(*ini, Parameter, tMitZusaetzlicheFS::Nein);
    return m_zugriff.Speichere(*ini);
}
