/*
 * Opens the demo school in file or central form. Both constructors fill the access record first
 * and then share oeffne(), which takes everything it needs from Dat.
 */
#include "DemoHostFixture.h"

#include "hostdb/Stammdatenleser.h"

tDemoOeffnung::tDemoOeffnung(const QString& Datenlink)
{
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztUDL;
    z.DBDateiname = Datenlink;
    z.Intern_DBDateiname = DemoHostPfad(QStringLiteral("KeyTabs/varnikintern.mdb"));
    oeffne();
}

tDemoOeffnung::tDemoOeffnung(const QString& CS, int SchulNrEigner)
{
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztZentral;
    z.CS = CS;
    z.ZentralUser.SchulNr = QString::number(SchulNrEigner);
    z.Intern_DBDateiname = DemoHostPfad(QStringLiteral("KeyTabs/varnikintern.mdb"));
    oeffne();
}

void tDemoOeffnung::oeffne()
{
    // The first failure skips the remaining steps and leaves Ok false.
    Ok = DM.OpenDBVarnik(Dat, false) && LiesAbteilungen(DM, Dat.dicAbteilungen) && LiesSchulLogo(DM, Logo);
}
