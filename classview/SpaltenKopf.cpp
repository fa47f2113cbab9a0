/*
 * Translates between the forms a column header takes: raw with its calculator row, cut for files,
 * shortened for display, and the short keys used in lookups. The functions are plain text
 * operations without shared changing state; the default header and the key table are built once,
 * on first use.
 */
#include "classview/SpaltenKopf.h"

#include <QHash>

const QString& StandardKopf()
{
    static const QString Kopf = QStringLiteral(
        "ID;Name;Vorname;D-Niv;D-Note;E-Niv;E-Note;M-Niv;M-Note;WPU-Fach;WPU-Note;LBNW-Note;BI-Note;CH-Niv;CH-Note;"
        "PH-Niv;PH-Note;GL-Note;EK-Note;GE-Note;PK-Note;WP-Note;LBAL-Note;AT-Note;AW-Note;AH-Note;TC-Note;HW-Note;"
        "RePP-Note;SP-Note;KU-Note;MU-Note;EGSN-Fach;EGSN-Note;EF1-Fach;EF1-Note;EF2-Fach;EF2-Note;EF3-Fach;EF3-Note;"
        "Prognose/05;Ref/05;Dif/05;NP/05;PE/05;Prognose/20;Ref/20;Dif/20;NP/20;PE/20;GP;JG;Ä;Varnik");
    return Kopf;
}

QString AnzeigeKopf(const QString& RohKopf)
{
    QString Text = RohKopf;
    // The whole text is replaced, so "D-Niv//FI=1;" is finished here and the two cuts below find
    // nothing.
    if (Text.contains(u"-Niv"))
        Text = QStringLiteral("Niv.");
    // "D-Note//FI=1;" becomes "D"; the calculator part lies behind "-Note" and goes with it.
    if (const qsizetype Pos = Text.indexOf(u"-Note"); Pos >= 0)
        Text.truncate(Pos);
    if (const qsizetype Pos = Text.indexOf(u"//FI="); Pos >= 0)
        Text.truncate(Pos);
    return Text;
}

QString KopfOhneZusatz(const QString& RohKopf)
{
    const qsizetype Pos = RohKopf.indexOf(u"//");
    return Pos >= 0 ? RohKopf.left(Pos) : RohKopf;
}

int FIAusKopf(const QString& RohKopf)
{
    const qsizetype Anfang = RohKopf.indexOf(u"FI=");
    if (Anfang < 0)
        return -1;
    // For "D-Note//FI=12;" Anfang is 8 and Ende 13, which leaves 13 - 8 - 3 = 2 digits to read.
    // Without a ";" the length -1 takes the rest of the text, and anything that is no number, such
    // as "FI=;", ends in -1.
    const qsizetype Ende = RohKopf.indexOf(u';', Anfang + 3);
    bool Ok = false;
    const int FI = QStringView(RohKopf).mid(Anfang + 3, Ende < 0 ? -1 : Ende - Anfang - 3).toInt(&Ok);
    return Ok ? FI : -1;
}

QString FachcodeAusKopf(const QString& Feldname)
{
    QString Code;
    if (const qsizetype Pos = Feldname.indexOf(u"-Note"); Pos >= 0)
        Code = Feldname.left(Pos);
    if (const qsizetype Pos = Feldname.indexOf(u"-Fach"); Pos >= 0)
        Code = Feldname.left(Pos);
    if (const qsizetype Pos = Feldname.indexOf(u"-Niv"); Pos >= 0)
        Code = Feldname.left(Pos);
    return Code;
}

int PruefOrdIDDerSpalte(const QString& AnzeigeText)
{
    if (AnzeigeText.contains(u"/05"))
        return 0;
    if (AnzeigeText.contains(u"/20"))
        return 1;
    return -1;
}

QString KopfSchluessel(const QString& Schluessel, const QString& Suffix)
{
    // What a short key stands for; MitSuffix tells whether the version suffix still has to be
    // appended.
    struct tZiel
    {
        QString Text;
        bool MitSuffix = false;
    };
    // "D" is deliberately missing: it must find German's grade column.
    static const QHash<QString, tZiel> Ersetzungen = [] {
        QHash<QString, tZiel> H;
        auto Neu = [&H](std::initializer_list<const char16_t*> Schluessel, const char16_t* Ziel, bool MitSuffix) {
            // Each spelling gets an entry of its own, so "R" and "PR" lead to the same header.
            for (const char16_t* S : Schluessel)
                H.insert(QString::fromUtf16(S), {QString::fromUtf16(Ziel), MitSuffix});
        };
        Neu({u"P"}, u"Prognose", true);
        Neu({u"PE"}, u"PE", true);
        Neu({u"NP"}, u"NP", true);
        Neu({u"PD"}, u"Dif", true);
        Neu({u"R", u"PR"}, u"Ref", true);
        Neu({u"P05", u"P5", u"P/05", u"P/5"}, u"Prognose/05", false);
        Neu({u"PE05", u"PE5"}, u"PE/05", false);
        Neu({u"NP05", u"NP5"}, u"NP/05", false);
        Neu({u"D05", u"D5", u"PD05", u"PD5"}, u"Dif/05", false);
        Neu({u"R05", u"R5", u"PR05", u"PR5"}, u"Ref/05", false);
        Neu({u"P20", u"P/20"}, u"Prognose/20", false);
        Neu({u"PE20"}, u"PE/20", false);
        Neu({u"NP20"}, u"NP/20", false);
        Neu({u"D20", u"PD20"}, u"Dif/20", false);
        Neu({u"R20", u"PR20"}, u"Ref/20", false);
        Neu({u"B", u"Beg"}, u"Begründung", false);
        Neu({u"NN"}, u"Name", false);
        Neu({u"VN"}, u"Vorname", false);
        return H;
    }();
    // The match is exact and respects case. A key that is not in the table, such as a full header,
    // comes back unchanged.
    const auto It = Ersetzungen.constFind(Schluessel);
    if (It == Ersetzungen.cend())
        return Schluessel;
    // With the suffix "/20", "P" gives "Prognose/20", while "P05" gives "Prognose/05" whatever the
    // suffix is.
    return It->MitSuffix ? It->Text + Suffix : It->Text;
}
