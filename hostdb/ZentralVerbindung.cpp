/*
 * Plugs the library login into the data module as a callback that completes an access record
 * before it is opened.
 */
#include "hostdb/ZentralVerbindung.h"

#include "app/start/LogDatei.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Verbindungsstring.h"
#include "hostdb/Verbindungstext.h"

namespace {

bool bereiteVor(tVarnikZugriff& A, const tZentralKontext& K)
{
    // A record that already has a connection string skips the library login.
    if (A.CS.isEmpty() && !VarnikzentralAnmeldung(A, kVarnikUAParameter, K))
        return false;
    SchreibeLog(QStringLiteral("Connectionstring : ") + MaskierterVerbindungstext(A.CS));
    A.IstMDBDatei = IstMDBVerbindung(A.CS);
    return true;
}

} // namespace

void InstalliereVarnikzentral(TDMQZ4& DM, const tZentralKontext& K)
{
    // K is captured by copy, since the callback can outlive the caller's context.
    DM.SetzeZentralAnmeldung([K](tVarnikZugriff& A, bool) { return bereiteVor(A, K); });
}

bool VerbindeVarnikzentralDB(TDMQZ4& DM, tVarnikZugriff& A, const tZentralKontext& K)
{
    InstalliereVarnikzentral(DM, K);
    A.ZugriffTyp = ztZentral;
    return DM.VerbindeVarnikDB(A, true);
}
