#include "engine/PrognoseBerechnung.h"

#include "engine/Kuerzel.h"
#include "engine/KuerzelListe.h"
#include "engine/Note.h"
#include "engine/TextAnhaengen.h"

#include <QVarLengthArray>

namespace {

// A set of rule codes as one bit mask, so that a membership test is one instruction.
constexpr unsigned CodeMaske(std::initializer_list<tRegelCode> Codes)
{
    unsigned Maske = 0;
    for (tRegelCode C : Codes)
        Maske |= 1u << static_cast<int>(C);
    return Maske;
}

constexpr bool IstEiner(tRegelCode Code, unsigned Maske)
{
    return ((Maske >> static_cast<int>(Code)) & 1u) != 0;
}

static_assert(AnzahlRegelCodes <= 32);

} // namespace

bool tPrognoseBerechnung::SetFaecherGruppen(tPrognose aPrognose, QString& Ergebnis)
{
    Ergebnis.clear();
    FFG[0].Leeren();
    FFG[1].Leeren();
    tKuerzelPuffer Ignoriert;
    tKuerzelPuffer Niveauersetzungen;

    const bool IstESA = aPrognose == pESA;
    const bool IstEESA = aPrognose == pEESA;
    const bool IstMSA = aPrognose == pMSA || aPrognose == pMSAQ;
    // With a grade of its own, Gesellschaftslehre replaces its single subjects.
    const bool GLBenotet = RegelBenotet(tRegelCode::GL);
    // Rows the version does not know and the learning areas that ESA and MSA
    // do not grade are named even without a grade, so that the reader sees
    // they were left out on purpose.
    const bool ImmerNennen = IstESA || IstMSA;
    // The lists name what was left out for the documentation only; the silent
    // checks of the counselling run without them.
    const bool MitListen = DokuAn();
    const auto Nenne = [MitListen](tKuerzelPuffer& Liste, QStringView K) {
        if (MitListen)
            Liste.Anhaengen(K);
    };

    const tRegelZeilen& R = RegelZeilen();
    using C = tRegelCode;
    // What each step asks of a row's code, decided once for the check as sets of codes.
    const bool OhneNiveaus = IstESA || IstEESA;
    const unsigned Lernbereiche = ImmerNennen ? CodeMaske({C::LBNW, C::LBAL}) : 0;
    const unsigned GLEinzeln = GLBenotet ? CodeMaske({C::EK, C::GE, C::PK, C::WP}) : 0;
    unsigned FG1 = 0;
    unsigned EESAUeber = 0;
    if (IstESA) {
        FG1 = CodeMaske({C::D, C::M});
    } else if (IstEESA) {
        FG1 = CodeMaske({C::D, C::M, C::LBNW}) | (IsKLW05() ? CodeMaske({C::LBAL}) : 0);
        EESAUeber = CodeMaske({C::BI, C::PH, C::CH}) | (IsKLW05() ? CodeMaske({C::AT, C::AW, C::AH}) : 0) |
                    (IsKLW20() ? CodeMaske({C::LBAL}) : 0);
    } else if (IstMSA) {
        FG1 = CodeMaske({C::D, C::M, C::E, C::WPU});
    }
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& F = FFaecher[i];
        const QString& K = F.Kuerzel;
        const tRegelCode Code = R.Code[i];
        const int Wert = NoteToFGNote(F.Note);

        // a. rows the regulation version does not know
        if (F.KLWIgno) {
            if (ImmerNennen || Wert != -1)
                Nenne(Ignoriert, K);
            continue;
        }
        // b. learning areas
        if (IstEiner(Code, Lernbereiche)) {
            Nenne(Ignoriert, K);
            continue;
        }
        // c. the rules work on the grade value
        F.FGNote = Wert;
        if (Wert == -1)
            continue;
        // d. single grades beside a Gesellschaftslehre grade
        if (IstEiner(Code, GLEinzeln)) {
            Nenne(Ignoriert, K);
            continue;
        }
        // e. ESA and EESA do not tell the levels apart: an E course counts one step better
        if (OhneNiveaus && Wert > 1 && Niv::Ist(F.Niveau, Niv::E)) {
            VerbessereNote(F.FGNote);
            if (MitListen) {
                // "K(G):n"; the grade value is 1..5 here.
                QVarLengthArray<QChar, 32> Eintrag;
                Eintrag.append(K.constData(), K.size());
                const QStringView Mitte = u"(G):";
                Eintrag.append(Mitte.data(), Mitte.size());
                Eintrag.append(QChar(u'0' + F.FGNote));
                Niveauersetzungen.Anhaengen(QStringView(Eintrag.constData(), Eintrag.size()));
            }
        }
        // f. FG1
        if (IstEiner(Code, FG1)) {
            FFG[0].Hinzufuegen(i);
            continue;
        }
        // g. EESA: the sciences count through LBNW, the work studies through LBAL
        if (IstEiner(Code, EESAUeber)) {
            Nenne(Ignoriert, K);
            continue;
        }
        // h. an additional foreign language does not count for ESA and EESA
        // (A row without subject text is no language: see RegelZeilenBilden.)
        if (OhneNiveaus && R.ZusatzFS[i]) {
            Nenne(Ignoriert, F.Fach);
            continue;
        }
        // i. everything else
        FFG[1].Hinzufuegen(i);
    }

    PrepareZusaetzlicheEFaecher(aPrognose, Ergebnis);

    const QString Umbruch = DokuUmbruch();
    // Each line is put together on the stack and joined into Ergebnis in place.
    const auto Zeile = [&Ergebnis, &Umbruch](QStringView Titel, const tKuerzelPuffer& Liste) {
        if (Liste.IstLeer())
            return;
        QVarLengthArray<QChar, 256> Text;
        Text.append(Titel.data(), Titel.size());
        Text.append(Liste.Ansicht().data(), Liste.Ansicht().size());
        TextAnhaengenAn(Ergebnis, QStringView(Text.constData(), Text.size()), Umbruch, true, true);
    };
    Zeile(u"Ignoriere Fächer: ", Ignoriert);
    Zeile(u"FLD-Ersetzungen: ", Niveauersetzungen);

    if (!FFG[0].IstLeer() && !FFG[1].IstLeer())
        return true;
    if (MitListen)
        Ergebnis = TextAnhaengen(Ergebnis, FehlerZeile(QStringLiteral("FG1 und/oder FG2 enthält keine Leistungsdaten")),
                                 Umbruch, true, false);
    return false;
}

