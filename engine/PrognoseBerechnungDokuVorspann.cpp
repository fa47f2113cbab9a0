#include "engine/PrognoseBerechnung.h"

#include "engine/DatumZeit.h"
#include "engine/PruefOrdnung.h"
#include "engine/TextAnhaengen.h"
#include "engine/Uhr.h"

#include <QVarLengthArray>

namespace {
bool IstAngegeben(const QString& Wert)
{
    // Both an empty text and "-1" mean that no value was entered.
    return !Wert.isEmpty() && Wert != u"-1";
}

// The name line is written into a buffer on the stack, straight from the
// fields: the header of every forecast and evaluation names the student.
using tNamensPuffer = QVarLengthArray<QChar, 160>;

void Dazu(tNamensPuffer& Puffer, QStringView Text)
{
    Puffer.append(Text.data(), Text.size());
}

// As QString::number(Wert).
void ZahlDazu(tNamensPuffer& Puffer, int Wert)
{
    QChar Ziffern[12];
    QChar* const Ende = Ziffern + 12;
    QChar* a = Ende;
    unsigned Betrag = Wert < 0 ? 0u - unsigned(Wert) : unsigned(Wert);
    do {
        *--a = QChar(u'0' + Betrag % 10);
        Betrag /= 10;
    } while (Betrag != 0);
    if (Wert < 0)
        *--a = u'-';
    Puffer.append(a, Ende - a);
}

QStringView OhneLeerzeichenAmEnde(QStringView Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

// "Nachname, Vorname, (Kl:10a,Jg:10,Sj:2023.1)": the name joined as TextAnhaengen joins it (trimmed, ", " only between two
// names) and the parts "Kl:", "Jg:", "Sj:" with ",", each trimmed: after its
// label only the end of a value can carry blanks.
void SchreibeNamen(tNamensPuffer& Puffer, const QString& Nachname, const QString& Vorname, const QString& Klasse,
                   const QString& Jahrgang, int Schuljahr, int Abschnitt)
{
    const QStringView N = QStringView(Nachname).trimmed();
    const QStringView V = QStringView(Vorname).trimmed();
    Dazu(Puffer, N);
    if (!N.isEmpty() && !V.isEmpty())
        Dazu(Puffer, u", ");
    Dazu(Puffer, V);
    const bool MitKlasse = IstAngegeben(Klasse);
    const bool MitJahrgang = IstAngegeben(Jahrgang);
    const bool MitSchuljahr = Schuljahr != -1;
    if (!MitKlasse && !MitJahrgang && !MitSchuljahr)
        return;
    Dazu(Puffer, u", (");
    if (MitKlasse) {
        Dazu(Puffer, u"Kl:");
        Dazu(Puffer, OhneLeerzeichenAmEnde(Klasse));
    }
    if (MitJahrgang) {
        if (MitKlasse)
            Dazu(Puffer, u",");
        Dazu(Puffer, u"Jg:");
        Dazu(Puffer, OhneLeerzeichenAmEnde(Jahrgang));
    }
    if (MitSchuljahr) {
        if (MitKlasse || MitJahrgang)
            Dazu(Puffer, u",");
        Dazu(Puffer, u"Sj:");
        ZahlDazu(Puffer, Schuljahr);
        Dazu(Puffer, u".");
        if (Abschnitt != -1)
            ZahlDazu(Puffer, Abschnitt);
        else
            Dazu(Puffer, u"--");
    }
    Dazu(Puffer, u")");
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
// The link to the regulation versions, in the header without and in the notes
// with a colon: the same for every student, so made once per thread.
QString KLWVerLink(const tPrognoseBerechnung& PB, bool MitDoppelpunkt)
{
    if (!PB.HTMLCodierung())
        return {};
    thread_local QString Links[2];
    QString& Link = Links[MitDoppelpunkt ? 1 : 0];
    if (Link.isEmpty())
        Link = PB.DokuLink(QStringLiteral("KLWVer"), MitDoppelpunkt ? QStringLiteral("KLWVer:") : QStringLiteral("KLWVer"));
    return Link;
}
} // namespace

QString tPrognoseBerechnung::GetPruefOrdInfo(int Modus) const
{
    // Only the rules 0 and 1 are known here. Any other number gives "n.d." whatever Modus is,
    // while an unknown Modus with a known number gives an empty text.
    if (FPruefOrdID != 0 && FPruefOrdID != 1)
        return QStringLiteral("n.d.");
    if (Modus == 0)
        return FPruefOrdID == 0 ? QStringLiteral("KLW-SI05") : QStringLiteral("KLW-SI20");
    if (Modus == 1)
        return PruefOrdText(FPruefOrdID, 1);
    return {};
}

void tPrognoseBerechnung::DokuVorspannPrognose()
{
    if (FSilentMode)
        return;
    const QStringView FettAn = FHTMLCodierung ? QStringView(u"<B>") : QStringView();
    const QStringView FettAus = FHTMLCodierung ? QStringView(u"</B>") : QStringView();
    tNamensPuffer Name;
    SchreibeNamen(Name, FNachname, FVorname, FKlasse, FASDJahrgang, FSchuljahr, FAbschnitt);
    DokuZeile({u"Name     : ", FettAn, QStringView(Name.constData(), Name.size()), FettAus});
    DokuZeile({u"Prognose : ", FettAn, u"~Prognose~", FettAus});
    DokuZeile({u"Datum    : ", FettAn, DatumUndZeit(), FettAus});
    DokuZeile({KLWVerLink(*this, false), u"   : ", FettAn, GetPruefOrdInfo(0), FettAus});
}

void tPrognoseBerechnung::DokuVorspannPruefung(tPrognose aPrognose)
{
    if (FSilentMode)
        return;
    const QStringView FettAn = FHTMLCodierung ? QStringView(u"<B>") : QStringView();
    const QStringView FettAus = FHTMLCodierung ? QStringView(u"</B>") : QStringView();
    tNamensPuffer Name;
    SchreibeNamen(Name, FNachname, FVorname, FKlasse, FASDJahrgang, FSchuljahr, FAbschnitt);
    DokuZeile({u"Name        : ", FettAn, QStringView(Name.constData(), Name.size()), FettAus});
    DokuZeile({u"Überprüfung : ", FettAn, PrognoseToText(aPrognose), FettAus});
    DokuZeile({u"Datum       : ", FettAn, DatumUndZeit(), FettAus});
    DokuZeile({u"KLWVer      : ", FettAn, GetPruefOrdInfo(0), FettAus});
    DokuTrennlinie();
}

void tPrognoseBerechnung::DokuNachspann()
{
    if (FSilentMode)
        return;
    DokuTrennlinie();
    const QString Punkt = DokuPunkt();
    if (FHTMLCodierung)
        DokuZeile({u"<IMG src=\"hint\" align=\"middle\"><B>Hinweise:</B>"});
    else
        DokuZeile({u"Hinweise:"});
    DokuZeile({DokuListenAnfang(), Punkt,
               u"Das Programm befreit nicht von einer auf der geltenden Rechtslage basierenden Entscheidungsfindung!",
               DokuUmbruch(), Punkt, KLWVerLink(*this, true), GetPruefOrdInfo(0), u": ",
               GetPruefOrdInfo(1), DokuListenEnde()});
    ErsetzePlatzhalter(FPrognoseErgebnis, PrognoseToText(FPrognose));
}

void tPrognoseBerechnung::GetManuellesPrognoseErgebnis()
{
    if (FSilentMode)
        return;
    // Discards whatever was documented before, because a manual assignment replaces the
    // calculation. In silent mode the old text stays.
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
