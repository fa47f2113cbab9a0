/*
 * Moves the settings groups between tProgParameter and the sections of an encrypted settings file,
 * using tables that pair each key with a pointer to member. LiesParameterGruppen and
 * SchreibeParameterGruppen pass these tables to LiesGruppe and SchreibeGruppe, where std::visit
 * picks the Lies or Schreibe overload that fits the field's type. Both directions work on the copy
 * that tVerschluesselteIni holds in memory, so the file has to be opened before a read and saved
 * after a write.
 */
#include "app/settings/ProgParameterIni.h"

#include "app/settings/VerschluesselteIni.h"

#include <array>
#include <variant>

namespace {

// One key of a group: reader and writer walk the same table, so they cannot
// drift apart, and the defaults are those of the record's initialisers.
template <class G> struct tFeld
{
    // The spelling used in the file, independent of the member's name: "ZeigeSchuelerfoto" belongs
    // to ZeigeSchuelerFoto. A member can be renamed freely, but a changed string no longer names
    // the key in existing files.
    const char* Schluessel;
    // The alternative held here decides the stored format: bool as "1" or "0", int as decimal
    // digits, QString as it is. A field of another type needs a new alternative and its own pair
    // of Lies and Schreibe.
    std::variant<bool G::*, int G::*, QString G::*> Zeiger;
};

using A = tAllgProgParameter;
// The count must grow with each new row. Too many rows fail to compile, but too few leave a last
// element with a null key and a null member pointer, which the group loops would then use.
const std::array<tFeld<A>, 17> AllgemeinFelder{{
    {"BildschirmFont", &A::BildschirmFont},
    {"ErgebnisFont", &A::ErgebnisFont},
    {"FontSizeBF", &A::FontSizeBF},
    {"FontSizeEF", &A::FontSizeEF},
    {"ErgebnisCodierung1", &A::ErgebnisCodierung1},
    {"ErgebnisCodierung2", &A::ErgebnisCodierung2},
    {"Design", &A::Design},
    {"GruppenProzesseBestaetigen", &A::GruppenProzesseBestaetigen},
    {"HelpModus", &A::HelpModus},
    {"Iconset", &A::Iconset},
    {"LoeschenBestaetigen", &A::LoeschenBestaetigen},
    {"MarkierungsbalkenFarbe", &A::MarkierungsbalkenFarbe},
    {"ZeilenwechselFarbe", &A::ZeilenwechselFarbe},
    {"ZeilenwechselModus", &A::ZeilenwechselModus},
    {"ZeigeSchuelerfoto", &A::ZeigeSchuelerFoto},
    {"ZielDifferentesLernen", &A::ZielDifferentesLernen},
    {"GPSpalteEinblenden", &A::GPSpalteEinblenden},
}};

using F = tFarbProgParameter;
// Colours are stored as plain decimal numbers: HFFarbe 13499130 is 0xCDFAFA, so red is FA, green
// FA and blue CD.
const std::array<tFeld<F>, 15> FarbFelder{{
    {"ColorMode", &F::ColorMode},
    {"PEColorMode", &F::PEColorMode},
    {"HFFarbe", &F::HFFarbe},
    {"NWFarbe", &F::NWFarbe},
    {"GLFarbe", &F::GLFarbe},
    {"ALFarbe", &F::ALFarbe},
    {"SFFarbe", &F::SFFarbe},
    {"EFFarbe", &F::EFFarbe},
    {"ENFarbe", &F::ENFarbe},
    {"GNFarbe", &F::GNFarbe},
    {"NivWieFG", &F::NivWieFG},
    {"F1Farbe", &F::F1Farbe},
    {"F2Farbe", &F::F2Farbe},
    {"P05Farbe", &F::P05Farbe},
    {"P20Farbe", &F::P20Farbe},
}};

using N = tAnalyseProgParameter;
// ZusaetzlicheFS shares this section but has no row, because it is a member of tProgParameter and
// not of this group.
const std::array<tFeld<N>, 7> AnalyseFelder{{
    {"FullDokuMode", &N::FullDokuMode},
    {"NPAutoCalcMode", &N::NPAutoCalcMode},
    {"NPFullDokuMode", &N::NPFullDokuMode},
    {"LBNotenBerechnen", &N::LBNotenBerechnen},
    {"PrognoseReihenfolge", &N::PrognoseReihenfolge},
    {"StartModus", &N::StartModus},
    {"Vorspannausgeben", &N::Vorspannausgeben},
}};

using K = tKlassenAnalyseProgParameter;
// AktFontSizeEF has no row, so a read leaves the value already in the record untouched.
const std::array<tFeld<K>, 9> KlassenFelder{{
    {"AutofilterZeigen", &K::AutoFilterZeigen},
    {"EditMode", &K::EditMode},
    {"EinzelAnalyseImmerZeigen", &K::EinzelAnalyseImmerZeigen},
    {"LeerSpaltenAusblenden", &K::LeerSpaltenAusblenden},
    {"PrognoseErgebnisZeigen", &K::PrognoseErgebnisZeigen},
    {"PruefOrdID", &K::PruefOrdID},
    {"SuchFensterZeigen", &K::SuchFensterZeigen},
    {"VergleichsAnsicht", &K::VergleichsAnsicht},
    {"EingabeReihenfolge", &K::EingabeReihenfolge},
}};

// "PruefOrdID" of the single analysis is written with the user file only.
using E = tEinzelAnalyseProgParameter;
// Fields without a row, here PruefOrdID and AktFontSizeEF, keep their current values when the
// group is read.
const std::array<tFeld<E>, 4> EinzelFelder{{
    {"LeerZeilenAusblenden", &E::LeerZeilenAusblenden},
    {"BeratungsModus", &E::BeratungsModus},
    {"KommentarModus", &E::KommentarModus},
    {"NotenSchnelleingabe", &E::NotenSchnellEingabe},
}};

// The type of the last argument selects the overload. The parameter K is the key and hides the
// type alias K inside these functions.
bool Lies(const tVerschluesselteIni& I, const QString& S, const QString& K, bool V)
{
    return I.LiesBool(S, K, V);
}
int Lies(const tVerschluesselteIni& I, const QString& S, const QString& K, int V)
{
    return I.LiesInteger(S, K, V);
}
QString Lies(const tVerschluesselteIni& I, const QString& S, const QString& K, const QString& V)
{
    return I.LiesString(S, K, V);
}
void Schreibe(tVerschluesselteIni& I, const QString& S, const QString& K, bool W)
{
    I.SchreibeBool(S, K, W);
}
void Schreibe(tVerschluesselteIni& I, const QString& S, const QString& K, int W)
{
    I.SchreibeInteger(S, K, W);
}
void Schreibe(tVerschluesselteIni& I, const QString& S, const QString& K, const QString& W)
{
    I.SchreibeString(S, K, W);
}

// G and Anzahl are deduced from the table, so a table cannot be combined with the record of
// another group.
template <class G, size_t Anzahl>
void LiesGruppe(const tVerschluesselteIni& Ini, const char* Sektion, const std::array<tFeld<G>, Anzahl>& Felder,
                G& Gruppe)
{
    // Defaults come from a fresh record and not from Gruppe: if FontSizeBF is 20 and the key is
    // missing, the field goes back to 12 instead of keeping 20.
    const G vorgabe{};
    const QString s = QLatin1String(Sektion);
    for (const tFeld<G>& f : Felder)
        std::visit([&](auto z) { Gruppe.*z = Lies(Ini, s, QLatin1String(f.Schluessel), vorgabe.*z); }, f.Zeiger);
}

// Writes each row of the table, including fields that equal their default. A saved file therefore
// fixes these values, even if an initialiser changes later.
template <class G, size_t Anzahl>
void SchreibeGruppe(tVerschluesselteIni& Ini, const char* Sektion, const std::array<tFeld<G>, Anzahl>& Felder,
                    const G& Gruppe)
{
    const QString s = QLatin1String(Sektion);
    for (const tFeld<G>& f : Felder)
        std::visit([&](auto z) { Schreibe(Ini, s, QLatin1String(f.Schluessel), Gruppe.*z); }, f.Zeiger);
}

} // namespace

