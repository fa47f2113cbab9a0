/*
 * Derives the look and the explanatory texts of a cell from its column info, its content and the
 * colour settings. Both the screen and the output functions go through ZellenStilFuer, which
 * layers background, colour mode and grade marks on one style; the Bildschirm flag decides whether
 * focus and dark style take part. Hinweis explains a column, while InfoZeile looks up the host
 * student and grade behind a cell and builds a line of rich text. Nothing here changes the table,
 * so the functions can be called in any order.
 */
#include "classview/KlassenTabelle.h"

#include "app/settings/QZ4Dat.h"
#include "app/settings/Zeilenfarbe.h"
#include "engine/PrognoseBerechnung.h"

// How the cells look: alignment, colours and fonts, hints and the info line.

namespace {

constexpr quint32 kGruen = FarbwertAusRGB(0, 128, 0);
constexpr quint32 kRot = FarbwertAusRGB(255, 0, 0);
constexpr quint32 kMittelgrau = FarbwertAusRGB(160, 160, 164);
constexpr quint32 kSilber = FarbwertAusRGB(192, 192, 192);

// The value is escaped before the bold tags go round it, so an ampersand or angle bracket in a
// name appears as text instead of being read as markup.
QString FettText(const QString& Wert)
{
    return QStringLiteral("<B>") + Wert.toHtmlEscaped() + QStringLiteral("</B>");
}

} // namespace

// Only the column matters. Grades are centred unless ErweiterteNoten is set, and a column out of
// range falls back to left.
Qt::Alignment tKlassenTabelle::Ausrichtung(int R, int C) const
{
    Q_UNUSED(R);
    Qt::Alignment Horizontal = Qt::AlignLeft;
    if (C >= 0 && C < FSpaltenzahl) {
        const tSpaltenInfo& I = Info(C);
        if (C == 1 || I.Anzeige == u"JG")
            Horizontal = Qt::AlignRight;
        else if (I.Anzeige == u"Ä" || I.Anzeige == u"Dif/05" || I.Anzeige == u"Dif/20" || I.Anzeige == u"GP")
            Horizontal = Qt::AlignHCenter;
        else if (I.Note)
            Horizontal = Dat().VarnikDaten.ErweiterteNoten ? Qt::AlignLeft : Qt::AlignHCenter;
    }
    return Horizontal | Qt::AlignVCenter;
}

tZellenStil tKlassenTabelle::ZellenStil(int R, int C) const
{
    return ZellenStilFuer(R, C, true);
}

