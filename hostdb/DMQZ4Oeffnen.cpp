/*
 * Opens the host database described in P's administrator data and fills P with the master data.
 * OpenDBVarnik checks the file, connects through VerbindeVarnikDB and then compares where the data
 * came from last time; only a changed source leads to liesStammdaten. The key tables for grades
 * and options come from the host database itself or from the internal database, which is open just
 * while they are read.
 */
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Stammdatenleser.h"
#include "hostdb/WarteAnzeige.h"

#include <QFileInfo>

bool TDMQZ4::OpenDBVarnik(tQZ4Dat& P, bool Silent)
{
    tVarnikZugriff& zugriff = P.AdminDaten.VarnikZugriff;
    if (zugriff.ZugriffTyp == ztUDL || zugriff.ZugriffTyp == ztMDB) {
        if (zugriff.DBDateiname.isEmpty()) {
            if (!Silent)
                ZeigeKurzMeldung(QStringLiteral("Varnik-Datenbank nicht festgelegt!"), miFehler, MeldungsButton::OK);
            return false;
        }
        if (!QFileInfo::exists(zugriff.DBDateiname)) {
            if (!Silent)
                ZeigeKurzMeldung(QStringLiteral("Varnik-Datenbank\r") + zugriff.DBDateiname +
                                     QStringLiteral("\rnicht gefunden!"),
                                 miFehler, MeldungsButton::OK);
            return false;
        }
    }

    const tWarteZeit warten;
    // Both must be in place before connecting, since VerbindeVarnikDB uses the password for the
    // connection text and oeffne the time limit.
    m_jetPasswort = P.AdminDaten.JetDatenbankPasswort;
    m_zeitlimit = P.AdminDaten.DatenbankZeitlimit;
    const bool ergebnis = VerbindeVarnikDB(zugriff, Silent);
    if (!ergebnis)
        return false;

    // Master data belong to one database and school: another target (the
    // access was configured anew) reads them again, the same one reuses them.
    const QString quelle =
        m_kennung + u'#' + (zugriff.ZugriffTyp == ztZentral ? zugriff.ZentralUser.SchulNr : QString());
    if (m_stammdatenMerker && quelle == m_stammdatenQuelle) {
        if (zugriff.ZugriffTyp != ztZentral)
            m_aktuellerZugriff.SchulNrEigner = zugriff.SchulNrEigner;
        return true;
    }
    m_aktuellerZugriff = zugriff;
    // Must precede liesStammdaten: in central access stelleZusammen binds this number in each
    // query that asks for the school-owner condition.
    if (zugriff.ZugriffTyp == ztZentral)
        m_aktuellerZugriff.SchulNrEigner = zugriff.ZentralUser.SchulNr;
    liesStammdaten(P);
    m_stammdatenMerker = true;
    m_stammdatenQuelle = quelle;
    return true;
}

void TDMQZ4::liesStammdaten(tQZ4Dat& P)
{
    tVarnikZugriff& zugriff = P.AdminDaten.VarnikZugriff;
    // The school comes first, as its owner number goes into both access records.
    LiesEigeneSchule(*this, P.VarnikDaten);
    zugriff.SchulNrEigner = QString::number(P.VarnikDaten.SchulNrEigner);
    if (zugriff.ZugriffTyp != ztZentral)
        m_aktuellerZugriff.SchulNrEigner = zugriff.SchulNrEigner;

    // The order matters: classes are given the year groups, and courses are given both subjects
    // and year groups, so those must be filled before.
    LiesJahrgaenge(*this, P.dicJahrgaenge);
    LiesKlassen(*this, P.dicKlassen, &P.dicJahrgaenge);
    LiesFaecher(*this, P.dicFaecher, P.sAlleFaecherS1Sort, P.sAlleFaecherS2Sort);
    LiesKurse(*this, P.dicKurse, P.dicFaecher, P.dicJahrgaenge, true);
    LiesSchueler(*this, P.dicSchueler, QStringLiteral("(2,6)"));
    LiesLehrer(*this, P.dicLehrer, true);

    // Both key tables must be in the host database; if either is absent, both are read from the
    // internal one.
    if (zugriff.ZugriffTyp == ztZentral && TabelleExistiert(QStringLiteral("PruefOrd_Optionen")) &&
        TabelleExistiert(QStringLiteral("K_Schulnote"))) {
        LiesPO_Optionen(*this, P.dicPO_Optionen, false);
        LiesNoten(*this, P.VarnikDaten.ErweiterteNoten, P.slNoten, false);
        return;
    }
    // A database read before may have left its key tables; this one's count.
    P.slNoten.clear();
    P.dicPO_Optionen.clear();
    if (VerbindeVarnikInternDB(zugriff.Intern_DBDateiname, zugriff.Intern_CS)) {
        LiesNoten(*this, P.VarnikDaten.ErweiterteNoten, P.slNoten, true);
        LiesPO_Optionen(*this, P.dicPO_Optionen, true);
        CloseDBVarnikIntern();
    }
}
