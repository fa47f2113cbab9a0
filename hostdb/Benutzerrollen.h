#pragma once

#include "hostdb/records/Benutzerdaten.h"

#include <QString>

// Texts of the user roles. The role byte counts modulo 128; an unknown role
// reads "?" and has no rights text.
QString GetRollenName(int Rolle);
QString GetRollenKuerzel(int Rolle);
QString GetRollenRechte(int Rolle);

// Every field empty, false or 0, the role prNone.
void LeereBenutzerdaten(tBenutzerdaten& B);
