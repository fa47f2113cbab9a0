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

// Administrator data, kept in the administrator settings file.
struct tAdmindaten
{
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
};
