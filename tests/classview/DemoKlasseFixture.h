#pragma once

#include "KlassenFixture.h"

#include "app/files/TrennTextLeser.h"
#include "support/FesteUhr.h"

#include <QDateTime>

// A demo class opened as a grade file is: the mark column in front, the
// forecast columns completed, every row unmarked; the user may compute. The
// clock is pinned, so that computing the same grades twice gives the same
// documentation.
class tDemoKlasseFixture : public tKlassenFixture
{
protected:
    void LadeDemoKlasse(const QString& Name)
    {
        const tTrennTextErgebnis Gelesen =
            LiesTrennTextAusDatei(QStringLiteral(QZ4_SOURCE_DIR "/demo/") + Name + QStringLiteral(".qz4l"), u';');
        ASSERT_TRUE(Gelesen.Ok()) << qPrintable(Gelesen.Fehler);
        Modus(amDatei);
        T->LadeTextTabelle(Gelesen.Tabelle);
        T->SpalteEinfuegen(0, QString());
        T->MarkenfelderErgaenzen();
        T->PrognoseSpaltenErgaenzen();
        T->UserDarfPrognoseAendern = true;
    }

    void Markiere(const QList<int>& Zeilen)
    {
        for (const int R : Zeilen)
            T->SetzeMarke(R, tMarke::An);
    }
    void MarkiereAlle()
    {
        for (int R = 1; R < T->Zeilenzahl(); ++R)
            T->SetzeMarke(R, tMarke::An);
    }
    void MarkenAus()
    {
        for (int R = 1; R < T->Zeilenzahl(); ++R)
            T->SetzeMarke(R, tMarke::Aus);
    }

    // The cells of a row whose displayed header ends with the suffix, "/05" or "/20".
    QStringList VersionsZellen(int R, const QString& Suffix) const
    {
        QStringList Z;
        for (int C = 1; C < T->Spaltenzahl(); ++C)
            if (T->AnzeigeKopfDerSpalte(C).endsWith(Suffix))
                Z << T->Zelle(R, C);
        return Z;
    }

    tFesteUhr Uhr{QDateTime(QDate(2025, 3, 14), QTime(10, 30))};
};
