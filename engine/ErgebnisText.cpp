/*
 * Turns stored markup into plain text by a fixed chain of replacements, and compares texts in that
 * form. ErgebnisAlsText changes its own copy, which the helpers edit in place, and the order
 * matters: the date goes first, coloured markers are put into words while their tags still exist,
 * then the tags are dropped and the headings underlined. ErgebnisGeaendert compares the cores of
 * two converted texts; display and export convert only when their setting asks for text.
 */
#include "engine/ErgebnisText.h"

#include <QRegularExpression>

namespace {
const QString CR = QStringLiteral("\r");

void Ersetze(QString& Text, const QString& Alt, const QString& Neu)
{
    Text.replace(Alt, Neu, Qt::CaseInsensitive);
}

// The date is whatever follows the first "Datum" up to the next CR, so "Datum: 05.03.2024" keeps
// just "Datum". Without a CR the whole rest of the text counts as the date.
void EntferneDatum(QString& Text)
{
    const qsizetype Pos = Text.indexOf(u"Datum");
    if (Pos < 0)
        return;
    const qsizetype Anfang = Pos + 5;
    qsizetype Ende = Text.indexOf(u'\r', Anfang);
    if (Ende < 0)
        Ende = Text.size();
    const QString Datum = Text.mid(Anfang, Ende - Anfang);
    if (Datum.isEmpty())
        return;
    const qsizetype Fundstelle = Text.indexOf(Datum, 0, Qt::CaseInsensitive);
    if (Fundstelle >= 0)
        Text.remove(Fundstelle, Datum.size());
}

// The deficit markers are the only coloured "Defizite:" / "Defizite!"; the
// section titles "2. Defizite:" and the trial text "Defizite: keine" are never
// coloured. So they are told apart while the colour tags are still there.
void DefizitMarkenInWorten(QString& Text)
{
    static const QRegularExpression Marke(QStringLiteral("<FONT[^>]*>\\s*Defizite([:!])\\s*</FONT>"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!Text.contains(u"Defizite", Qt::CaseInsensitive))
        return;
    QString Ergebnis;
    qsizetype Bisher = 0;
    auto Treffer = Marke.globalMatch(Text);
    while (Treffer.hasNext()) {
        const QRegularExpressionMatch T = Treffer.next();
        Ergebnis += QStringView(Text).mid(Bisher, T.capturedStart() - Bisher);
        Ergebnis +=
            T.captured(1) == u":" ? QStringLiteral("zu viele Defizite: ") : QStringLiteral("Defizite sind erlaubt: ");
        Bisher = T.capturedEnd();
    }
    // A match is never empty, so Bisher is still 0 only if nothing was found.
    if (Bisher == 0)
        return;
    Ergebnis += QStringView(Text).mid(Bisher);
    Text = Ergebnis;
}

// Drops the tags and every quote character. A "<" inside quotes opens no tag;
// quotes count per line only, so a lone apostrophe (a name like D'Angelo)
// cannot keep the tags of the following lines.
QString OhneTags(const QString& Text)
{
    QString Aus;
    Aus.reserve(Text.size());
    bool InTag = false;
    bool InAnfuehrung = false;
    for (const QChar Z : Text) {
        if (Z == u'\r')
            InAnfuehrung = false;
        if (Z == u'"' || Z == u'\'') {
            // Quotes inside a tag belong to attribute values and leave the state alone. Outside,
            // both kinds of quote switch the same flag.
            if (!InTag)
                InAnfuehrung = !InAnfuehrung;
            continue;
        }
        if (Z == u'<') {
            if (!InAnfuehrung)
                InTag = true;
            continue;
        }
        if (Z == u'>') {
            InTag = false;
            continue;
        }
        if (!InTag)
            Aus += Z;
    }
    return Aus;
}

} // namespace

QString ErgebnisAlsText(const QString& Eingabe, bool OhneDatum)
{
    QString Text = Eingabe;
    // Runs before the early return below, so that plain texts lose their date too.
    if (OhneDatum)
        EntferneDatum(Text);
    // This test is case-sensitive, unlike the replacements below. An empty text runs through them
    // and stays empty.
    if (!Text.isEmpty() && !Text.contains(u"<B>") && !Text.contains(u"<A href=\""))
        return Text;

    // From here on CR is the only line end; CR LF becomes CR.
    Ersetze(Text, QStringLiteral("\n"), QString());
    // Two to four line ends in a row shrink to one: four become two here and one in the next step.
    Ersetze(Text, QStringLiteral("\r\r\r"), CR);
    Ersetze(Text, QStringLiteral("\r\r"), CR);
    for (const QString& Tag :
         {QStringLiteral("<B>"), QStringLiteral("</B>"), QStringLiteral("<UL>"), QStringLiteral("</UL>")})
        Ersetze(Text, Tag, QString());
    Ersetze(Text, QStringLiteral("<BR>"), CR);
    Ersetze(Text, QStringLiteral("<HR>"), CR);
    Ersetze(Text, QStringLiteral("<UL><LI>"), QStringLiteral("  - "));

    const QString Li = QStringLiteral("<LI>");
    // An item at the very start gets no line end before it; the next pass then replaces all the
    // others at once.
    while (Text.contains(Li, Qt::CaseInsensitive)) {
        if (Text.startsWith(Li, Qt::CaseInsensitive))
            Text.replace(0, Li.size(), QStringLiteral("  - "));
        else
            Ersetze(Text, Li, CR + QStringLiteral("  - "));
    }

    DefizitMarkenInWorten(Text);
    Text = OhneTags(Text);

    Ersetze(Text, QStringLiteral("Mindest.:"), QStringLiteral("Mindestanforderungen NICHT erreicht: "));
    Ersetze(Text, QStringLiteral("Mindest.!"), QStringLiteral("Mindestanforderungen erreicht: "));
    Ersetze(Text, QStringLiteral("Prognose:"), QStringLiteral("==> Prognose:"));

    // Dropped tags can leave line ends side by side. This has to come before the headings, whose
    // added CR makes the blank line above them.
    Ersetze(Text, QStringLiteral("\r\r\r"), CR);
    Ersetze(Text, QStringLiteral("\r\r"), CR);

    auto Linie = [](int Anzahl, char16_t Zeichen) { return QString(Anzahl, QChar(Zeichen)); };
    // The colon keeps the titles apart: "Prüfe MSA:" is not found in "Prüfe MSAQ:". Each underline
    // has a fixed length that does not follow its title.
    Ersetze(Text, QStringLiteral("Prüfe ESA:"), CR + QStringLiteral("Prüfe ESA:") + CR + Linie(9, u'='));
    Ersetze(Text, QStringLiteral("Prüfe EESA:"), CR + QStringLiteral("Prüfe EESA:") + CR + Linie(10, u'='));
    Ersetze(Text, QStringLiteral("Prüfe MSA:"), CR + QStringLiteral("Prüfe MSA:") + CR + Linie(9, u'='));
    Ersetze(Text, QStringLiteral("Prüfe MSAQ:"), CR + QStringLiteral("Prüfe MSAQ:") + CR + Linie(10, u'='));
    Ersetze(Text, QStringLiteral("1. Fächergruppen:"), QStringLiteral("1. Fächergruppen:") + CR + Linie(16, u'-'));
    Ersetze(Text, QStringLiteral("2. Defizite:"), QStringLiteral("2. Defizite:") + CR + Linie(12, u'-'));
    Ersetze(Text, QStringLiteral("3. Analyse:"), QStringLiteral("3. Analyse:") + CR + Linie(11, u'-'));
    Ersetze(Text, QStringLiteral("Hinweise:"),
            Linie(40, u'_') + CR + QStringLiteral("Hinweise:") + CR + Linie(8, u'='));
    return Text;
}

bool ErgebnisGeaendert(const QString& A, const QString& B)
{
    auto Kern = [](const QString& Text) {
        QString K = ErgebnisAlsText(Text, true);
        // Cutting at "//" comes first, so a "Prüfe" behind it is not seen. The plain text "Kopf
        // Prüfe ESA: x // y" leaves " ESA: x ".
        if (const qsizetype Pos = K.indexOf(u"//"); Pos > 0)
            K.truncate(Pos);
        if (const qsizetype Pos = K.indexOf(u"Prüfe"); Pos >= 0)
            K.remove(0, Pos + 5);
        return K;
    };
    const QString KA = Kern(A);
    const QString KB = Kern(B);
    if (KA.isEmpty() != KB.isEmpty())
        return true;
    return KA != KB;
}

QString ErgebnisAnzeige(const QString& Text, int ErgebnisCodierung1)
{
    // Any setting other than ErgebnisCodierungText hands back the stored text as it is; the date
    // stays either way.
    return ErgebnisCodierung1 == ErgebnisCodierungText ? ErgebnisAlsText(Text, false) : Text;
}

QString ErgebnisExport(const QString& Text, int ErgebnisCodierung2)
{
    return ErgebnisCodierung2 == ErgebnisCodierungText ? ErgebnisAlsText(Text, false) : Text;
}
