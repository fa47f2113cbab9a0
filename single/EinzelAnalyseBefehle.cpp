/*
 * Carries out the commands on the open analysis. A calculation runs from the grid through FPB into
 * FErgebnisse and back to the display; a rule check uses the same calculator but leaves
 * FErgebnisse alone, and the next check starts from FPB's backup. Calculation, check, manual
 * result and scratch store call NotenbildAusTabelle before they finish with FPB, or entries typed
 * since the last drawing would be missing. The re-examination note comes from comparing two grid
 * columns.
 */
#include "single/EinzelAnalyse.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/KlassenTabelle.h"
#include "engine/DokuRichText.h"

#include <algorithm>

// Calculation, rule checks, manual results, the scratch store, the version, the re-examination note.

void tEinzelAnalyse::Action_PrognoseBerechnen()
{
    FInfoAnsicht = false;
    NotenbildAusTabelle();
    FPB.PushPrognoseToZwischenspeicher(true);
    RechnerEinrichten();
    FPB.BerechnePrognose();
    FPB.PopPrognoseFromZwischenspeicher(true);
    // ZeigeErgebnis draws from FErgebnisse, not from FPB, so the outcome has to be stored before
    // it.
    ErgebnisMerken();
    ZeigeErgebnis();
}

void tEinzelAnalyse::RegelPruefung(tPrognose Q)
{
    // After an earlier check FPB still holds that check's qualification and text. The backup
    // brings the former forecast back before it is saved again below.
    if (FInfoAnsicht)
        FPB.LoadPrognoseFromBackUp();
    else
        FInfoAnsicht = true;
    NotenbildAusTabelle();
    FPB.SavePrognoseToBakUp();
    RechnerEinrichten();
    QString Text;
    QString NPFaecher;
    FPB.GetPrognoseInfo(Text, Q, NPFaecher);
    FPB.LoadFaecherFromBackup();
    FPB.SetPrognose(Q);
    FPB.SetPrognoseErgebnis(Text);

    // A check decided before the groups are formed (ESA by promotion into
    // class 10) leaves none: the grid still shows the groups of the
    // qualification and what stands in them, not an empty picture.
    if (FPB.GetFKsAusFG(0, Q, false).isEmpty()) {
        QString Gruppen;
        FPB.SetFaecherGruppen(Q, Gruppen);
    }
    const QString FG1 = FPB.GetFKsAusFG(1, Q, false);
    const QString FG2 = FPB.GetFKsAusFG(2, Q, false);
    std::array<QString, 5> Defizite; // [n]: n steps below the requirement
    for (int n = 1; n <= 4; ++n) {
        int Anzahl = 0;
        FPB.GetAnzFKsDef(Anzahl, Defizite[n], 0, Q, n, false);
    }
    int Anzahl = 0;
    QString Ausgleich1;
    QString Ausgleich2;
    FPB.GetAnzFKsAusgleiche(Anzahl, Ausgleich1, 1, Q);
    FPB.GetAnzFKsAusgleiche(Anzahl, Ausgleich2, 2, Q);

    ZeigeRechnerstand(false);
    // The rebuild just before this hid the mark columns, which the check needs.
    FSpalteVersteckt.fill(false);
    VersionsZeilenAusblenden(FVersion);
    // Compares whole entries: in "D,EF1" the code "E" is not found, though a plain text search
    // would find it.
    const auto InListe = [](const QString& Liste, const QString& FK) {
        return !FK.isEmpty() && Liste.split(u',').contains(FK);
    };
    for (int R = 1; R < Zeilenzahl(); ++R) {
        if (FZeileVersteckt[R])
            continue;
        QStringList& Z = FZellen[R];
        const QString FK = Z[esKen];
        Z[esD].clear();
        Z[esA].clear();
        Z[esNP].clear();
        Z[esGrp].clear();
        if (InListe(Defizite[1], FK))
            Z[esD] = DefizitMarke;
        // The highest step wins: a code in the lists for 2 and 3 ends as "3X".
        for (int n = 2; n <= 4; ++n)
            if (InListe(Defizite[n], FK))
                Z[esD] = QString::number(n) + u'X';
        if (InListe(NPFaecher, FK))
            Z[esNP] = NachpruefungsMarke;
        if (InListe(FG1, FK))
            Z[esGrp] = QStringLiteral("1");
        if (InListe(FG2, FK))
            Z[esGrp] = QStringLiteral("2");
        if (InListe(Ausgleich1, FK) || InListe(Ausgleich2, FK))
            Z[esA] = AusgleichsMarke;
        // A subject in neither group plays no part in this qualification; its row is hidden until
        // VersionsZeilenAusblenden next decides the rows.
        if (Z[esGrp].isEmpty())
            FZeileVersteckt[R] = true;
    }
    emit AnzeigeGeaendert();
}

void tEinzelAnalyse::ManuellZuordnen(tPrognose P)
{
    FPB.SetPrognose(P);
    FPB.GetManuellesPrognoseErgebnis();
    NotenbildAusTabelle();
    ErgebnisMerken();
    ZeigeErgebnis();
}

void tEinzelAnalyse::Action_PrognoseergebnisLoeschen()
{
    // "Not determined", not "OA": that is a qualification of its own, and a
    // later save would write it into the class row.
    TPrognoseKLWErgebnis& E = FErgebnisse.KLWErgebnisse[FVersion];
    E.Prognose = pND;
    E.PrognoseErgebnis.clear();
    ZeigeErgebnis();
}

void tEinzelAnalyse::Action_ZwischenstandSpeichern()
{
    // Grid entries not yet calculated belong to the stored state as well.
    NotenbildAusTabelle();
    FPB.PushPrognoseToZwischenspeicher(false);
    ZeigeRechnerstand(false);
}

