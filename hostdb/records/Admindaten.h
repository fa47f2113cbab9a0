#pragma once

#include <QString>

#include <array>

// How the host database is reached; stored as one byte.
enum tVarnikZugriffTyp : quint8 {
    ztUDL = 0,     // data-link file; its provider line is the connection string
    ztMDB = 1,     // the host's Access file
    ztZentral = 2, // central server through the host's access library
};

// Database user for data-link access to an SQL database.
struct tDBUser
{
    QString B_LoginName;
    QString B_PW;
};

// User of the central server.
struct tVarnikzentralUser
{
    QString SchulNr; // 6 characters when valid
    QString B_LoginName;
    QString B_Name;
    QString B_PW;
    QString B_Privileges;
};

// The host access configuration.
struct tVarnikZugriff
{
    tVarnikZugriffTyp ZugriffTyp = ztUDL;
    bool IstMDBDatei = false; // set whenever a connection string is built
    bool MobilModus = false;  // declared, not used
    QString DBDateiname;      // data-link file or Access file
    QString Intern_DBDateiname;
    tDBUser DBUser;
    tVarnikzentralUser ZentralUser;
    QString SchulNrEigner;
    QString VarnikDir;
    QString CS;
    QString Intern_CS;
    QString GroupDir;
    QString PrivateDir;
    QString KeytabsDir;
    QString Fehler; // last error text of the central login
};

// One of the three internal user entries; their names are reserved at login.
struct tInternerBenutzer
{
    QString BN;
    QString PW;
    bool UV = false;
};

// The start password of the configuration user QZ4Admin and of the internal
// users: the value an installation has until an administrator changes it.
// An installation may set its own (program setting "QZ4Admin/Startkennwort");
// this is the value without one.
inline QString StandardAdminPasswort()
{
    return QStringLiteral("tumbra");
}

// The database password with which the host protects its Access files (main
// file and key-table file); it must equal the host's, so it is a setting with
// the host's value as default.
inline QString StandardJetDatenbankPasswort()
{
    return QStringLiteral("pelzon");
}

// The host's legacy password column stores every character from code 32 on
// with a four-bit mask applied. The mask is the host installation's; there is
// no default: without it such users cannot log in.
constexpr int kKeineVarnikPasswortMaske = -1;

// Seconds a statement on the host database may wait for a lock and run,
// where the installation sets no other.
constexpr int kStandardZeitlimit = 10;

// Administrator data, kept in the administrator settings file.
struct tAdmindaten
{
    // The installation's start password (a program setting, not kept in the
    // administrator file): the passwords below until they are changed.
    QString Startkennwort = StandardAdminPasswort();
    QString AdminPasswort = StandardAdminPasswort();
    QString SchulNummerChecked; // school-owner number the module was authorised for
    std::array<tInternerBenutzer, 3> IntBenutzer{{{QStringLiteral("BN1"), StandardAdminPasswort(), false},
                                                  {QStringLiteral("BN2"), StandardAdminPasswort(), false},
                                                  {QStringLiteral("BN3"), StandardAdminPasswort(), false}}};
    tVarnikZugriff VarnikZugriff;
    QString B_SchulNummer;  // declared, not used
    QString B_Dienststelle; // declared, not used
    QString JetDatenbankPasswort = StandardJetDatenbankPasswort();
    int VarnikPasswortMaske = kKeineVarnikPasswortMaske; // 0 to 15 when configured
    // Seconds a statement on the host database may wait for a lock and run
    // (a program setting, not kept in the administrator file).
    int DatenbankZeitlimit = kStandardZeitlimit;
};

// The start password as messages name it: the built-in one spelled as users
// know it, a configured one as it is.
inline QString StartkennwortText(const tAdmindaten& Admin)
{
    return Admin.Startkennwort.compare(StandardAdminPasswort(), Qt::CaseInsensitive) == 0 ? QStringLiteral("Tumbra")
                                                                                          : Admin.Startkennwort;
}

// The program setting of an installation's own start password.
inline const QString StartkennwortSchluessel = QStringLiteral("QZ4Admin/Startkennwort");

// A configured start password replaces the built-in one in every password
// that still has the start value.
inline void SetzeStartkennwort(tAdmindaten& Admin, const QString& Startkennwort)
{
    if (Startkennwort.isEmpty())
        return;
    const auto unveraendert = [&Admin](const QString& P) {
        return P.compare(Admin.Startkennwort, Qt::CaseInsensitive) == 0;
    };
    if (unveraendert(Admin.AdminPasswort))
        Admin.AdminPasswort = Startkennwort;
    for (tInternerBenutzer& b : Admin.IntBenutzer)
        if (unveraendert(b.PW))
            b.PW = Startkennwort;
    Admin.Startkennwort = Startkennwort;
}