void tPrognoseBerechnung::PrepareZusaetzlicheEFaecher(tPrognose aPrognose, QString& Ergebnis)
{
    if (aPrognose != pMSA && aPrognose != pMSAQ)
        return;
    const int Benoetigt = aPrognose == pMSA ? 2 : 3;
    const int E1 = GetAnzMitNiv(1, QStringLiteral("E"));
    const int E2 = GetAnzMitNiv(2, QStringLiteral("E"));
    if (E1 + E2 <= Benoetigt)
        return;

    // More E courses than needed: the surplus ones count as G courses, which
    // lowers the required grade by one step. CH/PH go first, M only when FG1
    // alone holds more than needed.
    QString Liste;
    const auto AlsGKurs = [this, &Liste](tRegelCode Code) {
        const int FI = RegelZeile(Code);
        if (FI < 1)
            return;
        tPFach& F = FFaecher[FI];
        if (F.Niveau != Niv::E)
            return;
        VerbessereNote(F.FGNote);
        F.Niveau = QStringLiteral("G");
        if (DokuAn())
            KuerzelAnhaengen(Liste, QString(Kz::RegelCodes[static_cast<int>(Code)] + QStringLiteral("(G):") +
                                            QString::number(F.FGNote)));
    };
    if (E2 > 0) {
        AlsGKurs(tRegelCode::CH);
        AlsGKurs(tRegelCode::PH);
    }
    if (E1 > Benoetigt)
        AlsGKurs(tRegelCode::M);
    if (!Liste.isEmpty())
        Ergebnis = QStringLiteral("FLD-Ersetzungen: ") + Liste;
}

QString tPrognoseBerechnung::GetFKsAusFG(int aFG, tPrognose aPrognose, bool Erweitert) const
{
    if (!Erweitert) {
        QString Liste;
        for (int i = 1; i <= FAnzahlFaecher; ++i)
            if (MatchFG(i, aFG))
                KuerzelAnhaengen(Liste, FFaecher[i].Kuerzel);
        return Liste;
    }
    // The extended list is written character by character into one buffer and
    // becomes a string once: it is built for every check's documentation.
    // Every row has a code of its own, so no entry can repeat: no need to
    // search the list before appending.
    const bool MitNiveau = aPrognose == pMSA || aPrognose == pMSAQ;
    QVarLengthArray<QChar, 256> Liste;
    const auto Schreibe = [&Liste](QStringView Text) { Liste.append(Text.data(), Text.size()); };
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        if (!MatchFG(i, aFG))
            continue;
        const tPFach& F = FFaecher[i];
        if (!Liste.isEmpty())
            Liste.append(u',');
        // Codes rarely carry blanks at their ends; only then is the trimming asked for.
        const QStringView K(F.Kuerzel);
        Schreibe(!K.isEmpty() && !K.front().isSpace() && !K.back().isSpace() ? K : K.trimmed());
        Liste.append(u'(');
        if (MitNiveau && (Niv::Ist(F.Niveau, Niv::E) || Niv::Ist(F.Niveau, Niv::G))) {
            Schreibe(F.Niveau);
            Liste.append(u',');
        }
        if (F.FGNote >= 0 && F.FGNote <= 9)
            Liste.append(QChar(u'0' + F.FGNote));
        else
            Schreibe(QString::number(F.FGNote));
        Liste.append(u')');
    }
    return Liste.isEmpty() ? QString() : QString(Liste.constData(), Liste.size());
}
