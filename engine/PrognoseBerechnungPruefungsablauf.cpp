#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"

#include <QVarLengthArray>

#include <array>

// The course every qualification check shares: start from the grades as they
// were when the calculation began, pre-check them, form the subject groups.

void tPrognoseBerechnung::PruefungEinleiten(tPrognose aPrognose)
{
    // A previous check may have lifted E courses or tried re-examinations.
    InitFGNoten(true);
    SetNPFaecher(aPrognose, QString());
    if (!DokuAn())
        return;
    if (FHTMLCodierung) {
        // The heading of DokuUeberschrift, written as pieces. A qualification's
        // link is the same for every student: it is made once per thread.
        thread_local std::array<QString, pMSAQ2 + 1> Links;
        QString& Link = Links[aPrognose];
        if (Link.isEmpty()) {
            const QString Q = PrognoseToText(aPrognose);
            Link = DokuLink(QStringLiteral("Uebersicht_") + Q, Q);
        }
        DokuZeile({});
        DokuZeile({u"<BODY bgcolor=\"clWhite\"> <FONT color=\"clBlack\"><B>Prüfe ", Link, u":</B></FONT>"});
        DokuTrennlinie();
    } else {
        // Plain text shows no link, so its heading names no qualification.
        DokuUeberschrift(QStringLiteral("Prüfe :"));
    }
}

bool tPrognoseBerechnung::PruefungBeginnen(tPrognose aPrognose)
{
    PruefungEinleiten(aPrognose);
    QString Ergebnis;
    if (!VorpruefungNoten(aPrognose, Ergebnis))
        return false;
    return DokuFaecherGruppen(aPrognose, Ergebnis);
}

bool tPrognoseBerechnung::DokuFaecherGruppen(tPrognose aPrognose, QString& Ergebnis)
{
    DokuAbschnitt(QStringLiteral("1. Fächergruppen:"));
    if (!SetFaecherGruppen(aPrognose, Ergebnis)) {
        if (VollDokuAn())
            DokuListe(Ergebnis);
        else
            // Even the short documentation says why the check stopped.
            ErgebnisZeile(FehlerZeile(QStringLiteral("FG1 und/oder FG2 enthält keine Leistungsdaten")));
        return false;
    }
    // The group lists serve the documentation only. Each line is put
    // together on the stack and joined into Ergebnis in place.
    if (VollDokuAn()) {
        const QStringView Umbruch = FHTMLCodierung ? QStringView(u"<BR>") : QStringView(u"\r\n");
        for (int FG = 1; FG <= 2; ++FG) {
            const QStringView Titel = FHTMLCodierung ? (FG == 1 ? QStringView(u"<B>FG1: </B>") : QStringView(u"<B>FG2: </B>"))
                                                     : (FG == 1 ? QStringView(u"FG1: ") : QStringView(u"FG2: "));
            const QString Liste = GetFKsAusFG(FG, aPrognose, true);
            QVarLengthArray<QChar, 256> Zeile;
            Zeile.append(Titel.data(), Titel.size());
            Zeile.append(Liste.constData(), Liste.size());
            TextAnhaengenAn(Ergebnis, QStringView(Zeile.constData(), Zeile.size()), Umbruch, true, true);
        }
        DokuListe(Ergebnis);
    }
    return true;
}