// Later steps overwrite earlier ones, so their order in the code decides, not the numbers in the
// comments. A cell outside the table gets the default style.
tZellenStil tKlassenTabelle::ZellenStilFuer(int R, int C, bool Bildschirm) const
{
    tZellenStil S;
    if (R < 0 || R >= Zeilenzahl() || C < 0 || C >= FSpaltenzahl)
        return S;
    const tAllgProgParameter& A = Dat().Parameter.Allgemein;
    const tFarbProgParameter& F = Dat().Parameter.FarbWerte;
    const tSpaltenInfo& I = Info(C);
    const bool Dunkel = Bildschirm && FDunkel;
    const bool Fest = R < FFesteZeilen || C < FFesteSpalten;
    const bool Fokus = Bildschirm && R == FAktZeile && C == FAktSpalte;

    // 1. Alternating rows; the dark style paints every other cell black.
    const tZeilenwechsel Wechsel{A.ZeilenwechselModus, quint32(A.ZeilenwechselFarbe), Dunkel};
    S.Hintergrund = ZellenHintergrund(R, std::nullopt, Fest, false, Fokus, Wechsel);
    // Fixed cells get their dark colours here because the text colour step further down leaves
    // them out.
    if (Dunkel && Fest) {
        S.Hintergrund = kMittelgrau;
        S.Schrift = kSilber;
    }

    // 4. Colour mode: subject groups, levels and the version columns.
    bool Farbig = false;
    if (F.ColorMode && R >= FFesteZeilen) {
        QString Code = I.Anzeige;
        if (const qsizetype Pos = Code.indexOf(u"-Fach"); Pos >= 0)
            Code.truncate(Pos);
        // A level column displays just "Niv.", which names no subject, so the code comes from the
        // raw heading: "PH-Niv" gives "PH".
        if (I.Anzeige == u"Niv.") {
            const QString& Roh = FZellen.at(0).at(C);
            Code = Roh.left(Roh.indexOf(u"-Niv"));
        }
        const QString Gruppe = Dat().PrognoseBerechnung.GetFachGruppeByFK(Code);
        const struct
        {
            const char16_t* Gruppe;
            int Farbe;
        } Gruppen[] = {{u"HF", F.HFFarbe}, {u"NW", F.NWFarbe}, {u"GL", F.GLFarbe},
                       {u"AL", F.ALFarbe}, {u"SF", F.SFFarbe}, {u"EF", F.EFFarbe}};
        // A code whose group is not in the list keeps the row background and leaves Farbig false,
        // which in the dark style means white text.
        for (const auto& G : Gruppen) {
            if (Gruppe == G.Gruppe) {
                S.Hintergrund = quint32(G.Farbe);
                Farbig = true;
            }
        }
        // Runs after the groups so that E and G replace the group colour; other texts in a level
        // column keep it. NivWieFG switches this off.
        if (I.Niveau && !F.NivWieFG) {
            const QString& Text = FZellen.at(R).at(C);
            if (Text == u"E") {
                S.Hintergrund = quint32(F.ENFarbe);
                Farbig = true;
            } else if (Text == u"G") {
                S.Hintergrund = quint32(F.GNFarbe);
                Farbig = true;
            }
        }
        if (I.Version == 0 || I.Version == 1) {
            S.Hintergrund = quint32(I.Version == 0 ? F.P05Farbe : F.P20Farbe);
            S.Fett = true;
            Farbig = true;
        }
    }
    // The light colours of the colour mode need dark text in the dark style.
    if (Dunkel && !Fest)
        S.Schrift = Farbig ? kFarbwertSchwarz : kFarbwertWeiss;

    // 2. Grades: bold, good ones green, failing ones red.
    if (I.Note && R >= FFesteZeilen) {
        // The first character decides: "2-" turns green like "2", "5+" red like "5", while 3 and 4
        // keep their colour. Being set after the dark style's text colour, green and red win there
        // too.
        const QString& Text = FZellen.at(R).at(C);
        if (!Text.isEmpty() && Text != u"x" && Text != u"-") {
            S.Fett = true;
            const QChar Z = Text.at(0);
            if (Z == u'1' || Z == u'2')
                S.Schrift = kGruen;
            else if (Z == u'5' || Z == u'6')
                S.Schrift = kRot;
        }
    }

    // 3. Headers of the version columns.
    if (R == 0 && (I.Version == 0 || I.Version == 1))
        S.Fett = true;
    return S;
}

// The first match wins, and the row matters only for the corner cell, so a heading and the cells
// below it share one hint.
QString tKlassenTabelle::Hinweis(int R, int C) const
{
    if (C < 0 || C >= FSpaltenzahl)
        return {};
    if (R == 0 && C == 0)
        return QStringLiteral("Rechtsklick: Datensätze markieren");
    const tSpaltenInfo& I = Info(C);
    if (I.Note)
        return QStringLiteral("Leistungsdaten der Schüler\rF3, Doppelklick: Einzel-Prognose anzeigen");
    if (I.Version == 0)
        return QStringLiteral("Progonoseergebnisse auf Grundlage der KLW-SI 05");
    if (I.Version == 1)
        return QStringLiteral("Progonoseergebnisse auf Grundlage der KLW-SI 20");
    if (I.Anzeige == u"GP")
        return QStringLiteral("Günstigerprüfung: Wenn markiert (x), erhält der Schüler u.U.\r"
                              "die bessere Prognose/Abschluss nach KLW-SI 05.");
    if (I.Anzeige == u"Varnik")
        return QStringLiteral("Aktuell in der Varnik-Datenbank gespeicherter Wert");
    return {};
}

