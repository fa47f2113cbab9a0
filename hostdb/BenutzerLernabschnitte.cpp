#include "hostdb/BenutzerLernabschnitte.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "hostdb/Benutzerrollen.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/Eintragsliste.h"
#include "hostdb/Rechte.h"
#include "hostdb/Stammdatensuche.h"
#include "hostdb/WarteAnzeige.h"

#include <algorithm>
#include <utility>

namespace {

const QString kTrenner = QStringLiteral(" \u2014 ");

bool kleiner(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

struct tRollenMerker
{
    bool Admin = false;
    bool SL = false;
    bool SSL = false;
    bool AL = false;
    bool KL = false;
    bool SKL = false;
};

tQZ4UserRole rolle(const tRollenMerker& M, int AnzahlKlassen)
{
    if (AnzahlKlassen == 0)
        return prNone;
    // In this order, a later rule overriding an earlier one.
    tQZ4UserRole r = prNone;
    if (M.SKL && !M.KL)
        r = prSKL;
    if (M.KL && !M.SKL)
        r = prKL;
    if (M.KL && M.SKL)
        r = prKL2;
    if (M.AL)
        r = prAL;
    if (M.SL && !M.SSL)
        r = prSL;
    if (M.SSL && !M.SL)
        r = prSSL;
    if (M.SL && M.SSL)
        r = prSL2;
    if (M.Admin)
        r = prAdmin;
    return r;
}

void fuegeHinzu(tUserLA& LA, const tLAKlasse& Klasse)
{
    for (int i = 0; i < LA.AnzahlLAKL; ++i)
        if (LA.aLAKlassen[size_t(i)].KK.compare(Klasse.KK, Qt::CaseInsensitive) == 0)
            return;
    if (LA.AnzahlLAKL >= int(LA.aLAKlassen.size()))
        return;
    LA.aLAKlassen[size_t(LA.AnzahlLAKL++)] = Klasse;
}

void liesKlassen(TDMQZ4& DM, tQZ4Dat& Dat, tUserLA& LA)
{
    LA.AnzahlLAKL = 0;
    LA.aLAKlassen = {};
    LA.sLAKlassen.clear();
    LA.UserRole = prNone;
    tRollenMerker m;
    m.Admin = Dat.BenutzerDaten.B_VarnikAdmin;
    m.SL = IstSchulleiter(Dat);
    m.SSL = IstStvSchulleiter(Dat);
    const tBenutzerdaten& b = Dat.BenutzerDaten;
    const QString login = b.B_LoginName.toUpper();
    try {
        auto q = DM.CreateQry(1);
        if (DM.OpenQry(QStringLiteral("SELECT Jahr, Klasse, ASDJahrgang, Schueler_ID, KlassenLehrer, "
                                      "StvKlassenlehrer_ID FROM ") +
                           DM.GetDBTabellenname(QStringLiteral("SchuelerLernabschnittsdaten")),
                       QStringLiteral("WHERE Jahr = ? AND Abschnitt = ? AND ((ASDJahrgang = ?) OR   (ASDJahrgang = "
                                      "?) OR   (ASDJahrgang = ?))"),
                       QString(), true, *q,
                       {LA.Jahr, LA.Abschnitt, QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")})) {
            while (q->Naechste()) {
                tLAKlasse k;
                k.KK = q->Text(QStringLiteral("Klasse"));
                k.KL = q->Text(QStringLiteral("KlassenLehrer"));
                k.sKL = GetLehrerKuerzel(Dat.dicLehrer, q->Int(QStringLiteral("StvKlassenlehrer_ID"), -1));
                k.JG = q->Text(QStringLiteral("ASDJahrgang"));
                // Administrators and the heads see every class; the others
                // by the first of their functions that names the class.
                bool aufnehmen = m.Admin || m.SL || m.SSL;
                if (!aufnehmen && IstEintrag(k.KK, b.B_AbtKlassen))
                    aufnehmen = m.AL = true;
                else if (!aufnehmen && !login.isEmpty() && k.KL.toUpper() == login)
                    aufnehmen = m.KL = true;
                else if (!aufnehmen && !login.isEmpty() && k.sKL.toUpper() == login)
                    aufnehmen = m.SKL = true;
                if (aufnehmen)
                    fuegeHinzu(LA, k);
            }
        }
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), f);
    }
    QStringList namen;
    for (int i = 0; i < LA.AnzahlLAKL; ++i)
        namen << LA.aLAKlassen[size_t(i)].KK.trimmed();
    std::sort(namen.begin(), namen.end(), kleiner);
    LA.sLAKlassen = namen.join(u',');
    LA.UserRole = rolle(m, LA.AnzahlLAKL);
}

QString abschnittsname(const tQZ4Dat& Dat, int Abschnitt)
{
    return Abschnitt >= 1 && Abschnitt <= 4 ? Dat.VarnikDaten.AbschnittsBez[size_t(Abschnitt - 1)] : QString();
}

int zahl(const QString& Text)
{
    bool ok = false;
    const int z = Text.trimmed().toInt(&ok);
    return ok ? z : 0;
}

} // namespace

namespace {

// Nur: the one period to read, or every period when nullptr.
void leseUserLernabschnitte(TDMQZ4& DM, tQZ4Dat& Dat, const std::pair<int, int>* Nur,
                            tUserLernabschnitte& Lernabschnitte)
{
    Lernabschnitte.clear();
    try {
        auto q = DM.CreateQry(1);
        const bool gelesen =
            Nur ? DM.OpenQry(QStringLiteral("SELECT DISTINCT Jahr, Abschnitt FROM ") +
                                 DM.GetDBTabellenname(QStringLiteral("SchuelerLernabschnittsdaten")),
                             QStringLiteral("WHERE Jahr = ? AND Abschnitt = ?"), QString(), true, *q,
                             {Nur->first, Nur->second})
                : DM.OpenQry(QStringLiteral("SELECT DISTINCT Jahr, Abschnitt FROM ") +
                                 DM.GetDBTabellenname(QStringLiteral("SchuelerLernabschnittsdaten")),
                             QString(), QStringLiteral("ORDER BY Jahr DESC, Abschnitt DESC"), true, *q);
        if (!gelesen)
            return;
        while (q->Naechste()) {
            tUserLA la;
            la.Jahr = q->Int(QStringLiteral("Jahr"), -1);
            la.Abschnitt = q->Int(QStringLiteral("Abschnitt"), -1);
            la.sJahr = QString::number(la.Jahr);
            la.sAbschnitt = QString::number(la.Abschnitt);
            const QString schluessel = la.sJahr + u'/' + la.sAbschnitt;
            if (!Lernabschnitte.contains(schluessel))
                Lernabschnitte.insert(schluessel, la);
        }
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), f);
        return;
    }
    const tWarteZeit warten;
    for (tUserLA& la : Lernabschnitte)
        liesKlassen(DM, Dat, la);
}

} // namespace

