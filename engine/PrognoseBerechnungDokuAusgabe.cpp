#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"
#include "engine/ZeichenSuche.h"

#include <QVarLengthArray>

#include <cstring>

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

// The pieces go into the room behind the text with one change of its size:
// appending each piece alone costs more than copying it.
QChar* Raum(QString& Doku, qsizetype Laenge)
{
    const qsizetype Alt = Doku.size();
    Doku.resize(Alt + Laenge);
    return Doku.data() + Alt;
}

QChar* Kopiere(QChar* Ziel, QStringView Teil)
{
    if (!Teil.isEmpty())
        std::memcpy(static_cast<void*>(Ziel), Teil.data(), Teil.size() * sizeof(QChar));
    return Ziel + Teil.size();
}

// The text without blanks at its ends; the library is asked only when there are some.
QStringView Getrimmt(QStringView Text)
{
    if (Text.isEmpty() || (!Text.front().isSpace() && !Text.back().isSpace()))
        return Text;
    return Text.trimmed();
}

} // namespace

void tPrognoseBerechnung::DokuZeile(std::initializer_list<QStringView> Teile)
{
    if (FSilentMode)
        return;
    DokuPlatz(FPrognoseErgebnis);
    qsizetype Laenge = 0;
    for (const QStringView Teil : Teile)
        Laenge += Teil.size();
    // An empty line is a line end of its own; the first line needs none before it.
    const bool MitZeilenende = Laenge == 0 || !FPrognoseErgebnis.isEmpty();
    QChar* z = Raum(FPrognoseErgebnis, Laenge + (MitZeilenende ? 1 : 0));
    if (MitZeilenende)
        *z++ = u'\r';
    for (const QStringView Teil : Teile)
        z = Kopiere(z, Teil);
}

void tPrognoseBerechnung::ErgebnisZeile(const QString& Text)
{
    DokuZeile({Text});
}

void tPrognoseBerechnung::ListenAusgabe(QStringView Text, bool MitPunkten)
{
    if (FSilentMode)
        return;
    // Written straight into the documentation, item by item: the lists are the
    // bulk of every check's output.
    const QStringView Umbruch = FHTMLCodierung ? QStringView(u"<BR>") : QStringView(u"\r\n");
    const QStringView Punkt = !MitPunkten       ? QStringView()
                              : FHTMLCodierung ? QStringView(u"<IND x=\"15\"><LI>")
                                               : QStringView(u"  - ");
    const QStringView Anfang = MitPunkten && FHTMLCodierung ? QStringView(u"<UL>") : QStringView();
    const QStringView Ende = MitPunkten && FHTMLCodierung ? QStringView(u"</UL>") : QStringView();
    const QStringView Rest(Text);
    QVarLengthArray<qsizetype, 32> Umbrueche;
    // Breaks are found by their first character: most "<" of the markup are none.
    for (qsizetype Pos = FindeText(Rest, 0, Umbruch); Pos >= 0; Pos = FindeText(Rest, Pos + Umbruch.size(), Umbruch))
        Umbrueche.append(Pos);
    // Without a break the text is one item; with breaks every item ends in
    // one, and a break at the very end closes the last item without opening
    // an empty one.
    const qsizetype Posten = Umbrueche.isEmpty()                                         ? 1
                             : Umbrueche.back() + Umbruch.size() == Rest.size() ? Umbrueche.size()
                                                                                          : Umbrueche.size() + 1;
    const qsizetype Zeichen = Rest.size() - Umbrueche.size() * Umbruch.size();
    const qsizetype UmbruchZeichen = Umbrueche.isEmpty() ? 0 : Posten * Umbruch.size();
    DokuPlatz(FPrognoseErgebnis);
    const bool MitZeilenende = !FPrognoseErgebnis.isEmpty();
    QChar* z = Raum(FPrognoseErgebnis, (MitZeilenende ? 1 : 0) + Anfang.size() + Posten * Punkt.size() + Zeichen +
                                           UmbruchZeichen + Ende.size());
    if (MitZeilenende)
        *z++ = u'\r';
    z = Kopiere(z, Anfang);
    if (Umbrueche.isEmpty()) {
        z = Kopiere(z, Punkt);
        z = Kopiere(z, Rest);
    } else {
        qsizetype Von = 0;
        for (qsizetype n = 0; n < Posten; ++n) {
            const qsizetype Bis = n < Umbrueche.size() ? Umbrueche[n] : Rest.size();
            z = Kopiere(z, Punkt);
            z = Kopiere(z, Rest.sliced(Von, Bis - Von));
            z = Kopiere(z, Umbruch);
            Von = Bis + Umbruch.size();
        }
    }
    Kopiere(z, Ende);
}

