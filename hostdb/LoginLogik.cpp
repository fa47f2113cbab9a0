#include "hostdb/LoginLogik.h"

#include "app/messages/Meldung.h"

tLoginLogik::tLoginLogik(bool QZ4AdminModus, bool VarnikAdminModus, bool MitOhneVarnik)
    : m_qz4Admin(QZ4AdminModus), m_varnikAdmin(VarnikAdminModus), m_mitOhneVarnik(MitOhneVarnik)
{
}

QString tLoginLogik::Fenstertitel() const
{
    if (m_varnikAdmin)
        return QStringLiteral("Als Varnik-Admin anmelden!");
    if (m_qz4Admin)
        return QStringLiteral("Als QZ4Admin anmelden!");
    return QStringLiteral("QZ4 -  Zugangskontrolle");
}

void tLoginLogik::Vorbelegen(const QString& StartBN, const QString& StartPW)
{
    SetzePasswort(StartPW);
    m_name = m_qz4Admin ? QStringLiteral("QZ4Admin") : StartBN.left(kMaxLaenge);
}

void tLoginLogik::SetzeName(const QString& Name)
{
    if (!m_qz4Admin)
        m_name = Name.left(kMaxLaenge);
}

bool tLoginLogik::BestaetigeAbbrechen()
{
    return ZeigeKurzMeldung(QStringLiteral("Wollen Sie diesen Dialog wirklich abbrechen?"), miFrage,
                            MeldungsButton::Ja | MeldungsButton::Nein) == MeldungsErgebnis::Ja;
}
