#pragma once

#include <QString>

#include <functional>

struct tQZ4Dat;
struct tModulStartParameter;

// What one showing of the central login window returns.
struct tSZLoginEingabe
{
    bool OK = false; // "Anmelden"; false when cancelled
    QString BN;
    QString PW;
};

// The central login window as the logic sees it: shown modally with the
// given entries, it returns the user's entries.
class tSZLoginFenster
{
public:
    virtual ~tSZLoginFenster() = default;
    virtual tSZLoginEingabe Zeige(const QString& BN, const QString& PW) = 0;
};

// The logic of the central login window ("Varnikzentral -  Zugangskontrolle"):
// up to five attempts, each opening the host database with the entries.
class tSZLoginLogik
{
public:
    static constexpr int kVersuche = 5;
    static constexpr int kMaxLaenge = 20;

    // Oeffnen opens the host database silently with P's access record.
    using tOeffnen = std::function<bool(tQZ4Dat& P)>;
    tSZLoginLogik(tQZ4Dat& P, const tModulStartParameter& SP, tOeffnen Oeffnen);

    // Runs the attempts; true when one of them opened the database.
    bool Ausfuehren(tSZLoginFenster& Fenster);

    // One attempt with the window's entries: 0 on success, -1 name missing,
    // -2 password missing, -3 the opening failed.
    int Versuche(const QString& BN, const QString& PW);
    // The message content of a failed attempt's code.
    static QString Fehlertext(int Code);

    // Return in the name field: close with OK, or go on to the password.
    enum class tReturn { Anmelden, ZumPasswort, ZumNamen };
    static tReturn ReturnImNamen(const QString& PW) { return PW.isEmpty() ? tReturn::ZumPasswort : tReturn::Anmelden; }
    static tReturn ReturnImPasswort(const QString& BN) { return BN.isEmpty() ? tReturn::ZumNamen : tReturn::Anmelden; }
    // "Abbrechen" asks first; true when the user confirms.
    static bool AbbrechenBestaetigt();

private:
    tQZ4Dat& m_p;
    const tModulStartParameter& m_sp;
    tOeffnen m_oeffnen;
};

// The central login dialog: runs tSZLoginLogik with the window.
bool ZentralAnmeldeDialog(tQZ4Dat& P, const tModulStartParameter& SP, tSZLoginFenster& Fenster,
                          const tSZLoginLogik::tOeffnen& Oeffnen);
