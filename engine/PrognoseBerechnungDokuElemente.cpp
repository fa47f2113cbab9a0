/*
 * Builds the small text pieces that the output methods put into the documentation, without writing
 * anything itself. FHTMLCodierung alone decides between markup and plain text. The basic elements
 * for bold, image, link and colour are combined into the ready-made lines and markers further
 * down, so a change to one of them shows in all of those.
 */
#include "engine/PrognoseBerechnung.h"

// Elements and fixed markers of the documentation. In plain text, images and
// links vanish and colours leave the bare text; the markup is the small HTML
// dialect the documentation viewers render.

QString tPrognoseBerechnung::DokuFett(const QString& Text) const
{
    // Text is inserted unchanged, so it may already contain other elements.
    return FHTMLCodierung ? QStringLiteral("<B>") + Text + QStringLiteral("</B>") : Text;
}

QString tPrognoseBerechnung::DokuBild(const QString& Name) const
{
    if (!FHTMLCodierung)
        return {};
    return QStringLiteral("<IMG src=\"") + Name + QStringLiteral("\" align=\"middle\">");
}

QString tPrognoseBerechnung::DokuLink(const QString& Ziel, const QString& Text) const
{
    // The link text is dropped together with the link. A label that plain text needs as well has
    // to be written by the caller, as DokuVorspannPruefung does.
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
    // Needs no branch of its own: in plain text the image is empty and the line simply starts with
    // "Fehler: ".
    return DokuBild(QStringLiteral("delete")) + QStringLiteral("Fehler: ") + Text;
}

QString tPrognoseBerechnung::ErfolgsZeile(const QString& Text, bool AlsPrognose) const
{
    const QString Art = AlsPrognose ? QStringLiteral("Prognose: ") : QStringLiteral("Abschluss: ");
    // Plain text replaces image and bold type with an arrow, "==> " for success and "--> " in
    // MisserfolgsZeile, so both outcomes can still be told apart.
    if (!FHTMLCodierung)
        return QStringLiteral("==> ") + Art + Text;
    return DokuBild(QStringLiteral("check")) + u' ' + DokuFett(Art + Text);
}

QString tPrognoseBerechnung::MisserfolgsZeile(const QString& Text) const
{
    if (!FHTMLCodierung)
        return QStringLiteral("--> Prognose: ") + Text;
    return DokuBild(QStringLiteral("delete")) + DokuFett(QStringLiteral("Prognose: ") + Text);
}

QString tPrognoseBerechnung::MindestMarke(bool Erreicht) const
{
    // Both forms end in spaces because callers can append their text directly. In HTML the outcome
    // shows in the colour, the hand and the last character, "!" or ":".
    if (!FHTMLCodierung)
        return Erreicht ? QStringLiteral("Mindestanforderungen erreicht:  ")
                        : QStringLiteral("Mindestanforderungen NICHT erreicht:  ");
    if (Erreicht)
        return DokuFarbig(QStringLiteral("Mindest.!"), QStringLiteral("clWhite"), QStringLiteral("clGreen")) +
               DokuBild(QStringLiteral("hand_up")) + u' ';
    return DokuFarbig(QStringLiteral("Mindest.:"), QStringLiteral("clWhite"), QStringLiteral("clRed")) +
           DokuBild(QStringLiteral("hand_down")) + u' ';
}

QString tPrognoseBerechnung::DefizitMarke(bool Erlaubt) const
{
    if (!FHTMLCodierung)
        return Erlaubt ? QStringLiteral("Defizite erlaubt:  ") : QStringLiteral("zu viele Defizite:  ");
    if (Erlaubt)
        return DokuFarbig(QStringLiteral("Defizite!"), QStringLiteral("clWhite"), QStringLiteral("clGreen")) +
               DokuBild(QStringLiteral("hand_up")) + u' ';
    return DokuFarbig(QStringLiteral("Defizite:"), QStringLiteral("clWhite"), QStringLiteral("clRed")) +
           DokuBild(QStringLiteral("hand_down")) + u' ';
}

QString tPrognoseBerechnung::MitPlural(const QString& Bezeichnung, const QString& Liste)
{
    // A comma in the list stands for more than one entry: "Defizit" with "D,M" becomes "Defizite:
    // D,M", with "D" it stays "Defizit: D". This fits only words that form their plural with "e",
    // and an empty list counts as singular.
    return Bezeichnung + (Liste.contains(u',') ? QStringLiteral("e: ") : QStringLiteral(": ")) + Liste;
}
