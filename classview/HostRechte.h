#pragma once

#include <QString>

// What the logged-in user may do with a host class of the chosen learning
// period: the rights the class loading and the write-back ask. The login
// (users, roles, learning periods) answers them; tests answer them with a
// fixed table.
class tHostRechte
{
public:
    virtual ~tHostRechte() = default;
    virtual bool IstVarnikAdmin() const = 0;
    // Host administrator, class teacher or department head of the class, or head of school.
    virtual bool DarfKlasseSehen(const QString& Klasse) const = 0;
    // Host administrator, class teacher or department head of the class.
    virtual bool DarfPrognoseAendern(const QString& Klasse) const = 0;
    // Host administrator or department head of the class; the host's lock
    // on grades is applied by the caller.
    virtual bool DarfNotenAendern(const QString& Klasse) const = 0;
};
