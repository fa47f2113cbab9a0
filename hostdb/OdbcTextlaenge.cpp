// Qt 6.4's ODBC driver binds a text parameter with the length of its
// NUL-terminated copy, the terminating NUL counted in. psqlODBC drops the
// NUL; MariaDB's driver and FreeTDS send it along, so "ADMIN" arrives as
// "ADMIN\0" and a login or class filter matches nothing. The program defines
// SQLBindParameter itself and exports it (see CMakeLists.txt): the call of
// Qt's ODBC plugin resolves to this definition before unixODBC's, which
// shortens such a length by its NUL and hands the call on.

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace {

// unixODBC's types on 64-bit Linux.
using SQLRETURN = short;
using SQLHSTMT = void*;
using SQLUSMALLINT = unsigned short;
using SQLSMALLINT = short;
using SQLULEN = unsigned long;
using SQLLEN = long;
using SQLPOINTER = void*;
using tBindParameter = SQLRETURN (*)(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLULEN,
                                     SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*);

constexpr SQLSMALLINT kParamInput = 1; // SQL_PARAM_INPUT
constexpr SQLSMALLINT kCWChar = -8;    // SQL_C_WCHAR
constexpr SQLSMALLINT kCChar = 1;      // SQL_C_CHAR
constexpr SQLRETURN kFehler = -1;      // SQL_ERROR

tBindParameter unixOdbc()
{
    static const tBindParameter echt = [] {
        void* f = dlsym(RTLD_NEXT, "SQLBindParameter");
        // Qt loads its ODBC plugin (and with it unixODBC) privately, where
        // RTLD_NEXT does not look.
        if (!f)
            if (void* odbc = dlopen("libodbc.so.2", RTLD_LAZY | RTLD_NOLOAD))
                f = dlsym(odbc, "SQLBindParameter");
        return reinterpret_cast<tBindParameter>(f);
    }();
    return echt;
}

// The length without a terminating NUL of the value's character size.
void ohneNul(SQLSMALLINT CTyp, const void* Wert, SQLLEN* Laenge)
{
    if (!Wert || !Laenge)
        return;
    if (CTyp == kCWChar && *Laenge >= 2) {
        std::uint16_t letztes = 0;
        std::memcpy(&letztes, static_cast<const char*>(Wert) + *Laenge - 2, 2);
        if (letztes == 0)
            *Laenge -= 2;
    } else if (CTyp == kCChar && *Laenge >= 1 && static_cast<const char*>(Wert)[*Laenge - 1] == '\0') {
        *Laenge -= 1;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) SQLRETURN
SQLBindParameter(SQLHSTMT Anweisung, SQLUSMALLINT Nummer, SQLSMALLINT Art, SQLSMALLINT CTyp, SQLSMALLINT SqlTyp,
                 SQLULEN Spaltengroesse, SQLSMALLINT Nachkommastellen, SQLPOINTER Wert, SQLLEN Puffergroesse,
                 SQLLEN* Laenge)
{
    const tBindParameter echt = unixOdbc();
    if (!echt)
        return kFehler;
    if (Art == kParamInput)
        ohneNul(CTyp, Wert, Laenge);
    return echt(Anweisung, Nummer, Art, CTyp, SqlTyp, Spaltengroesse, Nachkommastellen, Wert, Puffergroesse, Laenge);
}