void tPrognoseBerechnung::DokuListe(const QString& Text)
{
    // The test for empty text keeps a list frame without content out of the documentation. The
    // three methods below follow the same pattern and differ in the mode they ask for and in
    // whether bullets are set.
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
        DokuZeile({u"<HR>"});
    } else {
        DokuZeile({u"__________________________________________________"});
        DokuZeile({});
    }
}

void tPrognoseBerechnung::DokuUeberschrift(const QString& Titel)
{
    if (FSilentMode)
        return;
    DokuZeile({});
    if (FHTMLCodierung) {
        DokuZeile({u"<BODY bgcolor=\"clWhite\"> <FONT color=\"clBlack\"><B>", Titel, u"</B></FONT>"});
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
    const QStringView Ganz(Text);
    const qsizetype Pos = FindeZeichen(Ganz, 0, u':');
    const QStringView Titel = Getrimmt(Pos < 0 ? Ganz : Ganz.left(Pos));
    const QStringView Rest = Pos < 0 ? QStringView() : Getrimmt(Ganz.sliced(Pos + 1));
    if (FHTMLCodierung) {
        DokuZeile({u"<B>", Titel, u"</B>: ", Rest});
    } else {
        DokuZeile({Titel, u": ", Rest});
        ErgebnisZeile(QString(Text.size(), u'-'));
    }
}

void tPrognoseBerechnung::DokuDefizite(const QString& FKs1, const QString& FKs2, QString& Ergebnis)
{
    const QString Umbruch = DokuUmbruch();
    if (FCheckNPAnalyseAktiv) {
        // A trial documents its deficits inside its own result text.
        if (FKs1.isEmpty() && FKs2.isEmpty()) {
            TextAnhaengenAn(Ergebnis, u"Defizite: keine", Umbruch, true, false);
            return;
        }
        TextAnhaengenAn(Ergebnis, u"Defizit(e): ", Umbruch, true, false);
        QVarLengthArray<QChar, 128> Teil;
        const auto Gruppe = [&Teil](QStringView Titel, QStringView FKs) {
            Teil.clear();
            Teil.append(Titel.data(), Titel.size());
            Teil.append(FKs.data(), FKs.size());
            return QStringView(Teil.constData(), Teil.size());
        };
        if (!FKs1.isEmpty())
            TextAnhaengenAn(Ergebnis, Gruppe(u"FG1: ", FKs1), QStringView(), true, false);
        if (!FKs2.isEmpty())
            TextAnhaengenAn(Ergebnis, Gruppe(u"FG2: ", FKs2), u" / ", true, false);
        return;
    }
    if (!VollDokuAn())
        return;
    if (FKs1.isEmpty() && FKs2.isEmpty()) {
        // The section DokuAbschnitt makes of "2. Defizite: keine" and the image.
        if (FHTMLCodierung)
            DokuZeile({u"<B>2. Defizite</B>: keine<IMG src=\"hand_up\" align=\"middle\">"});
        else
            DokuAbschnitt(QStringLiteral("2. Defizite: keine"));
        return;
    }
    DokuAbschnitt(QStringLiteral("2. Defizite:"));
    // The list is put together on the stack; the list output splits it at its breaks.
    QVarLengthArray<QChar, 256> Liste;
    const auto Dazu = [&Liste](QStringView Teil) { Liste.append(Teil.data(), Teil.size()); };
    const QString Punkt = DokuPunkt();
    Dazu(DokuListenAnfang());
    if (!FKs1.isEmpty()) {
        Dazu(Punkt);
        Dazu(u"FG1: ");
        Dazu(FKs1);
    }
    if (!FKs1.isEmpty() && !FKs2.isEmpty())
        Dazu(Umbruch);
    if (!FKs2.isEmpty()) {
        Dazu(Punkt);
        Dazu(u"FG2: ");
        Dazu(FKs2);
    }
    Dazu(DokuListenEnde());
    ListenAusgabe(QStringView(Liste.constData(), Liste.size()), false);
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
