#pragma once

#include <QString>

#include <functional>
#include <future>

class tAbfrage;

// The password of a host user, tested against the current row of the host's
// user table: the bcrypt hash in "US_PasswordHash" when the table has that
// column (an empty value accepts only the empty password), else the legacy
// scrambled form in "US_Password", which needs the installation's mask (see
// tAdmindaten::VarnikPasswortMaske); without one the test fails and the log
// says why. The password itself is never logged.
bool PruefePasswort(const QString& Passwort, const tAbfrage& Zeile, int Maske);

// The same test taken from the row now and run when called, on any thread:
// bcrypt costs tens of milliseconds that a batch run spends reading instead
// of waiting. The test keeps its own copies of password and hash and clears
// them when it is destroyed.
std::function<bool()> PasswortPruefungFuer(const QString& Passwort, const tAbfrage& Zeile, int Maske);

// The outcome of such a test run elsewhere, waited for: a test that failed in
// itself (an exception) has not shown the password to be right.
bool PruefungBestanden(const std::shared_future<bool>& Pruefung);

// A standard bcrypt hash string ($2a$, $2b$, $2x$, $2y$) verified by the
// system's crypt library; the result compared in constant time.
bool PruefeBcrypt(const QString& Passwort, const QString& Hash);

// The legacy form: every character from code 32 on with the mask applied by
// exclusive-or, those below 32 unchanged. The same operation both ways.
QString VarnikPasswortUmkehren(const QString& Text, int Maske);