// Takes the column before the row, unlike the other cell functions here; a column of -1 means the
// current one. The result is empty outside host mode or when no host student belongs to the row.
QString tKlassenTabelle::InfoZeile(int C, int R) const
{
    if (Modus() != amVarnik)
        return {};
    R = Zeile(R);
    C = C == -1 ? FAktSpalte : C;
    int SI = -1;
    int FI = -1;
    GetSIFI(C, R, SI, FI);
    const taKLeistungsDaten* S = HostSchueler(SI);
    if (!S)
        return {};
    const QString Trenner = QStringLiteral(" - ");
    const QString Name = QStringLiteral("Name: ") + FettText(S->NachVorName);
    // Tested before the grade lookup, because KlassendatenUebernehmen puts "-" into grade cells
    // for which the student has no entry.
    if (Zelle(R, C) == u"-")
        return Name + Trenner + QStringLiteral("Kein Unterricht im Fach erteilt!");
    const taNote* N = S->Note(FI);
    if (!N)
        return Name;

    QStringList Teile{Name, QStringLiteral("Fach: ") + FettText(N->Fach + Trenner + N->FachBez)};
    // Wert refers to the strings inside N without copying them, so the table must not outlive N;
    // empty values are left out of the line.
    const struct
    {
        const char16_t* Titel;
        const QString& Wert;
    } Wahlweise[] = {
        {u"Kurs: ", N->Kurs}, {u"Kursart: ", N->KursArt}, {u"Note: ", N->Note}, {u"Zuweisung: ", N->Zuweisung}};
    for (const auto& W : Wahlweise)
        if (!W.Wert.isEmpty())
            Teile << QString::fromUtf16(W.Titel) + FettText(W.Wert);
    if (N->Warnung) {
        if (!N->WarnDatum.isEmpty())
            Teile << QStringLiteral("Gewarnt am: ") + FettText(N->WarnDatum);
        else
            Teile << QStringLiteral("Warnung: ") + FettText(QStringLiteral("+"));
    }
    // LehrerName is an optional callback; without it only the short code N->FL appears before the
    // separator.
    const QString Lehrer = FStammdaten.LehrerName ? FStammdaten.LehrerName(N->FL) : QString();
    Teile << QStringLiteral("FL: ") + FettText(N->FL + Trenner + Lehrer);

    // A grade of "-" replaces everything gathered so far, the name included, but the note on a
    // finished subject can still follow.
    QString Text = N->Note == u"-" ? QStringLiteral("Fach nicht belegt") : Teile.join(Trenner);
    // The year is stored negated, so -9 is shown as "Jg. 9".
    if (N->Hochrechnung != 0)
        Text += Trenner + QStringLiteral("abgeschlossenes Fach: ") +
                FettText(QStringLiteral("Jg. ") + QString::number(-N->Hochrechnung));
    return Text;
}

// ---- Printing and exports: the colours of the screen without focus and dark style -------------------------------

tFarbwert tKlassenTabelle::Hintergrundfarbe(int Zeile, int Spalte) const
{
    return ZellenStilFuer(Zeile, Spalte, false).Hintergrund;
}

tFarbwert tKlassenTabelle::Schriftfarbe(int Zeile, int Spalte) const
{
    return ZellenStilFuer(Zeile, Spalte, false).Schrift;
}

// Row 0 is bold in every column here, whereas the screen style makes bold headings of the version
// columns.
bool tKlassenTabelle::Fett(int Zeile, int Spalte) const
{
    return Zeile == 0 || ZellenStilFuer(Zeile, Spalte, false).Fett;
}
