/*
 * Builds an empty table from a header string and completes its set of columns.
 * KlassenTabelleEinrichten writes the headings, tagging subject columns with their calculator row,
 * and then calls PrognoseSpaltenErgaenzen, which adds or removes columns according to the mode.
 * The column view is applied last, and only on request.
 */
#include "classview/KlassenTabelle.h"

#include "classview/SpaltenKopf.h"
#include "engine/FachListe.h"
#include "engine/PrognoseBerechnung.h"

// Setting the table up from a header string, and the forecast columns every
// table carries.

namespace {

// Row lookup without replacement only needs the fixed row codes.
const tPrognoseBerechnung& Zeilencodes()
{
    static const tPrognoseBerechnung PB;
    return PB;
}

} // namespace

void tKlassenTabelle::KlassenTabelleEinrichten(const QString& Header, bool LeerspaltenPruefen)
{
    {
        tKlammer K(*this);
        KlasseLeeren();
        const QStringList Felder = Header.split(TrennzeichenErmitteln(Header));
        const int n = int(Felder.size());
        // One heading row plus one blank row; column 0 does not come from the header, so three
        // fields give four columns.
        SetzeGroesse(2, n + 1);
        for (int i = 1; i <= n; ++i) {
            const QString& Name = Felder.at(i - 1);
            QString Roh = Name;
            if (const QString Code = FachcodeAusKopf(Name); !Code.isEmpty()) {
                // The tag lets GetSIFI get from a raw heading to the calculator row; a code
                // without a row leaves the heading untagged.
                if (const int FI = Zeilencodes().GetFachIndexByFK(Code, false); FI > 0)
                    Roh = Name + QStringLiteral("//FI=") + QString::number(FI) + u';';
            }
            SetzeZelle(0, i, Roh);
        }
        PrognoseSpaltenErgaenzen();
    }
    // KlassendatenUebernehmen passes false and applies the view itself after filling, as the test
    // for empty columns would otherwise judge a blank table.
    if (LeerspaltenPruefen)
        SpaltenAnsichtAnwenden();
}

void tKlassenTabelle::PrognoseSpaltenErgaenzen()
{
    tKlammer K(*this);
    FFesteZeilen = 1;
    // Counted before the columns below are appended: five or more give 4, two to four give 1.
    FFesteSpalten = FSpaltenzahl > 4 ? 4 : (FSpaltenzahl >= 2 ? 1 : 0);

    const bool Datei = Modus() == amDatei;
    const bool Host = Modus() == amVarnik;
    auto Ergaenze = [this](const char16_t* Schluessel, const char16_t* Kopf) {
        // Looking up the key first keeps a column the header already brought along.
        if (CbH(QString::fromUtf16(Schluessel), false) < 0)
            SpalteEinfuegen(FSpaltenzahl, QString::fromUtf16(Kopf));
    };
    auto Entferne = [this](const char16_t* Schluessel) {
        if (const int C = CbH(QString::fromUtf16(Schluessel), false); C >= 0)
            SpalteLoeschen(C);
    };

    Ergaenze(u"P05", u"Prognose/05");
    Ergaenze(u"PE05", u"PE/05");
    Ergaenze(u"NP05", u"NP/05");
    if (Datei || Host) {
        Ergaenze(u"PR05", u"Ref/05");
        Ergaenze(u"D05", u"Dif/05");
    }
    Ergaenze(u"P20", u"Prognose/20");
    Ergaenze(u"PE20", u"PE/20");
    Ergaenze(u"NP20", u"NP/20");
    if (Datei) {
        Ergaenze(u"PR20", u"Ref/20");
        Ergaenze(u"D20", u"Dif/20");
        Entferne(u"Varnik");
    }
    Ergaenze(u"GP", u"GP");
    Ergaenze(u"JG", u"JG");
    Ergaenze(u"Ä", u"Ä");
    for (const char16_t* PE : {u"PE05", u"PE20"})
        SetzeSpalteVersteckt(CbH(QString::fromUtf16(PE), false), true);
    if (Host) {
        // A host class has no reference forecasts.
        for (const char16_t* S : {u"PR05", u"D05", u"PR20", u"D20", u"B"})
            Entferne(S);
    }
}
