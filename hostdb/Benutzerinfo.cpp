#include "hostdb/Benutzerinfo.h"

#include "app/settings/QZ4Dat.h"
#include "engine/Schuljahr.h"
#include "hostdb/Benutzerrollen.h"

namespace {

bool gueltig(int Jahr, int Abschnitt)
{
    return Jahr >= 1900 && Jahr <= 2100 && Abschnitt >= 1 && Abschnitt <= 4;
}

QString kurzText(int Jahr, int Abschnitt)
{
    return gueltig(Jahr, Abschnitt) ? SchuljahrText(Jahr) + u'-' + QString::number(Abschnitt) : QStringLiteral("n.d.");
}

QString langText(const tQZ4Dat& Dat, int Jahr, int Abschnitt)
{
    if (!gueltig(Jahr, Abschnitt))
        return QStringLiteral("n.d.");
    return QStringLiteral("Schuljahr: ") + SchuljahrText(Jahr) + QStringLiteral(", Abschnitt: ") +
           Dat.VarnikDaten.AbschnittsBez[size_t(Abschnitt - 1)];
}

QString fett(const QString& Text)
{
    return QStringLiteral("<B>") + Text.toHtmlEscaped() + QStringLiteral("</B>");
}

} // namespace

tBenutzerinfo GetBenutzerinfo(const tQZ4Dat& Dat, bool OhneVarnikZugriff)
{
    const tBenutzerdaten& b = Dat.BenutzerDaten;
    const int rolle = b.AktUserLA.UserRole;
    tBenutzerinfo i;
    i.Eingeklappt = OhneVarnikZugriff;
    i.Name = b.B_Name;
    i.NameHinweisTitel = QStringLiteral("Benutzer");
    i.Rolle = GetRollenKuerzel(rolle);
    i.RolleHinweisTitel = QStringLiteral("Benutzer-Kompetenzen");
    if (b.B_InternAdmin)
        i.RolleHinweis = {QStringLiteral("Interner Benutzer"), QStringLiteral("QZ4-Administrator")};
    else if (!b.B_VarnikLoggedIn)
        i.RolleHinweis = {QStringLiteral("keine Varnik-Benutzerdaten gelesen\"<BR>")};
    else
        i.RolleHinweis = {QStringLiteral("Varnik - Benutzer<BR>"), fett(GetRollenName(rolle)) + QStringLiteral("<BR>"),
                          GetRollenRechte(rolle)};
    i.Abschnitt = kurzText(Dat.Schuljahr, Dat.Abschnitt);
    i.AbschnittHinweisTitel = QStringLiteral("Lernabschnitt");
    i.AbschnittHinweis = {QStringLiteral("gewählter Abschnitt:"), fett(langText(Dat, Dat.Schuljahr, Dat.Abschnitt)),
                          QStringLiteral("aktueller Varnik-Abschnitt:"),
                          fett(langText(Dat, Dat.VarnikDaten.Schuljahr, Dat.VarnikDaten.Abschnitt))};
    return i;
}
