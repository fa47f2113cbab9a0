/*
 * Turns what is ticked and entered in the bulk-change window into two strings, a change list and a
 * two-character option text, and hands them to SammelAenderungen, which takes them apart again.
 * Input errors travel the same way: NSAAenderungsListe returns a text starting with "Fehler" in
 * place of a list, and SammelAenderungen shows it and stops. NSASpaltenangebot supplies the fields
 * for the column choosers, and NSASpaltenEintragPruefen holds typed text to such an offer.
 */
#include "classview/NSALogik.h"

#include "app/messages/Meldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/ZellSchutz.h"

const tNSAVersionsgruppe& NSAVersionsgruppe(tNSABereich Bereich)
{
    static const tNSAVersionsgruppe Nach20{
        QStringLiteral("KLW-SI 05 -> KLW-SI 20"),
        QStringLiteral(
            "Kopieren der Fachnoten der Fächer AT,AH,AW und PK auf die zugeordneten Fächer TC,HW,WL und WP "),
        {QStringLiteral("AT -> TC"), QStringLiteral("AH -> HW"), QStringLiteral("AW -> WL"),
         QStringLiteral("PK -> WP")}};
    static const tNSAVersionsgruppe Nach05{
        QStringLiteral("KLW-SI 20 -> KLW-SI 05"),
        QStringLiteral("Kopieren der Fachnoten der Fächer TC,HW,WL und WP auf die zugeordneten Fächer AT,AH,AW und PK"),
        {QStringLiteral("TC -> AT"), QStringLiteral("HW -> AH"), QStringLiteral("WL -> AW"),
         QStringLiteral("WP -> PK")}};
    // Every value but KLW20nach05 gets the Nach20 group, even Keiner. Both groups are static, so
    // the returned reference stays valid.
    return Bereich == tNSABereich::KLW20nach05 ? Nach05 : Nach20;
}

QString NSAParameterText(const tNSAEingabe& Eingabe)
{
    // The position carries the meaning: SammelAenderungen reads character 0 as overwrite and
    // character 1 as source required, so "_X" fills only empty targets and only from filled
    // sources.
    return QString(Eingabe.Ueberschreiben ? u'X' : u'_') + (Eingabe.NurMitQuelle ? u'X' : u'_');
}

QString NSAAenderungsListe(const tNSAEingabe& Eingabe)
{
    switch (Eingabe.Bereich) {
    case tNSABereich::KLW05nach20:
    case tNSABereich::KLW20nach05: {
        if (Eingabe.GewaehltePosten.isEmpty())
            return QStringLiteral("Fehler: Fachersatz nicht angegeben!");
        QString Liste;
        // Two ticked items give "AT -> TC;PK -> WP;". The closing separator does no harm, as the
        // reader skips empty parts.
        for (const QString& Posten : Eingabe.GewaehltePosten)
            Liste += Posten + u';';
        return Liste;
    }
    case tNSABereich::Kopieren: {
        const QString Q = Eingabe.Quelle.trimmed();
        const QString Z = Eingabe.Ziel.trimmed();
        if (Q.isEmpty())
            return QStringLiteral("Fehler: Quelle nicht angegeben!");
        if (Z.isEmpty())
            return QStringLiteral("Fehler: Ziel nicht angegeben!");
        // The kind of the source must recur in the target: "D-Note" to "E-Niv" is refused. A
        // source with none of the three parts goes with any target.
        for (const QLatin1String Art : {QLatin1String("-Fach"), QLatin1String("-Niv"), QLatin1String("-Note")})
            if (Q.contains(Art) && !Z.contains(Art))
                return QStringLiteral("Fehler: Spalten sind nicht zueinander kompatibel!");
        return QStringLiteral("Q=") + Q + QStringLiteral(";Z=") + Z + u';';
    }
    case tNSABereich::Loeschen: {
        QString Liste;
        // With no columns chosen the list stays empty, which SammelAenderungen reports as an
        // error.
        for (const QString& Spalte : Eingabe.LoeschSpalten)
            Liste += Spalte + u',';
        return Liste;
    }
    default:
        return {};
    }
}

QStringList NSASpaltenangebot(const tKlassenTabelle& Tabelle)
{
    QStringList Angebot;
    const int n = Tabelle.Spaltenzahl();
    if (n <= 7)
        return Angebot;
    // Columns count from 0, so 12 columns offer 4 to 8, and 8 columns offer just column 4.
    for (int C = 4; C <= n - 4; ++C)
        if (!SpalteGeschuetzt(Tabelle, C))
            Angebot << Tabelle.RohKopf(C).section(QStringLiteral("//"), 0, 0);
    return Angebot;
}

bool NSASpaltenEintragPruefen(QString& Text, const QStringList& Angebot)
{
    if (Text.isEmpty())
        return true;
    for (const QString& Feld : Angebot)
        if (Feld.compare(Text, Qt::CaseInsensitive) == 0) {
            // Typed "d-note" becomes the offered "D-Note", so later steps see the offered
            // spelling.
            Text = Feld;
            return true;
        }
    ZeigeKurzMeldung(QStringLiteral("Ungültiger Eintrag für den Spaltenwert!"), miFehler, MeldungsButton::OK);
    return false;
}

int NSAAusfuehren(const tNSAEingabe& Eingabe, tKlassenTabelle& Tabelle, tNSAAnzeige& Anzeige,
                  const std::function<void()>& SuchenUndErsetzen)
{
    int Modus = 0;
    switch (Eingabe.Bereich) {
    case tNSABereich::Keiner:
        ZeigeKurzMeldung(QStringLiteral("Sie müssen einen der Bereiche:\r - KLW05 -> KLW20\r - KLW20 -> KLW5\r - "
                                        "Spalten kopieren\r - Suchen und Ersetzen\r - Spalten löschen\ranklicken, "
                                        "damit eine Sammeländerung durchgeführt werden kann!"),
                         miInformation, MeldungsButton::OK);
        return -1;
    case tNSABereich::SuchenErsetzen:
        if (SuchenUndErsetzen)
            SuchenUndErsetzen();
        return -1;
    case tNSABereich::KLW05nach20:
        Modus = cmKLW05nach20;
        break;
    case tNSABereich::KLW20nach05:
        Modus = cmKLW20nach05;
        break;
    case tNSABereich::Kopieren:
        Modus = cmKopieren;
        break;
    case tNSABereich::Loeschen:
        Modus = cmLoeschen;
        break;
    }
    // An error text from NSAAenderungsListe is passed on unchecked; SammelAenderungen must test
    // for it before parsing.
    return SammelAenderungen(Tabelle, Modus, NSAAenderungsListe(Eingabe), NSAParameterText(Eingabe), Anzeige);
}