void tEinzelAnalyse::Action_ZwischenstandLaden()
{
    FPB.PopPrognoseFromZwischenspeicher(false);
    if (FModus != amVarnik)
        FPB.PushNiveauToOrg();
    ZeigeRechnerstand(false);
}

void tEinzelAnalyse::Action_AnfangsNotenbildZeigen()
{
    ZeigeRechnerstand(true);
}

void tEinzelAnalyse::Action_ShowBerechnungsergebnis()
{
    ZeigeErgebnis();
}

void tEinzelAnalyse::Action_KLWSIEAWechsel(bool VomBenutzer)
{
    FVersion = FVersion == 0 ? 1 : 0;
    FDat.Parameter.EinzelAnalyse.PruefOrdID = FVersion;
    emit VersionGeaendert(FVersion);
    // With VomBenutzer false the display is not redrawn; settings and signal carry the new version
    // either way.
    if (VomBenutzer)
        ZeigeErgebnis();
}

void tEinzelAnalyse::Action_Notenaenderungen2NPFaecher()
{
    if (FPB.PrognoseZS() == pMSAQ)
        return;
    QString T;
    for (int R = 1; R < Zeilenzahl(); ++R) {
        QString Alt = Zelle(R, esZw);
        // The level is cut off so that only grades are compared: "E,4" against "3" is a change,
        // "E,4" against "4" is none, even if the level differs.
        if (const qsizetype Komma = Alt.indexOf(u','); Komma >= 0)
            Alt = Alt.mid(Komma + 1);
        const QString Neu = Zelle(R, esNo);
        if (Alt.isEmpty() || Neu.isEmpty() || Alt == Neu)
            continue;
        const QString FK = Zelle(R, esKen);
        QString L = FK;
        if (!Zelle(R, esNiv).isEmpty())
            L += u'(' + Zelle(R, esNiv) + u')';
        // Both refusals leave before FKommentar is touched, so no partial note remains.
        if (FK == u"D" || FK == u"E" || FK == u"M") {
            ZeigeKurzMeldung(
                QStringLiteral("Eine Nachprüfung in den Fächern \"D\", \"E\" oder \"M\" ist nicht möglich!"), miFehler,
                MeldungsButton::OK);
            return;
        }
        if (!T.isEmpty()) {
            ZeigeKurzMeldung(QStringLiteral("Eine Nachprüfung ist nur in einem Fach möglich!"), miFehler,
                             MeldungsButton::OK);
            return;
        }
        // PH with level E, changed from 4 to 3, gives "PH(E):4>3".
        T = L + u':' + Alt + u'>' + Neu;
    }
    if (T.isEmpty())
        return;
    const QString Zeile = QStringLiteral("Nachprüfungsmöglichkeiten auf ") +
                          PrognoseToText(PrognoseHoeher(FPB.PrognoseZS())) + QStringLiteral(": ") + T;
    FKommentar = FKommentar.isEmpty() ? Zeile : FKommentar + u'\n' + Zeile;
    FKommentarModified = true;
    emit AnzeigeGeaendert();
}

QString tEinzelAnalyse::HilfethemaFuer(const QString& Zeile)
{
    const struct
    {
        const char* Text;
        const char* Thema;
    } Tests[] = {{"ESA", "ESA"}, {"kein ESA", "ESA"}, {"EESA", "EESA"}, {"kein EESA", "EESA"},
                 {"MSA", "MSA"}, {"kein MSA", "MSA"}, {"MSAQ", "MSAQ"}, {"kein MSAQ", "MSAQ"}};
    QString Thema = QStringLiteral("RechtlicheGrundlagen");
    // The loop runs on after a hit and the last one counts. "MSAQ" also contains "MSA", and "EESA"
    // contains "ESA", so the longer names must stand later in the table.
    for (const auto& T : Tests)
        if (Zeile.contains(QLatin1String(T.Text)))
            Thema = QLatin1String(T.Thema);
    return Thema;
}

QString tEinzelAnalyse::ZeileBeiPosition(const QString& Absatz, int Position)
{
    const qsizetype pos = std::clamp<qsizetype>(Position, 0, Absatz.size());
    // Position 0 is treated apart because lastIndexOf takes a start of -1 as the last character.
    // For "ab", a separator and "cd", position 2 gives "ab" and position 3 gives "cd".
    const qsizetype anfang = pos == 0 ? 0 : Absatz.lastIndexOf(QChar::LineSeparator, pos - 1) + 1;
    qsizetype ende = Absatz.indexOf(QChar::LineSeparator, pos);
    if (ende < 0)
        ende = Absatz.size();
    return Absatz.mid(anfang, ende - anfang);
}

QString tEinzelAnalyse::HilfethemaDesLinks(const QString& Link)
{
    return HilfethemaDesVerweises(Link);
}

QString tEinzelAnalyse::DruckTitel(const QStringList& Ergebniszeilen, const QString& Kommentar)
{
    QString Titel;
    for (const QString& Z : Ergebniszeilen)
        if (!Z.isEmpty() && Z != u"\r\n")
            Titel += Z + QStringLiteral("\r\n");
    if (!Kommentar.isEmpty()) {
        // The blank line stands only between results and comment; a comment alone starts at the
        // top.
        if (!Titel.isEmpty())
            Titel += QStringLiteral("\r\n");
        Titel += QStringLiteral("Kommentar:\r") + Kommentar;
    }
    // An empty title stays empty, so the closing line ends appear only after real content.
    if (!Titel.isEmpty())
        Titel += QStringLiteral("\r\r");
    return Titel;
}
