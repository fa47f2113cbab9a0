#include "hostdb/Stammdatensuche.h"

namespace {

bool gleich(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

template <typename tMap, typename tFeld> int ersteID(const tMap& Map, const QString& Gesucht, tFeld Feld)
{
    for (auto it = Map.cbegin(); it != Map.cend(); ++it)
        if (gleich(Feld(it.value()), Gesucht))
            return it.key();
    return -1;
}

} // namespace

int GetLehrerIDByKuerzel(const tLehrerListe& L, const QString& Kuerzel)
{
    return ersteID(L, Kuerzel, [](const tLehrer& l) { return l.Kuerzel; });
}

int GetLehrerIDByNachname(const tLehrerListe& L, const QString& Nachname)
{
    return ersteID(L, Nachname, [](const tLehrer& l) { return l.Nachname; });
}

QString GetLehrerKuerzel(const tLehrerListe& L, int ID)
{
    const auto it = L.constFind(ID);
    return it == L.cend() ? QString() : it->Kuerzel;
}

QString GetLehrerName(const tLehrerListe& L, int ID)
{
    const auto it = L.constFind(ID);
    return it == L.cend() ? QString() : it->Nachname + QStringLiteral(", ") + it->Vorname;
}

QString GetLehrerNameByKuerzel(const tLehrerListe& L, const QString& Kuerzel)
{
    return GetLehrerName(L, GetLehrerIDByKuerzel(L, Kuerzel));
}

QString GetLehrerKuerzelByNachname(const tLehrerListe& L, const QString& Nachname)
{
    return GetLehrerKuerzel(L, GetLehrerIDByNachname(L, Nachname));
}

QString GetFachKrz(const tFaecher& F, int ID)
{
    const auto it = F.constFind(ID);
    return it == F.cend() ? QString() : it->FachKrz;
}

QString GetFachBezeichnung(const tFaecher& F, int ID)
{
    const auto it = F.constFind(ID);
    return it == F.cend() ? QString() : it->Bezeichnung;
}

int GetKlassenID(const tKlassen& K, const QString& Kuerzel)
{
    return ersteID(K, Kuerzel, [](const tKlasse& k) { return k.Kuerzel; });
}

QString GetKlassenASDKuerzel(const tKlassen& K, const QString& Kuerzel)
{
    const auto it = K.constFind(GetKlassenID(K, Kuerzel));
    return it == K.cend() ? QString() : it->ASDKuerzel;
}

QString GetKlassenASDJahrgang(const tKlassen& K, int ID)
{
    const auto it = K.constFind(ID);
    return it == K.cend() ? QString() : it->ASDJahrgang;
}

QString GetKlassenASDJahrgang(const tKlassen& K, const QString& Kuerzel)
{
    return GetKlassenASDJahrgang(K, GetKlassenID(K, Kuerzel));
}

QString GetKursKurzBez(const tKurse& K, int ID)
{
    const auto it = K.constFind(ID);
    return it == K.cend() ? QString() : it->KurzBez;
}

int GetJahrgangID(const tJahrgaenge& J, const QString& ASDJahrgang)
{
    return ersteID(J, ASDJahrgang, [](const tJahrgang& j) { return j.ASDJahrgang; });
}

QString GetASDJahrgang(const tJahrgaenge& J, int ID)
{
    const auto it = J.constFind(ID);
    return it == J.cend() ? QString() : it->ASDJahrgang;
}

QString GetSekStufe(const tJahrgaenge& J, int ID)
{
    const auto it = J.constFind(ID);
    return it == J.cend() ? QString() : it->SekStufe;
}

bool IstSekII(const tJahrgaenge& J, const QString& ASDJahrgang)
{
    return GetSekStufe(J, GetJahrgangID(J, ASDJahrgang)).contains(QLatin1String("SII"));
}

bool SchuelerExistiert(const tSchuelerListe& S, int ID)
{
    return S.contains(ID);
}

bool GetSchueler(const tSchuelerListe& S, int ID, tVarnikSchueler& Ergebnis)
{
    Ergebnis = tVarnikSchueler();
    if (ID == -1)
        return false;
    const auto it = S.constFind(ID);
    if (it == S.cend())
        return false;
    Ergebnis = *it;
    return true;
}
