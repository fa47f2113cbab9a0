/*
 * Works out from the settings which columns are hidden and reports the result by signals.
 * SpaltenAnsichtAnwenden hands the ID from the settings to SetzeAktPruefOrdID, clears
 * FSpalteVersteckt and then lets each rule add hidden columns. No rule shows a column again, so a
 * column stays visible only if none of them applies. The rules for empty columns read the cells,
 * so the rows must be filled before the call.
 */
#include "classview/KlassenTabelle.h"

#include "app/settings/QZ4Dat.h"
#include "classview/SpaltenKopf.h"

// Which columns the table shows: run after every load, view change and
// change of the settings.

void tKlassenTabelle::SetzeAktPruefOrdID(int PruefOrdID)
{
    if (FAktPruefOrdID == PruefOrdID)
        return;
    // Stored before the signal, so a slot reading the member already sees the new ID; the return
    // above keeps an unchanged ID from emitting again.
    FAktPruefOrdID = PruefOrdID;
    emit PruefOrdGeaendert(FAktPruefOrdID);
}

void tKlassenTabelle::SpaltenAnsichtAnwenden()
{
    const tKlassenAnalyseProgParameter& KA = Dat().Parameter.KlassenAnalyse;
    SetzeAktPruefOrdID(KA.PruefOrdID);

    // Starting with nothing hidden brings a column back once its setting changes, which is why
    // PE05 and PE20 must be hidden anew below.
    FSpalteVersteckt.fill(false);
    auto Verstecke = [this](int C) {
        if (C >= 0 && C < FSpaltenzahl)
            FSpalteVersteckt[C] = true;
    };
    auto VersteckeSchluessel = [&](const char16_t* Schluessel) {
        Verstecke(CbH(QString::fromUtf16(Schluessel), false));
    };

    VersteckeSchluessel(u"PE05");
    VersteckeSchluessel(u"PE20");
    if (Modus() == amVarnik)
        for (const char16_t* S : {u"PR05", u"PR20", u"D05", u"D20"})
            VersteckeSchluessel(S);

    if (!KA.VergleichsAnsicht) {
        // The subjects only the other version's scheme has go with its columns.
        const bool Version20 = IstVersion20();
        const int AndereVersion = Version20 ? 0 : 1;
        static const QStringList NurKLW20 = {QStringLiteral("WP"), QStringLiteral("TC"), QStringLiteral("HW")};
        static const QStringList NurKLW05 = {QStringLiteral("LBAL"), QStringLiteral("AT"), QStringLiteral("AH"),
                                             QStringLiteral("AW"), QStringLiteral("PK")};
        const QStringList& Fremd = Version20 ? NurKLW05 : NurKLW20;
        // In columns 0 to 2 only the version counts; the heading is compared with Fremd from
        // column 3 on.
        for (int C = 0; C < FSpaltenzahl; ++C) {
            const tSpaltenInfo& I = Info(C);
            if (I.Version == AndereVersion || (C >= 3 && Fremd.contains(I.Anzeige)))
                Verstecke(C);
        }
    }

    if (!Dat().Parameter.Allgemein.GPSpalteEinblenden)
        VersteckeSchluessel(u"GP");

    if (KA.LeerSpaltenAusblenden) {
        auto AlleZeilen = [this](int C, auto&& Bedingung) {
            // With no row below the heading the loop body never runs and the column counts as
            // matching.
            for (int R = 1; R < Zeilenzahl(); ++R)
                if (!Bedingung(FZellen.at(R).at(C).trimmed()))
                    return false;
            return true;
        };
        for (int C = 3; C < FSpaltenzahl; ++C) {
            const tSpaltenInfo& I = Info(C);
            if (I.Anzeige == u"JG" || I.Anzeige == u"Ä" || I.Anzeige == u"GP" || I.Version != -1)
                continue;
            if (AlleZeilen(C, [](const QString& T) { return T.isEmpty() || T == u"-"; }))
                Verstecke(C);
        }
        // "N" marks a science taught without levels; such a level column says nothing.
        for (int C = 1; C < FSpaltenzahl; ++C) {
            const QString Kopf = KopfOhneZusatz(FZellen.at(0).at(C));
            if ((Kopf == u"PH-Niv" || Kopf == u"CH-Niv") && AlleZeilen(C, [](const QString& T) { return T == u"N"; }))
                Verstecke(C);
        }
    }

    if (FStrukturTiefe == 0)
        emit SichtbarkeitGeaendert();
    emit AnsichtAngewendet();
}