void GetdicUserLernabschnitte(TDMQZ4& DM, tQZ4Dat& Dat, tUserLernabschnitte& Lernabschnitte)
{
    leseUserLernabschnitte(DM, Dat, nullptr, Lernabschnitte);
}

void GetdicUserLernabschnitt(TDMQZ4& DM, tQZ4Dat& Dat, int Jahr, int Abschnitt, tUserLernabschnitte& Lernabschnitte)
{
    const std::pair<int, int> Nur(Jahr, Abschnitt);
    leseUserLernabschnitte(DM, Dat, &Nur, Lernabschnitte);
}

void GetUserLernabschnittsliste(const tQZ4Dat& Dat, QStringList& Liste, bool Melden)
{
    Liste.clear();
    for (const tUserLA& la : Dat.dicUserLernabschnitte)
        if (la.AnzahlLAKL > 0)
            Liste << la.sJahr + u'.' + la.sAbschnitt + kTrenner + GetRollenKuerzel(la.UserRole) + kTrenner +
                         la.sLAKlassen;
    std::sort(Liste.begin(), Liste.end(), [](const QString& a, const QString& b) { return kleiner(b, a); });
    if (Melden && Liste.isEmpty() && !Dat.BenutzerDaten.B_InternAdmin)
        ZeigeMeldung(QStringLiteral("QZ4"),
                     QStringLiteral("Varnik-Datenbank: Kein Zugriff auf Prognose- und Leistungsdaten!"),
                     QStringLiteral("Der Varnik-Zugriff ist den jeweiligen Klassenleitungen, Abteilungsleitungen "
                                    "und Schulleitungen vorbehalten!\r\rSie können jedoch auf QZ4-Notendateien "
                                    "zugreifen."),
                     miInformation, MeldungsButton::OK);
}

