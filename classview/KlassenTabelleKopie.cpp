#include "classview/KlassenTabelle.h"

#include "app/settings/Halbjahr.h"
#include "app/messages/Fortschritt.h"
#include "app/settings/QZ4Dat.h"
#include "classview/Gruppenzeilen.h"
#include "classview/NPText.h"
#include "classview/SpaltenKopf.h"
#include "engine/ErgebnisText.h"
#include "engine/Note.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/TextAnhaengen.h"

// A row of the table to and from the calculator, and the host indexes of a cell.
//
// A data cell may carry a tail after "//" that is not its value: reading takes
// the part in front of it, writing keeps the tail. So a row copied into the
// calculator and back without a calculation stays exactly as it was.

namespace {

const QString& Zeilencode(int k)
{
    static const tPFaecher Faecher = StandardFaecher();
    return Faecher[k].Kuerzel;
}

QString VorDemZusatz(const QString& Zelle)
{
    const qsizetype Pos = Zelle.indexOf(u"//");
    return Pos >= 0 ? Zelle.left(Pos) : Zelle;
}

// Forecast cells hold the short text; a forecast not yet determined is no text.
QString PrognoseZellText(const tPrognoseBerechnung& PB)
{
    return PB.Prognose() == pND ? QString() : PB.PrognoseAsString();
}

} // namespace

QString tKlassenTabelle::ZellWert(int R, int C) const
{
    return C < 0 ? QString() : VorDemZusatz(Zelle(R, C));
}

void tKlassenTabelle::SchreibeWert(int R, int C, const QString& Wert, bool& Geaendert)
{
    if (C < 0)
        return;
    const QString& Alt = Zelle(R, C);
    QString Neu = Wert;
    if (const qsizetype Pos = Alt.indexOf(u"//"); Pos >= 0)
        Neu += Alt.mid(Pos);
    if (Neu != Alt) {
        SetzeZelle(R, C, Neu);
        Geaendert = true;
    }
}

const std::array<tKlassenTabelle::tFachSpalten, MaxFaecher>&
tKlassenTabelle::FachSpaltenFuer(tPrognoseBerechnung& PB) const
{
    KopfAktualisieren();
    if (FFachSpaltenStand == FKopfStand && FFachSpaltenErsetzungen == PB.Fachersetzungen())
        return FFachSpalten;
    // Column i of the table is field i of its header, as the calculator
    // numbers the fields of the header it is given; level and subject columns
    // may name a replaced subject, grade columns name the row itself.
    FFachSpalten.fill({});
    for (int C = 1; C < FSpaltenzahl; ++C) {
        const QString Feld = KopfOhneZusatz(FZellen.at(0).at(C));
        if (const qsizetype Pos = Feld.indexOf(u"-Note"); Pos >= 0) {
            if (const int k = PB.GetFachIndexByFK(Feld.left(Pos), false); k > 0)
                FFachSpalten[k - 1].NotenSpalte = C;
        } else if (const qsizetype Pos = Feld.indexOf(u"-Niv"); Pos >= 0) {
            if (const int k = PB.GetFachIndexByFK(Feld.left(Pos), true); k > 0)
                FFachSpalten[k - 1].NivSpalte = C;
        } else if (const qsizetype Pos = Feld.indexOf(u"-Fach"); Pos >= 0) {
            if (const int k = PB.GetFachIndexByFK(Feld.left(Pos), true); k > 0)
                FFachSpalten[k - 1].FachSpalte = C;
        }
    }
    FFachSpaltenStand = FKopfStand;
    FFachSpaltenErsetzungen = PB.Fachersetzungen();
    return FFachSpalten;
}

// ---- Host indexes ----------------------------------------------------------------------------------------

void tKlassenTabelle::GetSIFI(int C, int R, int& SI, int& FI) const
{
    FI = -1;
    SI = GetSI(R);
    if (SI == -1)
        return;
    const int k = FIAusKopf(RohKopf(C == -1 ? FAktSpalte : C));
    if (k >= 1 && k <= MaxFaecher)
        FI = FindeHostNote(SI, Zeilencode(k));
}

