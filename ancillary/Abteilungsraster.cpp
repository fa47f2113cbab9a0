/*
 * Translates between the department grid and the two settings texts behind it, IgnoALs ("3;7;")
 * and PMALs ("3=login;"), both keyed by department ID. asgAbteilungenSetup builds the rows from
 * both texts, and the two Get functions write them back from the rows.
 */
#include "ancillary/Abteilungsraster.h"

bool IstInListe(const QString& Liste, const QString& Eintrag)
{
    const QString gesucht = Eintrag.trimmed();
    // Splitting "3;7;" leaves an empty last piece, which an empty search text would match.
    if (gesucht.isEmpty())
        return false;
    for (const QString& teil : Liste.split(u';'))
        if (teil.trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString AlternativerLogin(const QString& PMALs, const QString& Id)
{
    for (const QString& eintrag : PMALs.split(u';')) {
        const qsizetype gleich = eintrag.indexOf(u'=');
        // Spaces around the id are ignored but the value is returned as it stands; of several
        // entries for one id, the first wins.
        if (gleich >= 0 && eintrag.left(gleich).trimmed().compare(Id, Qt::CaseInsensitive) == 0)
            return eintrag.mid(gleich + 1);
    }
    return {};
}

QList<tAbteilungsZeile> asgAbteilungenSetup(const tAbteilungen& Abteilungen, const QString& IgnoALs,
                                            const QString& PMALs)
{
    QList<tAbteilungsZeile> zeilen;
    for (const tAbteilung& a : Abteilungen) {
        const QString id = QString::number(a.ID);
        zeilen.append({a.ID, IstInListe(IgnoALs, id), a.AbteilungsLeitung, AlternativerLogin(PMALs, id), a.Bezeichnung,
                       a.Klassen});
    }
    return zeilen;
}

QString GetIgnoALs(const QList<tAbteilungsZeile>& Zeilen)
{
    QString text;
    for (const tAbteilungsZeile& z : Zeilen)
        if (z.NichtBeruecksichtigt)
            text += QString::number(z.ID) + QLatin1Char(';');
    return text;
}

// The text is built from the rows alone, so an entry whose department has no row is dropped on
// writing back.
QString GetPMALs(const QList<tAbteilungsZeile>& Zeilen)
{
    QString text;
    for (const tAbteilungsZeile& z : Zeilen)
        if (!z.QZ4AL.trimmed().isEmpty())
            text += QString::number(z.ID) + QLatin1Char('=') + z.QZ4AL.trimmed() + QLatin1Char(';');
    return text;
}
