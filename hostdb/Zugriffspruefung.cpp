/*
 * Decides from the access record alone whether a file or central access is configured, and builds
 * the display texts for access and school. The two checks exclude each other by access type, so at
 * most one can succeed for a record. The texts are collected as lists of parts, where an empty
 * part disappears together with its separator.
 */
#include "hostdb/Zugriffspruefung.h"

#include "app/messages/Meldung.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Without Fett the label becomes an empty part, which verbinde then drops.
QString label(const QString& Text, bool Fett)
{
    return Fett ? QStringLiteral("<B>") + Text + QStringLiteral("</B>") : QString();
}

// Parts joined with the separator only between non-empty ones.
QString verbinde(const QStringList& Teile, const QString& Trenner)
{
    QStringList da;
    for (const QString& t : Teile)
        if (!t.isEmpty())
            da.append(t);
    return da.join(Trenner);
}

} // namespace

bool IstVarnikDateiZugriffKonfiguriert(const tVarnikZugriff& A, bool Melden)
{
    // A file name left in a record of central type does not count as file access.
    const bool ok = A.ZugriffTyp != ztZentral && !A.DBDateiname.isEmpty() && QFileInfo::exists(A.DBDateiname);
    if (!ok && Melden)
        ZeigeMeldung(QStringLiteral("Varnik - Zugriff"),
                     QStringLiteral("Verbindung zur Varnik-Datenbank nicht / oder nicht vollständig konfiguriert!"),
                     QStringLiteral("Legen Sie die Verbindungsdaten zur Varnik-Datenbank fest ..."), miInformation,
                     MeldungsButton::OK);
    return ok;
}

bool IstVarnikzentralZugriffKonfiguriert(const tVarnikZugriff& A, bool Melden)
{
    // Another access type is answered without a message, even when Melden is set.
    if (A.ZugriffTyp != ztZentral)
        return false;
    // Only the length is tested: "123456" passes, "12345" does not, and the characters are not
    // looked at.
    const bool ok = A.ZentralUser.SchulNr.size() == 6;
    if (!ok && Melden)
        ZeigeMeldung(
            QStringLiteral("Varnikzentral - Zugriff"),
            QStringLiteral("Verbindung zur Varnikzentral-Datenbank nicht / oder nicht vollständig konfiguriert!"),
            QStringLiteral("Legen Sie die Verbindungsdaten zur Varnikzentral-Datenbank fest ..."), miInformation,
            MeldungsButton::OK);
    return ok;
}

bool IstVarnikZugriffKonfiguriert(const tVarnikZugriff& A)
{
    return IstVarnikDateiZugriffKonfiguriert(A, false) || IstVarnikzentralZugriffKonfiguriert(A, false);
}

QString GetVarnikZugriffInfo(const tVarnikZugriff& A, const QString& Trenner, bool Fett)
{
    const QString datei = A.DBDateiname.isEmpty() ? QStringLiteral("keine Datei gewählt") : A.DBDateiname;
    const QString kopf = label(QStringLiteral("Varnik - Zugriff: "), Fett);
    switch (A.ZugriffTyp) {
    case ztUDL:
        return verbinde({kopf, QStringLiteral("Varnik UDL-Datei: ") + datei}, Trenner);
    case ztMDB:
        return verbinde({kopf, QStringLiteral("Varnik MDB-Datei: ") + datei}, Trenner);
    case ztZentral:
        // Joined directly, so Trenner never appears in the central text.
        return kopf + QStringLiteral("Varnikzentral");
    }
    return verbinde({kopf, QStringLiteral("unbekannt")}, Trenner);
}

QString GetSchulInfo(const tVarnikdaten& D, const QString& Trenner, bool Fett)
{
    // Without a valid year and period there is no school text at all; this also keeps the index
    // below from going negative.
    if (D.Schuljahr <= 0 || D.Abschnitt <= 0)
        return {};
    // Periods 1 to 4 map to indexes 0 to 3; from 5 on the name stays empty instead of reading past
    // the names.
    const QString abschnitt = D.Abschnitt <= 4 ? D.AbschnittsBez[size_t(D.Abschnitt - 1)] : QString();
    // The "Schule: " label is a part of its own, so with Fett a separator stands between it and
    // the first school name. Period 2 of 2023 gives "2023 " followed by AbschnittsBez[1].
    return verbinde({label(QStringLiteral("Schulnr.:  "), Fett) + QString::number(D.SchulNrEigner),
                     label(QStringLiteral("Schuljahr: "), Fett) + QString::number(D.Schuljahr) + u' ' + abschnitt,
                     label(QStringLiteral("Schule: "), Fett), D.Schulbezeichnung1, D.Schulbezeichnung2,
                     D.Schulbezeichnung3},
                    Trenner);
}
