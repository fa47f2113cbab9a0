#include "engine/PrognoseBerechnung.h"

#include "engine/DatumZeit.h"
#include "engine/PruefOrdnung.h"
#include "engine/TextAnhaengen.h"
#include "engine/Uhr.h"

namespace {
bool IstAngegeben(const QString& Wert)
{
    return !Wert.isEmpty() && Wert != u"-1";
}

// Date and time of "now" for the header.
QString DatumUndZeit()
{
    // Formatting costs more than a whole check, and even asking for the local
    // time makes the workers queue: a class computes many students within the
    // same second, so the second is asked first and the text made once per second.
    thread_local qint64 FormatierteSekunde = 0;
    thread_local QString Text;
    const qint64 Sekunde = tUhr::JetztMillisekunden() / 1000;
    if (Text.isEmpty() || Sekunde != FormatierteSekunde) {
        Text = DatumZeitText(tUhr::Jetzt());
        FormatierteSekunde = Sekunde;
    }
    return Text;
}

// Every "~Prognose~" of the documentation, in any case, becomes the result.
void ErsetzePlatzhalter(QString& Doku, const QString& Ergebnis)
{
    // Looks for the "~" first: a case-insensitive search over the whole text
    // folds every character of it.
    static constexpr QStringView Platzhalter = u"~Prognose~";
    qsizetype Pos = Doku.indexOf(u'~');
    while (Pos >= 0 && Pos + Platzhalter.size() <= Doku.size()) {
        if (QStringView(Doku).mid(Pos, Platzhalter.size()).compare(Platzhalter, Qt::CaseInsensitive) == 0) {
            Doku.replace(Pos, Platzhalter.size(), Ergebnis);
            Pos = Doku.indexOf(u'~', Pos + Ergebnis.size());
        } else {
            Pos = Doku.indexOf(u'~', Pos + 1);
        }
    }
}
} // namespace

QString tPrognoseBerechnung::GetPruefOrdInfo(int Modus) const
{
    if (FPruefOrdID != 0 && FPruefOrdID != 1)
        return QStringLiteral("n.d.");
    if (Modus == 0)
        return FPruefOrdID == 0 ? QStringLiteral("KLW-SI05") : QStringLiteral("KLW-SI20");
    if (Modus == 1)
        return PruefOrdText(FPruefOrdID, 1);
    return {};
}

// "Nachname, Vorname, (Kl:10a,Jg:10,Sj:2023.1)"
QString tPrognoseBerechnung::NamensText() const
{
    const QString Name = TextAnhaengen(FNachname, FVorname, QStringLiteral(", "), false, true);
    const QString Komma = QStringLiteral(",");
    QString Teile;
    if (IstAngegeben(FKlasse))
        Teile = TextAnhaengen(Teile, QStringLiteral("Kl:") + FKlasse, Komma, false, true);
    if (IstAngegeben(FASDJahrgang))
        Teile = TextAnhaengen(Teile, QStringLiteral("Jg:") + FASDJahrgang, Komma, false, true);
    if (FSchuljahr != -1) {
        const QString Abschnitt = FAbschnitt != -1 ? QString::number(FAbschnitt) : QStringLiteral("--");
        Teile = TextAnhaengen(Teile, QStringLiteral("Sj:") + QString::number(FSchuljahr) + u'.' + Abschnitt, Komma,
                              false, true);
    }
    if (Teile.isEmpty())
        return Name;
    return Name + QStringLiteral(", (") + Teile + u')';
}

void tPrognoseBerechnung::DokuVorspannPrognose()
{
    if (FSilentMode)
        return;
    ErgebnisZeile(QStringLiteral("Name     : ") + DokuFett(NamensText()));
    ErgebnisZeile(QStringLiteral("Prognose : ") + DokuFett(QStringLiteral("~Prognose~")));
    ErgebnisZeile(QStringLiteral("Datum    : ") + DokuFett(DatumUndZeit()));
    ErgebnisZeile(DokuLink(QStringLiteral("KLWVer"), QStringLiteral("KLWVer")) + QStringLiteral("   : ") +
                  DokuFett(GetPruefOrdInfo(0)));
}

void tPrognoseBerechnung::DokuVorspannPruefung(tPrognose aPrognose)
{
    if (FSilentMode)
        return;
    ErgebnisZeile(QStringLiteral("Name        : ") + DokuFett(NamensText()));
    ErgebnisZeile(QStringLiteral("Überprüfung : ") + DokuFett(PrognoseToText(aPrognose)));
    ErgebnisZeile(QStringLiteral("Datum       : ") + DokuFett(DatumUndZeit()));
    ErgebnisZeile(QStringLiteral("KLWVer      : ") + DokuFett(GetPruefOrdInfo(0)));
    DokuTrennlinie();
}

void tPrognoseBerechnung::DokuNachspann()
{
    if (FSilentMode)
        return;
    DokuTrennlinie();
    ErgebnisZeile(DokuBild(QStringLiteral("hint")) + DokuFett(QStringLiteral("Hinweise:")));
    ErgebnisZeile(DokuListenAnfang() + DokuPunkt() +
                  QStringLiteral("Das Programm befreit nicht von einer auf der geltenden Rechtslage basierenden "
                                 "Entscheidungsfindung!") +
                  DokuUmbruch() + DokuPunkt() + DokuLink(QStringLiteral("KLWVer"), QStringLiteral("KLWVer:")) +
                  GetPruefOrdInfo(0) + QStringLiteral(": ") + GetPruefOrdInfo(1) + DokuListenEnde());
    ErsetzePlatzhalter(FPrognoseErgebnis, PrognoseToText(FPrognose));
}

void tPrognoseBerechnung::GetManuellesPrognoseErgebnis()
{
    if (FSilentMode)
        return;
    FPrognoseErgebnis.clear();
    QString Name = TextAnhaengen(FNachname, FVorname, QStringLiteral(", "), false, true);
    if (IstAngegeben(FKlasse))
        Name += QStringLiteral(" (") + FKlasse + u')';
    ErgebnisZeile(QStringLiteral("Name     : ") + DokuFett(Name));
    ErgebnisZeile(QStringLiteral("Prognose : ") + DokuFett(PrognoseToText(FPrognose)));
    ErgebnisZeile(QStringLiteral("Datum    : ") + DokuFett(DatumUndZeit()));
    ErgebnisZeile(DokuLink(QStringLiteral("KLWVer"), QStringLiteral("KLWVer")) + QStringLiteral("   : ") +
                  DokuFett(GetPruefOrdInfo(0)));
    ErgebnisZeile(QString());
    DokuTrennlinie();
    DokuUeberschrift(QStringLiteral("Hinweis: Die Prognose wurde manuell zugeordnet!"));
}