// Steuerung, FachErsetzungen, IgnoALs and PMALs are left as they are; a caller that needs them
// must fill them elsewhere.
void LiesParameterGruppen(const tVerschluesselteIni& Ini, tProgParameter& P, tMitZusaetzlicheFS Mit)
{
    LiesGruppe(Ini, "Allgemein", AllgemeinFelder, P.Allgemein);
    // Black is no usable highlight: a stored 0 means "never chosen".
    const tAllgProgParameter vorgabe;
    // Has to follow LiesGruppe. A missing key has already become 11271930 there, so it is a stored
    // 0 that gets replaced here.
    if (P.Allgemein.MarkierungsbalkenFarbe == 0)
        P.Allgemein.MarkierungsbalkenFarbe = vorgabe.MarkierungsbalkenFarbe;
    if (P.Allgemein.ZeilenwechselFarbe == 0)
        P.Allgemein.ZeilenwechselFarbe = vorgabe.ZeilenwechselFarbe;
    LiesGruppe(Ini, "Farbwerte", FarbFelder, P.FarbWerte);
    LiesGruppe(Ini, "Analyse", AnalyseFelder, P.Analyse);
    // With Nein the list in P stays unchanged; with Ja a missing key empties it.
    if (Mit == tMitZusaetzlicheFS::Ja)
        P.ZusaetzlicheFS = Ini.LiesString(QStringLiteral("Analyse"), QStringLiteral("ZusaetzlicheFS"), QString());
    LiesGruppe(Ini, "KlassenAnalyse", KlassenFelder, P.KlassenAnalyse);
    LiesGruppe(Ini, "EinzelAnalyse", EinzelFelder, P.EinzelAnalyse);
}

// Colours are written as they stand: a MarkierungsbalkenFarbe of 0 is stored as 0 and comes back
// as 11271930 on the next read.
void SchreibeParameterGruppen(tVerschluesselteIni& Ini, const tProgParameter& P, tMitZusaetzlicheFS Mit)
{
    SchreibeGruppe(Ini, "Allgemein", AllgemeinFelder, P.Allgemein);
    SchreibeGruppe(Ini, "Farbwerte", FarbFelder, P.FarbWerte);
    SchreibeGruppe(Ini, "Analyse", AnalyseFelder, P.Analyse);
    // With Nein the key is not touched, so a value already held by Ini remains there.
    if (Mit == tMitZusaetzlicheFS::Ja)
        Ini.SchreibeString(QStringLiteral("Analyse"), QStringLiteral("ZusaetzlicheFS"), P.ZusaetzlicheFS);
    SchreibeGruppe(Ini, "KlassenAnalyse", KlassenFelder, P.KlassenAnalyse);
    SchreibeGruppe(Ini, "EinzelAnalyse", EinzelFelder, P.EinzelAnalyse);
}