int tKlassenTabelle::FindeHostNote(int SI, const QString& Code) const
{
    const taKLeistungsDaten* S = HostSchueler(SI);
    if (!S)
        return -1;
    const bool Platzhalter = Code == u"WPU" || Code == u"EGSN";
    QStringList Ersetzt;
    if (!Platzhalter) {
        // Entries "code=list" separated by ";"; the code must match the whole
        // left side, so that "E" does not take the list of "GE".
        const QString& Quelle = Dat().Parameter.FachErsetzungen;
        for (QStringView Eintrag : QStringView(Quelle).split(u';')) {
            const qsizetype Gleich = Eintrag.indexOf(u'=');
            if (Gleich > 0 && Eintrag.left(Gleich) == Code) {
                const QStringView Liste = Eintrag.mid(Gleich + 1);
                if (!Liste.isEmpty())
                    for (QStringView Teil : Liste.split(u','))
                        Ersetzt.append(Teil.toString());
                break;
            }
        }
    }
    for (int FI = 1; FI <= S->Noten.size(); ++FI) {
        const taNote& N = S->Noten.at(FI - 1);
        if (N.Fach.isEmpty())
            continue;
        if (Platzhalter) {
            if (N.KursArt == Code || (Code == u"WPU" && N.KursArt == u"WPI"))
                return FI;
        } else if (N.Fach == Code || Ersetzt.contains(N.Fach) || (Code == u"E" && N.Fach == u"E5")) {
            return FI;
        }
    }
    return -1;
}

// ---- Row -> calculator -----------------------------------------------------------------------------------

void tKlassenTabelle::CopyasgKlasseToPrognoseBerechnung(int R, tPrognoseBerechnung& PB)
{
    R = Zeile(R);
    const std::array<tFachSpalten, MaxFaecher>& Spalten = FachSpaltenFuer(PB);
    PB.ClearFGNoten();

    PB.SetNachname(GetCellByHeader(R, QStringLiteral("Name"), false));
    PB.SetVorName(GetCellByHeader(R, QStringLiteral("Vorname"), false));
    PB.SetPrognose(TextToPrognose(ZellWert(R, CbH(QStringLiteral("P"), false))));
    PB.SetPrognoseErgebnis(ZellWert(R, CbH(QStringLiteral("PE"), false)));
    PB.SetPruefOrdID(FAktPruefOrdID);

    const bool Host = Modus() == amVarnik;
    if (Host) {
        const tProgSteuerParameter& St = Dat().Parameter.Steuerung;
        QString Jahrgang = FStammdaten.JahrgangDerKlasse ? FStammdaten.JahrgangDerKlasse(St.VarnikKlasse) : QString();
        if (Jahrgang.isEmpty())
            Jahrgang = St.ASDJahrgang;
        PB.SetKlasse(St.VarnikKlasse);
        PB.SetASDJahrgang(Jahrgang);
        PB.SetSchuljahr(Dat().Schuljahr);
        PB.SetAbschnitt(Dat().Abschnitt);
        PB.SetHalbjahr(HalbjahrAusAbschnitt(Dat().VarnikDaten.AnzahlAbschnitte, Dat().Abschnitt));
    } else {
        PB.SetKlasse(QString());
        PB.SetSchuljahr(-1);
        PB.SetAbschnitt(-1);
        PB.SetHalbjahr(-1);
        PB.SetASDJahrgang(GetSchuelerJG(R));
    }

    for (int k = 1; k <= PB.AnzahlFaecher(); ++k) {
        tPFach F = PB.GetFach(k);
        const tFachSpalten& S = Spalten[k - 1];
        F.FachSpalte = S.FachSpalte;
        F.NotenSpalte = S.NotenSpalte;
        F.NivSpalte = S.NivSpalte;
        if (F.NotenSpalte != -1)
            F.Note = ZellWert(R, F.NotenSpalte);
        if (F.FachSpalte != -1)
            F.Fach = ZellWert(R, F.FachSpalte);
        if (F.NivSpalte != -1)
            F.Niveau = ZellWert(R, F.NivSpalte);
        F.ZInfo.clear();
        if (Host && F.NotenSpalte != -1) {
            int SI = -1;
            int FI = -1;
            GetSIFI(F.NotenSpalte, R, SI, FI);
            if (const taKLeistungsDaten* Sch = HostSchueler(SI); Sch && FI != -1) {
                const taNote& N = *Sch->Note(FI);
                const QString HostFach = N.Fach.toUpper();
                F.ZInfo = N.FL;
                const bool Platzhalter = F.Kuerzel == u"WPU" || F.Kuerzel == u"EGSN";
                if ((Platzhalter ? F.Fach.toUpper() : F.Kuerzel.toUpper()) != HostFach)
                    F.ZInfo = TextAnhaengen(F.ZInfo, N.Fach, QStringLiteral(";"), false, true);
                if (!N.Kurs.isEmpty())
                    F.ZInfo = TextAnhaengen(F.ZInfo, N.Kurs, QStringLiteral(";"), false, true);
            }
        }
        F.FGNote = NoteToFGNote(F.Note);
        F.Org.Note = F.Note;
        F.Init.Note = F.Note;
        F.Org.FGNote = F.FGNote;
        F.Init.FGNote = F.FGNote;
        F.Org.Niveau = F.Niveau;
        F.Init.Niveau = F.Niveau;
        PB.SetFach(k, F);
    }

    // Every list is set, also to empty: a row without re-examination subjects
    // must not inherit those of the student calculated before.
    const tNPListen NP = LiesNPText(ZellWert(R, CbH(QStringLiteral("NP"), false)));
    PB.SetNPFaecher(pESA, NP.ESA);
    PB.SetNPFaecher(pEESA, NP.EESA);
    PB.SetNPFaecher(pMSA, NP.MSA);
    PB.SetNPFaecher(pMSAQ, NP.MSAQ);
}

