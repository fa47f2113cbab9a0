/*
 * Builds the small text pieces of the documentation, each in a markup and a plain form chosen by
 * FHTMLCodierung. Most methods are const, return a QString and leave the placing of it to the
 * caller. The success and failure lines have two ways out that share one set of pieces:
 * ErfolgsZeile and MisserfolgsZeile join them into a text, while DokuErfolg and DokuMisserfolg
 * hand them to DokuZeile, which copies them straight into the documentation.
 */
#include "engine/PrognoseBerechnung.h"

#include <array>

// Elements and fixed markers of the documentation. In plain text, images and
// links vanish and colours leave the bare text; the markup is the small HTML
// dialect the documentation viewers render.

QString tPrognoseBerechnung::DokuFett(const QString& Text) const
{
    return FHTMLCodierung ? QStringLiteral("<B>") + Text + QStringLiteral("</B>") : Text;
}

// EvaluierePrognose puts the image ahead of a title that DokuAbschnitt splits at its first colon,
// so a Name containing a colon would cut that title inside the tag.
QString tPrognoseBerechnung::DokuBild(const QString& Name) const
{
    if (!FHTMLCodierung)
        return {};
    return QStringLiteral("<IMG src=\"") + Name + QStringLiteral("\" align=\"middle\">");
}

// In plain text the link text is dropped along with the target, so the KLWVer line of the header
// then starts with the blanks before its colon.
QString tPrognoseBerechnung::DokuLink(const QString& Ziel, const QString& Text) const
{
    if (!FHTMLCodierung)
        return {};
    return QStringLiteral("<A href=\"") + Ziel + QStringLiteral("\">") + Text + QStringLiteral("</A>");
}

QString tPrognoseBerechnung::DokuFarbig(const QString& Text, const QString& Vordergrund,
                                        const QString& Hintergrund) const
{
    if (!FHTMLCodierung)
        return Text;
    return QStringLiteral("<FONT Color = \"") + Vordergrund + QStringLiteral("\" bgcolor = \"") + Hintergrund +
           QStringLiteral("\">") + Text + QStringLiteral("</FONT>");
}

QString tPrognoseBerechnung::FehlerZeile(const QString& Text) const
{
    if (!FHTMLCodierung)
        return QStringLiteral("Fehler: ") + Text;
    return QStringLiteral("<IMG src=\"delete\" align=\"middle\">Fehler: ") + Text;
}

namespace {

// The pieces of the result lines, shared by the texts and by the lines written
// straight into the documentation.
using tZeilenTeile = std::array<QStringView, 4>;

// The pieces only point at the literals and at the caller's Text, so Text must outlive the array.
// The plain form fills the unused fourth place with an empty view, which adds nothing when joined
// or copied.
tZeilenTeile ErfolgsTeile(bool HTML, QStringView Text, bool AlsPrognose)
{
    const QStringView Art = AlsPrognose ? QStringView(u"Prognose: ") : QStringView(u"Abschluss: ");
    if (!HTML)
        return {QStringView(u"==> "), Art, Text, QStringView()};
    return {QStringView(u"<IMG src=\"check\" align=\"middle\"> <B>"), Art, Text, QStringView(u"</B>")};
}

// Zusatz follows Text directly and inside the bold part, so it has to bring its own separator.
tZeilenTeile MisserfolgsTeile(bool HTML, QStringView Text, QStringView Zusatz)
{
    if (!HTML)
        return {QStringView(u"--> Prognose: "), Text, Zusatz, QStringView()};
    return {QStringView(u"<IMG src=\"delete\" align=\"middle\"><B>Prognose: "), Text, Zusatz, QStringView(u"</B>")};
}

// The % operators collect the four views and build the QString in one go, without intermediate
// texts.
QString Verbunden(const tZeilenTeile& T)
{
    return T[0] % T[1] % T[2] % T[3];
}

} // namespace

QString tPrognoseBerechnung::ErfolgsZeile(const QString& Text, bool AlsPrognose) const
{
    return Verbunden(ErfolgsTeile(FHTMLCodierung, Text, AlsPrognose));
}

QString tPrognoseBerechnung::MisserfolgsZeile(const QString& Text) const
{
    return Verbunden(MisserfolgsTeile(FHTMLCodierung, Text, QStringView()));
}

