#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"

// Every output goes through ErgebnisZeile, so SilentMode silences all of it.
// The checks of FullDokuMode come first, before any text is put together.

namespace {

// A student's documentation runs to about 10,000 characters: room for it at
// once spares the copies of a growing text.
constexpr qsizetype kDokuPlatz = 12 * 1024;

void DokuPlatz(QString& Doku)
{
    if (Doku.isEmpty())
        Doku.reserve(kDokuPlatz);
}

} // namespace

void tPrognoseBerechnung::ErgebnisZeile(const QString& Text)
{
    if (FSilentMode)
        return;
    DokuPlatz(FPrognoseErgebnis);
    if (Text.isEmpty())
        FPrognoseErgebnis += u'\r';
    else if (FPrognoseErgebnis.isEmpty())
        FPrognoseErgebnis += Text;
    else {
        FPrognoseErgebnis += u'\r';
        FPrognoseErgebnis += Text;
    }
}

void tPrognoseBerechnung::ListenAusgabe(const QString& Text, bool MitPunkten)
{
    if (FSilentMode)
        return;
    // Written straight into the documentation, item by item: the lists are the
    // bulk of every check's output.
    const QStringView Umbruch = FHTMLCodierung ? QStringView(u"<BR>") : QStringView(u"\r\n");
    const QString Punkt = MitPunkten ? DokuPunkt() : QString();
    DokuPlatz(FPrognoseErgebnis);
    if (!FPrognoseErgebnis.isEmpty())
        FPrognoseErgebnis += u'\r';
    if (MitPunkten)
        FPrognoseErgebnis += DokuListenAnfang();
    const QStringView Rest(Text);
    // The break is found by a plain walk over the characters: a library
    // search costs more than the short texts it runs over.
    const auto NaechsterUmbruch = [Rest, Umbruch](qsizetype Von) {
        const char16_t Erstes = Umbruch.front().unicode();
        for (qsizetype Pos = Von; Pos + Umbruch.size() <= Rest.size(); ++Pos)
            if (Rest[Pos].unicode() == Erstes && Rest.sliced(Pos, Umbruch.size()) == Umbruch)
                return Pos;
        return static_cast<qsizetype>(-1);
    };
    if (NaechsterUmbruch(0) < 0) {
        FPrognoseErgebnis += Punkt;
        FPrognoseErgebnis += Rest;
    } else {
        // A break at the very end closes the last item; it opens no empty one.
        qsizetype Von = 0;
        while (Von < Rest.size()) {
            qsizetype Bis = NaechsterUmbruch(Von);
            if (Bis < 0)
                Bis = Rest.size();
            FPrognoseErgebnis += Punkt;
            FPrognoseErgebnis += Rest.mid(Von, Bis - Von);
            FPrognoseErgebnis += Umbruch;
            Von = Bis + Umbruch.size();
        }
    }
    if (MitPunkten)
        FPrognoseErgebnis += DokuListenEnde();
}

void tPrognoseBerechnung::DokuListe(const QString& Text)
{
    if (VollDokuAn() && !Text.isEmpty())
        ListenAusgabe(Text, true);
}

void tPrognoseBerechnung::DokuText(const QString& Text)
{
    if (VollDokuAn() && !Text.isEmpty())
        ListenAusgabe(Text, false);
}

void tPrognoseBerechnung::NPDokuListe(const QString& Text)
{
    if (NPVollDokuAn() && !Text.isEmpty())
        ListenAusgabe(Text, true);
}

void tPrognoseBerechnung::NPDokuText(const QString& Text)
{
    if (NPVollDokuAn() && !Text.isEmpty())
        ListenAusgabe(Text, false);
}

void tPrognoseBerechnung::DokuTrennlinie()
{
    if (FSilentMode)
        return;
    if (FHTMLCodierung) {
        ErgebnisZeile(QStringLiteral("<HR>"));
    } else {
        ErgebnisZeile(QString(50, u'_'));
        ErgebnisZeile(QString());
    }
}

void tPrognoseBerechnung::DokuUeberschrift(const QString& Titel)
{
    if (FSilentMode)
        return;
    ErgebnisZeile(QString());
    if (FHTMLCodierung) {
        ErgebnisZeile(QStringLiteral("<BODY bgcolor=\"clWhite\"> <FONT color=\"clBlack\">") + DokuFett(Titel) +
                      DokuFontEnde());
        DokuTrennlinie();
    } else {
        ErgebnisZeile(Titel);
        ErgebnisZeile(QString(Titel.size(), u'='));
    }
}

void tPrognoseBerechnung::DokuAbschnitt(const QString& Text)
{
    if (!VollDokuAn() || Text.isEmpty())
        return;
    const qsizetype Pos = Text.indexOf(u':');
    const QString Titel = (Pos < 0 ? Text : Text.left(Pos)).trimmed();
    const QString Rest = Pos < 0 ? QString() : Text.mid(Pos + 1).trimmed();
    ErgebnisZeile(DokuFett(Titel) + QStringLiteral(": ") + Rest);
    if (!FHTMLCodierung)
        ErgebnisZeile(QString(Text.size(), u'-'));
}

void tPrognoseBerechnung::DokuDefizite(const QString& FKs1, const QString& FKs2, QString& Ergebnis)
{
    const QString Umbruch = DokuUmbruch();
    if (FCheckNPAnalyseAktiv) {
        // A trial documents its deficits inside its own result text.
        if (FKs1.isEmpty() && FKs2.isEmpty()) {
            Ergebnis = TextAnhaengen(Ergebnis, QStringLiteral("Defizite: keine"), Umbruch, true, false);
            return;
        }
        Ergebnis = TextAnhaengen(Ergebnis, QStringLiteral("Defizit(e): "), Umbruch, true, false);
        if (!FKs1.isEmpty())
            Ergebnis = TextAnhaengen(Ergebnis, QStringLiteral("FG1: ") + FKs1, QString(), true, false);
        if (!FKs2.isEmpty())
            Ergebnis = TextAnhaengen(Ergebnis, QStringLiteral("FG2: ") + FKs2, QStringLiteral(" / "), true, false);
        return;
    }
    if (!VollDokuAn())
        return;
    if (FKs1.isEmpty() && FKs2.isEmpty()) {
        DokuAbschnitt(QStringLiteral("2. Defizite: keine") + DokuBild(QStringLiteral("hand_up")));
        return;
    }
    DokuAbschnitt(QStringLiteral("2. Defizite:"));
    QString Liste = DokuListenAnfang();
    if (!FKs1.isEmpty())
        Liste += DokuPunkt() + QStringLiteral("FG1: ") + FKs1;
    if (!FKs1.isEmpty() && !FKs2.isEmpty())
        Liste += Umbruch;
    if (!FKs2.isEmpty())
        Liste += DokuPunkt() + QStringLiteral("FG2: ") + FKs2;
    Liste += DokuListenEnde();
    DokuText(Liste);
}

void tPrognoseBerechnung::DokuAnalyse()
{
    if (!FCheckNPAnalyseAktiv)
        DokuAbschnitt(QStringLiteral("3. Analyse:"));
}

void tPrognoseBerechnung::DokuAusgleichspruefung()
{
    if (!FCheckNPAnalyseAktiv)
        DokuAbschnitt(QStringLiteral("4. Ausgleichsprüfung:"));
}

void tPrognoseBerechnung::DokuNachpruefung()
{
    DokuAbschnitt(QStringLiteral("4. Untersuche Nachprüfungsmöglichkeiten:"));
}
