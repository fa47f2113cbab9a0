#pragma once

#include "../classview/DemoKlasseFixture.h"

#include "app/messages/TextEingabe.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "app/start/ModulStartParameter.h"
#include "single/EinzelAnalyse.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QTemporaryDir>

#include <memory>

// Answers text questions from a queue (a null answer cancels) and records them.
class tSkriptTextEingabe : public tTextEingabePresenter
{
public:
    bool Eingabe(QString& Text, const QString& Titel, const QString& Aufforderung) override
    {
        // Recorded before the answer is looked up, so cancelled questions appear as well, together
        // with the text they offered.
        Fragen << Titel + " | " + Aufforderung + " | " + Text;
        // An empty queue cancels too. A null entry is removed when it cancels, so the answer after
        // it serves the next question; an empty text that is not null counts as an answer.
        if (Antworten.isEmpty() || Antworten.first().isNull()) {
            if (!Antworten.isEmpty())
                Antworten.removeFirst();
            return false;
        }
        Text = Antworten.takeFirst();
        return true;
    }
    QStringList Fragen;
    QStringList Antworten;

private:
    // The analysis gets no text input passed to it, so this object takes the place that
    // TextEingabePresenter() refers to.
    tEingesetzt<tTextEingabePresenter> m_eingesetzt{TextEingabePresenter(), *this};
};

// A demo class opened as a grade file, and a single analysis beside it.
class tEinzelAnalyseFixture : public tDemoKlasseFixture
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the table and the data of the base fixture.
        tDemoKlasseFixture::SetUp();
        LadeDemoKlasse(QStringLiteral("klasse-10a"));
        T->UserDarfNotenAendern = true;
        UebergibFachregeln(Dat->Parameter, Dat->PrognoseBerechnung);
        A = std::make_unique<tEinzelAnalyse>(*Dat, *T, Host);
        // Saved before the first change, since TearDown writes this copy back for the tests that
        // follow.
        StartVorher = ModulStartParameter();
        ModulStartParameter().DatPath = Ordner.path();
        ModulStartParameter().TempPath = Ordner.path();
        ModulStartParameter().StartDatei.clear();
    }
    void TearDown() override { ModulStartParameter() = StartVorher; }

    // Row R into the calculator and the analysis open on it, as F3 does.
    void OeffneZeile(int R)
    {
        T->CopyasgKlasseToPrognoseBerechnung(R, Dat->PrognoseBerechnung);
        A->Oeffnen(amDatei, Dat->PrognoseBerechnung, R);
    }
    void OeffneLeer()
    {
        // Works on a copy, so clearing grades and names leaves the calculator of the class alone.
        // The row -1 says that no class row belongs to this analysis.
        tPrognoseBerechnung PB = Dat->PrognoseBerechnung;
        PB.ClearFaecherNotenNiveauPrognose();
        PB.SetNachname(QString());
        PB.SetVorName(QString());
        A->Oeffnen(amEinzel, PB, -1);
    }
    // Grid row of a subject code.
    int GitterZeile(const QString& FK) const
    {
        // Starts at 1 because row 0 is the header. An unknown code gives -1.
        for (int R = 1; R < A->Zeilenzahl(); ++R)
            if (A->Zelle(R, esKen) == FK)
                return R;
        return -1;
    }
    void Note(const QString& FK, const QString& Wert)
    {
        // A refused grade fails the test right here and names the subject.
        ASSERT_TRUE(A->ZelleEingeben(GitterZeile(FK), esNo, Wert)) << qPrintable(FK);
    }
    QStringList Texte() const
    {
        QStringList L;
        for (const tMeldung& M : Meldungen.Meldungen())
            L << M.Titel + " | " + M.Anweisung + " | " + M.Inhalt;
        return L;
    }

    tSkriptPresenter Meldungen;
    tSkriptTextEingabe Eingaben;
    tKeineHostDienste Host;
    std::unique_ptr<tEinzelAnalyse> A;
    QTemporaryDir Ordner;
    tModulStartParameter StartVorher;
};