// Silent mode needs no check here, because DokuZeile returns before writing anything.
void tPrognoseBerechnung::DokuErfolg(QStringView Text, bool AlsPrognose)
{
    const tZeilenTeile T = ErfolgsTeile(FHTMLCodierung, Text, AlsPrognose);
    DokuZeile({T[0], T[1], T[2], T[3]});
}

void tPrognoseBerechnung::DokuMisserfolg(QStringView Text, QStringView Zusatz)
{
    const tZeilenTeile T = MisserfolgsTeile(FHTMLCodierung, Text, Zusatz);
    DokuZeile({T[0], T[1], T[2], T[3]});
}

// Each form ends in blanks, so the caller can append its text directly. The markup matches what
// DokuFarbig and DokuBild would produce; a change there has to be repeated here and in
// DefizitMarke.
QString tPrognoseBerechnung::MindestMarke(bool Erreicht) const
{
    if (!FHTMLCodierung)
        return Erreicht ? QStringLiteral("Mindestanforderungen erreicht:  ")
                        : QStringLiteral("Mindestanforderungen NICHT erreicht:  ");
    // The markers are fixed texts, written out once rather than put together per check.
    if (Erreicht)
        return QStringLiteral("<FONT Color = \"clWhite\" bgcolor = \"clGreen\">Mindest.!</FONT>"
                              "<IMG src=\"hand_up\" align=\"middle\"> ");
    return QStringLiteral("<FONT Color = \"clWhite\" bgcolor = \"clRed\">Mindest.:</FONT>"
                          "<IMG src=\"hand_down\" align=\"middle\"> ");
}

QString tPrognoseBerechnung::DefizitMarke(bool Erlaubt) const
{
    if (!FHTMLCodierung)
        return Erlaubt ? QStringLiteral("Defizite erlaubt:  ") : QStringLiteral("zu viele Defizite:  ");
    if (Erlaubt)
        return QStringLiteral("<FONT Color = \"clWhite\" bgcolor = \"clGreen\">Defizite!</FONT>"
                              "<IMG src=\"hand_up\" align=\"middle\"> ");
    return QStringLiteral("<FONT Color = \"clWhite\" bgcolor = \"clRed\">Defizite:</FONT>"
                          "<IMG src=\"hand_down\" align=\"middle\"> ");
}

QString tPrognoseBerechnung::NPVersuchText(QStringView FK, const tPFach& Zeile) const
{
    // "Nachprüfung in CH (CH): 5 auf 4", put together in one text: every
    // re-examination trial writes it. Grades are single digits; others take
    // the general number format.
    const QStringView FettAn = FHTMLCodierung ? QStringView(u"<B>") : QStringView();
    const QStringView FettAus = FHTMLCodierung ? QStringView(u"</B>") : QStringView();
    // Both the grade and the grade one better must be one digit: 5 gives "5 auf 4" and 1 gives "1
    // auf 0". With 0 or 10 the character arithmetic would leave the digits, so these go to
    // QString::number below, 10 giving "10 auf 9".
    if (Zeile.FGNote >= 1 && Zeile.FGNote <= 9)
        return FettAn % QStringView(u"Nachprüfung in ") % FK % FettAus % QStringView(u" (") % Zeile.Fach %
               QStringView(u"): ") % QChar(u'0' + Zeile.FGNote) % QStringView(u" auf ") %
               QChar(u'0' + Zeile.FGNote - 1);
    return FettAn % QStringView(u"Nachprüfung in ") % FK % FettAus % QStringView(u" (") % Zeile.Fach %
           QStringView(u"): ") % QString::number(Zeile.FGNote) % QStringView(u" auf ") %
           QString::number(Zeile.FGNote - 1);
}

// A comma in Liste is the sign of several entries: "Defizit" with "D,E" becomes "Defizite: D,E",
// with "D" it becomes "Defizit: D". An empty list takes the singular.
QString tPrognoseBerechnung::MitPlural(const QString& Bezeichnung, const QString& Liste)
{
    return Bezeichnung + (Liste.contains(u',') ? QStringLiteral("e: ") : QStringLiteral(": ")) + Liste;
}
