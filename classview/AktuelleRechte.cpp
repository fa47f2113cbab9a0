/*
 * Keeps one rights object and replaces it when a text key built from login, period and the size of
 * dicUserLernabschnitte changes.
 */
#include "classview/AktuelleRechte.h"

const tHostRechte& tAktuelleRechte::Rechte() const
{
    const tBenutzerdaten& u = m_dat.BenutzerDaten;
    const QString fuer = QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(u.B_LoginName)
                             .arg(u.B_VarnikLoggedIn)
                             .arg(m_dat.Schuljahr)
                             .arg(m_dat.Abschnitt)
                             .arg(m_dat.dicUserLernabschnitte.size());
    if (!m_rechte || fuer != m_fuer) {
        // Destroys the previous object, so callers must not hold the returned reference across
        // calls.
        m_rechte = std::make_unique<tAnmeldungsRechte>(m_dat, m_dat.Schuljahr, m_dat.Abschnitt);
        m_fuer = fuer;
    }
    return *m_rechte;
}