// ---- Calculator -> row -----------------------------------------------------------------------------------

bool tKlassenTabelle::CopyPrognoseBerechnungToasgKlasse(int R, tPrognoseBerechnung& PB, bool MitFachdaten)
{
    R = Zeile(R);
    bool Geaendert = false;
    const int SpalteP = CbH(QStringLiteral("P"), false);
    const int SpaltePE = CbH(QStringLiteral("PE"), false);

    const tPrognose AltePrognose = TextToPrognose(ZellWert(R, SpalteP));
    const QString AltesErgebnis = ZellWert(R, SpaltePE);

    SchreibeWert(R, SpalteP, PrognoseZellText(PB), Geaendert);
    const QString Ergebnis = Dat().Parameter.Allgemein.ErgebnisCodierung1 != 0
                                 ? ErgebnisAlsText(PB.PrognoseErgebnis(), false)
                                 : PB.PrognoseErgebnis();
    SchreibeWert(R, SpaltePE, Ergebnis, Geaendert);
    // The comparison of two documentation texts is costly: it is only needed
    // when nothing else has shown a change and the texts are not the same.
    if (!Geaendert &&
        (PB.Prognose() != AltePrognose || (AltesErgebnis != Ergebnis && ErgebnisGeaendert(AltesErgebnis, Ergebnis))))
        Geaendert = true;

    SchreibeWert(R, CbH(QStringLiteral("NP"), false), PB.GetNPFaecher(pOA), Geaendert);

    if (MitFachdaten) {
        for (int k = 1; k <= PB.AnzahlFaecher(); ++k) {
            const tPFach F = PB.GetFach(k);
            SchreibeWert(R, F.NotenSpalte, F.Note, Geaendert);
            SchreibeWert(R, F.NivSpalte, F.Niveau, Geaendert);
        }
    }

    const struct
    {
        const char16_t* Kopf;
        QString Wert;
    } Namen[] = {{u"Name", PB.Nachname()}, {u"Vorname", PB.VorName()}};
    for (const auto& N : Namen) {
        const QString Kopf = QString::fromUtf16(N.Kopf);
        if (CbH(Kopf, false) >= 0 && GetCellByHeader(R, Kopf, false) != N.Wert) {
            SetzeZelleByHeader(R, Kopf, false, N.Wert);
            Geaendert = true;
        }
    }

    VergleichsspaltenAktualisieren(R);
    if (Geaendert)
        SetzeAenderungsvermerk(QStringLiteral("X"), R, false);

    if (WartendePruefOrdID != -1) {
        // A version handed over by the single analysis was only borrowed.
        SetzeAktPruefOrdID(WartendePruefOrdID);
        WartendePruefOrdID = -1;
    }
    return true;
}

// ---- Marked students for form printing -------------------------------------------------------------------

void tKlassenTabelle::PrognoseDatenFuellen(tPrognoseBerechnung& PB)
{
    tPrognoseDatenListe& Liste = Dat().dicPrognoseDaten;
    Liste.clear();
    const QList<int> Markiert = MarkierteZeilen();
    tFortschrittsAnzeige Fortschritt(int(Markiert.size()), QStringLiteral("Formulardruck vorbereiten ..."));
    int Schluessel = 0;
    for (int R : Markiert) {
        Fortschritt.Weiter(ZeilenBezeichnung(*this, R));
        CopyasgKlasseToPrognoseBerechnung(R, PB);
        tPrognoseDaten D;
        D.Nachname = PB.Nachname();
        D.Vorname = PB.VorName();
        D.Klasse = PB.Klasse();
        D.AnzahlFaecher = PB.AnzahlFaecher();
        for (int k = 1; k <= D.AnzahlFaecher; ++k)
            D.Faecher[k] = PB.GetFach(k);
        D.Prognose = PB.PrognoseAsString();
        D.PrognoseErgebnis = PB.PrognoseErgebnis();
        // Only a host class's "ID" column holds positions in the host data; a
        // file's IDs would name whichever host student happens to sit there.
        D.VarnikSchuelerIDx = Modus() == amVarnik ? GetVarnikSchuelerIDx(GetSI(R)) : -1;
        Liste.insert(Schluessel++, D);
    }
}
