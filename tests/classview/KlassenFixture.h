#pragma once

#include "app/settings/QZ4Dat.h"
#include "classview/KlassenTabelle.h"
#include "classview/SpaltenKopf.h"

#include <gtest/gtest.h>

#include <memory>

// A class table over a data record of its own, with helpers to fill it.
class tKlassenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dat = std::make_unique<tQZ4Dat>();
        T = std::make_unique<tKlassenTabelle>(*Dat);
    }

    void Modus(tProgModus M) { Dat->Parameter.Steuerung.AnalyseModus = M; }

    // A file table from the default header with n empty students, marks unset.
    void DateiTabelle(int n)
    {
        Modus(amDatei);
        T->KlassenTabelleEinrichten(StandardKopf(), false);
        T->SetzeGroesse(n + 1, T->Spaltenzahl());
        T->MarkenfelderErgaenzen();
        for (int R = 1; R <= n; ++R)
            T->SetzeZelle(R, 1, QString::number(R));
    }

    void Setze(int R, const QString& Schluessel, const QString& Wert)
    {
        const int C = T->CbH(Schluessel, false);
        ASSERT_GE(C, 0) << qPrintable(Schluessel);
        T->SetzeZelle(R, C, Wert);
    }
    QString Zelle(int R, const QString& Schluessel) const { return T->GetCellByHeader(R, Schluessel, false); }

    // All columns of the table's header row, displayed.
    QStringList AnzeigeKoepfe() const
    {
        QStringList K;
        for (int C = 1; C < T->Spaltenzahl(); ++C)
            K << T->AnzeigeKopfDerSpalte(C);
        return K;
    }

    std::unique_ptr<tQZ4Dat> Dat;
    std::unique_ptr<tKlassenTabelle> T;
};

// A host grade row.
inline taNote HostNote(const QString& Fach, const QString& Note, const QString& KursArt = {}, int Hochrechnung = 0)
{
    taNote N;
    N.Fach = Fach;
    N.Note = Note;
    N.KursArt = KursArt;
    N.Hochrechnung = Hochrechnung;
    N.FL = QStringLiteral("MUE");
    N.FachBez = Fach + QStringLiteral("-Bezeichnung");
    return N;
}

inline taKLeistungsDaten HostSchueler(const QString& Name, const QString& Vorname, QList<taNote> Noten)
{
    taKLeistungsDaten S;
    S.NachName = Name;
    S.Vorname = Vorname;
    S.NachVorName = Name + QStringLiteral(", ") + Vorname;
    S.A_Jahrgang = 10;
    S.A_ASDJahrgang = QStringLiteral("10");
    S.Noten = std::move(Noten);
    return S;
}
