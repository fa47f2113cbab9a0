#include "engine/PrognoseBerechnung.h"

// Elements and fixed markers of the documentation. In plain text, images and
// links vanish and colours leave the bare text; the markup is the small HTML
// dialect the documentation viewers render.

QString tPrognoseBerechnung::DokuFett(const QString& Text) const
{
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

QString tPrognoseBerechnung::ErfolgsZeile(const QString& Text, bool AlsPrognose) const
{
    const QString Art = AlsPrognose ? QStringLiteral("Prognose: ") : QStringLiteral("Abschluss: ");
    if (!FHTMLCodierung)
        return QStringLiteral("==> ") + Art + Text;
    return QStringLiteral("<IMG src=\"check\" align=\"middle\"> <B>") + Art + Text + QStringLiteral("</B>");
}

QString tPrognoseBerechnung::MisserfolgsZeile(const QString& Text) const
{
    if (!FHTMLCodierung)
        return QStringLiteral("--> Prognose: ") + Text;
    return QStringLiteral("<IMG src=\"delete\" align=\"middle\"><B>Prognose: ") + Text + QStringLiteral("</B>");
}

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

QString tPrognoseBerechnung::MitPlural(const QString& Bezeichnung, const QString& Liste)
{
    return Bezeichnung + (Liste.contains(u',') ? QStringLiteral("e: ") : QStringLiteral(": ")) + Liste;
}