void GetUserLAKlassen(const tQZ4Dat& Dat, int Schuljahr, int Abschnitt, QStringList& Liste, tBenutzerdaten& U)
{
    Liste.clear();
    const auto it = Dat.dicUserLernabschnitte.constFind(QString::number(Schuljahr) + u'/' + QString::number(Abschnitt));
    if (it == Dat.dicUserLernabschnitte.cend()) {
        U.AktUserLA = tUserLA{};
        return;
    }
    for (int i = 0; i < it->AnzahlLAKL; ++i) {
        const tLAKlasse& k = it->aLAKlassen[size_t(i)];
        Liste << k.KK + kTrenner + k.KL + kTrenner + k.sKL + kTrenner + k.JG;
    }
    U.AktUserLA = *it;
    std::sort(Liste.begin(), Liste.end(), kleiner);
}

QString GetUserKlassenJahrgang(const tQZ4Dat& Dat, const QString& Klasse)
{
    for (const QString& zeile : Dat.slUserLAKlassen) {
        const QStringList teile = zeile.split(kTrenner);
        if (teile.size() >= 4 && teile.at(0).compare(Klasse, Qt::CaseInsensitive) == 0)
            return teile.at(3);
    }
    return {};
}

QString GetLernabschnittText(const tQZ4Dat& Dat)
{
    if (Dat.Abschnitt < 1 || Dat.Abschnitt > 4)
        return QStringLiteral("n.d.");
    return QStringLiteral("Schuljahr: ") + QString::number(Dat.Schuljahr) + QStringLiteral(" / ") +
           abschnittsname(Dat, Dat.Abschnitt);
}

bool LernabschnittWaehlen(const tQZ4Dat& Dat, int& Schuljahr, int& Abschnitt, const tAuswahlFenster& Fenster)
{
    QString gewaehlt;
    if (!Fenster ||
        !Fenster(QStringLiteral("Lernabschnitt wählen"), QStringLiteral("Lernabschnitt;Komp.;Klassen"),
                 Dat.slUserLernabschnitte, QString::number(Schuljahr) + u'.' + QString::number(Abschnitt), gewaehlt))
        return false;
    const qsizetype punkt = gewaehlt.indexOf(u'.');
    Schuljahr = zahl(punkt < 0 ? gewaehlt : gewaehlt.left(punkt));
    Abschnitt = punkt < 0 ? 0 : zahl(gewaehlt.mid(punkt + 1));
    return true;
}

void MeldeKeineLeistungsdaten(const tQZ4Dat& Dat)
{
    ZeigeMeldung(QStringLiteral("Leistungsdaten lesen"), QStringLiteral("Keine Leistungsdaten gefunden"),
                 QStringLiteral("Im Lernabschnitt '") + MeldungsDaten(GetLernabschnittText(Dat)) +
                     QStringLiteral("' konnten keine Leistungsdaten gefunden werden!\r\rWählen Sie einen anderen "
                                    "Lernabschnitt ..."),
                 miInformation, MeldungsButton::OK);
}

QString KlasseWaehlen(const tQZ4Dat& Dat, const QString& AktuelleKlasse, const tAuswahlFenster& Fenster)
{
    const QStringList& klassen = Dat.slUserLAKlassen;
    if (klassen.isEmpty()) {
        MeldeKeineLeistungsdaten(Dat);
        return {};
    }
    if (klassen.size() == 1) {
        const QString klasse = klassen.first().split(kTrenner).first();
        const int antwort = ZeigeMeldung(
            QStringLiteral("Leistungsdaten lesen"), QStringLiteral("Leistungsdaten einer Klasse gefunden:"),
            QStringLiteral("Lernabschnitt: ") + MeldungsDaten(GetLernabschnittText(Dat)) +
                QStringLiteral("\rKlasse: ") + MeldungsDaten(klasse) + QStringLiteral("\rFunktion: ") +
                GetRollenName(Dat.BenutzerDaten.AktUserLA.UserRole) +
                QStringLiteral("\r\rLeistungsdaten laden und anzeigen?"),
            miFrage, MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        return antwort == MeldungsErgebnis::Ja ? klasse : QString();
    }
    QString gewaehlt;
    if (!Fenster || !Fenster(GetLernabschnittText(Dat) + QStringLiteral(": Klasse wählen: "),
                             QStringLiteral("Kürzel;KL;sKL;Jg."), klassen, AktuelleKlasse, gewaehlt))
        return {};
    return gewaehlt;
}
