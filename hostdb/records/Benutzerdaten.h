#pragma once

#include <QMap>
#include <QString>

#include <array>

// Role of a user in one learning period.
enum tQZ4UserRole : quint8 {
    prNone = 0,
    prAdmin = 1,
    prAL = 2,
    prKL = 3,
    prSKL = 4,
    prKL2 = 5,
    prSL = 6,
    prSSL = 7,
    prSL2 = 8,
};

// A class of a learning period.
struct tLAKlasse
{
    QString KK;  // class abbreviation
    QString KL;  // class teacher's abbreviation
    QString sKL; // deputy class teacher's abbreviation
    QString JG;  // grade code
};

// A learning period of the logged-in user.
struct tUserLA
{
    int Jahr = -1;
    int Abschnitt = -1;
    QString sJahr = QStringLiteral("-1");
    QString sAbschnitt = QStringLiteral("-1");
    tQZ4UserRole UserRole = prNone;
    int AnzahlLAKL = 0; // classes used, 0 to 40
    QString sLAKlassen; // class abbreviations, sorted, joined with ","
    std::array<tLAKlasse, 40> aLAKlassen;
};

// The user's learning periods, keyed by year text + "/" + section text.
using tUserLernabschnitte = QMap<QString, tUserLA>;

// The logged-in user.
struct tBenutzerdaten
{
    QString B_LoginName;
    QString B_Name;
    QString B_PW;
    QString B_UserPrivileges;
    QString B_AbtKlassen;
    QString B_UserGroups;
    bool B_InternUser = false;
    bool B_InternAdmin = false; // the module's own administrator QZ4Admin
    bool B_VarnikAdmin = false; // host administrator
    bool B_Schulleiter = false;
    bool B_SLChecked = false;
    bool B_sSchulleiter = false;
    bool B_sSLChecked = false;
    bool B_AppRechte = false;
    bool B_AppRechte2 = false;
    bool B_VarnikLoggedIn = false;
    tUserLA AktUserLA;
};

// The module's own administrator or a host administrator: they keep the
// administrator settings file.
inline bool IstAdmin(const tBenutzerdaten& B)
{
    return B.B_InternAdmin || B.B_VarnikAdmin;
}
