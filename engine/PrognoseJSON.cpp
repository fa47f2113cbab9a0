#include "engine/PrognoseJSON.h"

#include "engine/FachListe.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"

#include <QList>
#include <QSaveFile>

// The document is written by hand: QJsonObject sorts its keys, and the
// receivers expect the members in their fixed order and one line per subject.
// It is written as UTF-8 straight into the output, line by line: the log
// lines of the documentation make up most of it.

namespace {

// Writes Text[Von..] as the inside of a JSON string to Ziel, which has room
// for 6 bytes per character (the longest escape), up to the end or, with
// BisZeilenende, up to the first CR or LF. Returns where it stopped. Plain
// ASCII and the characters of the Basic Multilingual Plane are encoded here;
// a run holding surrogates goes through Qt's encoder, so the bytes are always
// those of Qt's conversion of the whole text.
qsizetype SchreibeJSONInhalt(char*& Ziel, QStringView Text, qsizetype Von, bool BisZeilenende)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const char16_t* const Anfang = Text.utf16();
    const char16_t* p = Anfang + Von;
    const char16_t* const Ende = Anfang + Text.size();
    char* z = Ziel;
    while (p < Ende) {
        const char16_t Z = *p;
        if (Z >= 0x20 && Z < 0x80 && Z != u'"' && Z != u'\\') {
            *z++ = char(Z);
            ++p;
            continue;
        }
        if (Z < 0x80) {
            if (BisZeilenende && (Z == u'\r' || Z == u'\n'))
                break;
            *z++ = '\\';
            switch (Z) {
            case u'"':
                *z++ = '"';
                break;
            case u'\\':
                *z++ = '\\';
                break;
            case u'\b':
                *z++ = 'b';
                break;
            case u'\f':
                *z++ = 'f';
                break;
            case u'\n':
                *z++ = 'n';
                break;
            case u'\r':
                *z++ = 'r';
                break;
            case u'\t':
                *z++ = 't';
                break;
            default:
                *z++ = 'u';
                *z++ = '0';
                *z++ = '0';
                *z++ = Hex[Z >> 4];
                *z++ = Hex[Z & 15];
            }
            ++p;
            continue;
        }
        if (Z < 0x800) {
            *z++ = char(0xC0 | (Z >> 6));
            *z++ = char(0x80 | (Z & 0x3F));
            ++p;
            continue;
        }
        if (Z < 0xD800 || Z > 0xDFFF) {
            *z++ = char(0xE0 | (Z >> 12));
            *z++ = char(0x80 | ((Z >> 6) & 0x3F));
            *z++ = char(0x80 | (Z & 0x3F));
            ++p;
            continue;
        }
        // Surrogates: the whole run up to the next ASCII character, as Qt encodes it.
        const char16_t* Bis = p;
        while (Bis < Ende && *Bis >= 0x80)
            ++Bis;
        const QByteArray Utf8 = QStringView(p, Bis - p).toUtf8();
        for (const char B : Utf8)
            *z++ = B;
        p = Bis;
    }
    Ziel = z;
    return p - Anfang;
}

// Room for the string of Zeichen characters and its quotes; returns where to write.
char* Platz(QByteArray& Aus, qsizetype Zeichen)
{
    const qsizetype Alt = Aus.size();
    Aus.resize(Alt + 6 * Zeichen + 2);
    return Aus.data() + Alt;
}

void Abschliessen(QByteArray& Aus, const char* Ende)
{
    Aus.resize(Ende - Aus.constData());
}

// Writes the lines of the document and their indentation into the output.
class tJSONZeilen
{
public:
    explicit tJSONZeilen(QByteArray& Aus) : FAus(Aus) {}

    // A new line at the depth; its text follows through the other calls.
    tJSONZeilen& Zeile(int Tiefe)
    {
        FAus.append(Tiefe * 2, ' ');
        return *this;
    }
    tJSONZeilen& Roh(QByteArrayView Text)
    {
        FAus += Text;
        return *this;
    }
    tJSONZeilen& Text(QStringView Text)
    {
        JSONTextAnhaengen(FAus, Text);
        return *this;
    }
    // "Name": ...
    tJSONZeilen& Name(QByteArrayView Name)
    {
        FAus += '"';
        FAus += Name;
        FAus += "\": ";
        return *this;
    }
    tJSONZeilen& Zahl(int Wert)
    {
        if (Wert == -1)
            FAus += "null";
        else
            FAus += QByteArray::number(Wert);
        return *this;
    }
    tJSONZeilen& Wahrheitswert(bool Wert)
    {
        FAus += Wert ? QByteArrayView("true") : QByteArrayView("false");
        return *this;
    }
    // A string array on one line, or null.
    tJSONZeilen& TextListe(const QList<QStringView>& Liste)
    {
        if (Liste.isEmpty())
            return Roh("null");
        FAus += '[';
        for (qsizetype i = 0; i < Liste.size(); ++i) {
            if (i > 0)
                FAus += ", ";
            JSONTextAnhaengen(FAus, Liste.at(i));
        }
        FAus += ']';
        return *this;
    }
    // A re-examination text split at its own delimiter; the pieces stay as they are.
    tJSONZeilen& NPFaecher(const QString& NPFaecher)
    {
        if (NPFaecher.isEmpty())
            return Roh("null");
        return TextListe(QStringView(NPFaecher).split(TrennzeichenErmitteln(NPFaecher)));
    }
    // The lines of a documentation text (CR, LF or CR LF), empty lines kept.
    tJSONZeilen& Log(const QString& Doku)
    {
        if (Doku.isEmpty())
            return Roh("null");
        const QStringView Text(Doku);
        // A line end becomes the quote, ", " and quote between two lines: no
        // more than the 6 bytes any character may take. The brackets and the
        // outer quotes take one character's room more.
        char* z = Platz(FAus, Text.size() + 1);
        *z++ = '[';
        qsizetype i = 0;
        while (true) {
            *z++ = '"';
            i = SchreibeJSONInhalt(z, Text, i, true);
            *z++ = '"';
            if (i == Text.size())
                break;
            if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')
                ++i;
            ++i;
            *z++ = ',';
            *z++ = ' ';
        }
        *z++ = ']';
        Abschliessen(FAus, z);
        return *this;
    }
    void Ende(QByteArrayView Text = {})
    {
        FAus += Text;
        FAus += "\r\n";
    }

private:
    QByteArray& FAus;
};

void SchreibeEingabe(tJSONZeilen& J, const tPrognoseBerechnung& PB)
{
    J.Zeile(1).Ende("\"input\": {");
    J.Zeile(2).Name("schuljahr").Zahl(PB.Schuljahr()).Ende(",");
    J.Zeile(2).Name("abschnitt").Zahl(PB.Abschnitt()).Ende(",");
    J.Zeile(2).Name("jahrgang");
    if (PB.ASDJahrgang().isEmpty())
        J.Roh("null");
    else
        J.Text(PB.ASDJahrgang());
    J.Ende(",");
    J.Zeile(2).Name("klw-s1").Text(KLWVersionAusText(PB.PrognoseErgebnis())).Ende(",");

    QList<int> Faecher;
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i)
        if (PB.GetFach(i).FGNote > 0)
            Faecher << i;
    if (Faecher.isEmpty()) {
        J.Zeile(2).Ende("\"faecher\": []");
    } else {
        J.Zeile(2).Ende("\"faecher\": [");
        for (qsizetype n = 0; n < Faecher.size(); ++n) {
            const tPFach F = PB.GetFach(Faecher.at(n));
            const QString Kuerzel =
                F.Kuerzel.compare(u"WPU", Qt::CaseInsensitive) == 0 ? QStringLiteral("WP1") : F.Kuerzel;
            const QString Kursart = (F.Niveau == u"E" || F.Niveau == u"G") ? F.Niveau : QStringLiteral("Sonstige");
            J.Zeile(3).Roh("{").Name("kuerzel").Text(Kuerzel);
            J.Roh(", ").Name("note").Roh(QByteArray::number(F.FGNote));
            J.Roh(", ").Name("kursart").Text(Kursart);
            J.Roh(", ").Name("bezeichnung").Text(F.Bezeichnung);
            if (F.Kuerzel == u"E" || (!F.Fach.isEmpty() && PB.IsZusaetzlicheFremdsprache(F.Fach)))
                J.Roh(", ").Name("istFremdsprache").Roh("true");
            J.Roh("}");
            J.Ende(n + 1 < Faecher.size() ? QByteArrayView(",") : QByteArrayView());
        }
        J.Zeile(2).Ende("]");
    }
    J.Zeile(1).Ende("},");
}

void SchreibePrognose(tJSONZeilen& J, const tPrognoseBerechnung& PB)
{
    J.Zeile(1).Ende("\"Prognose\": {");
    J.Zeile(2).Name("abschluss").Text(PrognoseToJSONName(PB.Prognose())).Ende(",");
    J.Zeile(2).Name("npFaecher").NPFaecher(PB.GetNPFaecher(PB.Prognose())).Ende(",");
    J.Zeile(2).Name("log").Log(PB.PrognoseErgebnis()).Ende();
}

void SchreibeAuswertung(tJSONZeilen& J, tPrognoseBerechnung& PB, tPrognose Abschluss, bool Letzte)
{
    const QByteArrayView Ende = Letzte ? QByteArrayView() : QByteArrayView(",");
    // Every evaluation starts from the grades as entered.
    PB.PopNotenFromOrg();
    PB.PopNiveauFromOrg();
    const QString Name = PrognoseToJSONName(Abschluss);
    const bool OhneAuswertung =
        Abschluss == pEESA || (Abschluss == pESA && PB.ASDJahrgang() == u"10"); // ESA came with grade 10
    if (OhneAuswertung) {
        J.Zeile(1).Text(Name).Roh(": null").Ende(Ende);
        return;
    }
    QString Doku;
    QString NPFaecher;
    const bool Erworben = PB.GetPrognoseInfo(Doku, Abschluss, NPFaecher);
    J.Zeile(1).Text(Name).Ende(": {");
    J.Zeile(2).Name("erworben").Wahrheitswert(Erworben).Ende(",");
    J.Zeile(2).Name("abschluss");
    if (Erworben)
        J.Text(Name);
    else
        J.Roh("null");
    J.Ende(",");
    J.Zeile(2).Name("npFaecher").NPFaecher(NPFaecher).Ende(",");
    J.Zeile(2).Name("log").Log(Doku).Ende();
    J.Zeile(1).Roh("}").Ende(Ende);
}

} // namespace

void JSONTextAnhaengen(QByteArray& Aus, QStringView Text)
{
    char* z = Platz(Aus, Text.size());
    *z++ = '"';
    SchreibeJSONInhalt(z, Text, 0, false);
    *z++ = '"';
    Abschliessen(Aus, z);
}

void PrognoseJSONAnhaengen(tPrognoseBerechnung& PB, QByteArray& Aus, QByteArrayView ErsteMitglieder)
{
    // The rows may still hold what the last calculation adjusted (levels,
    // computed learning-area grades, trial grades of the counselling); the
    // document and its evaluations work on the grades as entered.
    PB.StelleEingabeWiederHer();

    tJSONZeilen J(Aus);
    J.Zeile(0).Ende("{");
    J.Roh(ErsteMitglieder);
    SchreibeEingabe(J, PB);
    SchreibePrognose(J, PB);
    J.Zeile(1).Ende("},");
    SchreibeAuswertung(J, PB, pESA, false);
    SchreibeAuswertung(J, PB, pEESA, false);
    SchreibeAuswertung(J, PB, pMSA, false);
    SchreibeAuswertung(J, PB, pMSAQ, true);
    J.Zeile(0).Ende("}");
}

QByteArray PrognoseJSON(tPrognoseBerechnung& PB)
{
    QByteArray Aus;
    PrognoseJSONAnhaengen(PB, Aus);
    return Aus;
}

bool SchreibePrognoseJSON(const QByteArray& Dokument, const QString& FileName, QString& Fehler)
{
    QSaveFile Datei(FileName);
    if (Datei.open(QIODevice::WriteOnly) && Datei.write(Dokument) == Dokument.size() && Datei.commit())
        return true;
    Fehler = QStringLiteral("Die Prognosedaten konnten nicht in die Datei '") + FileName +
             QStringLiteral("' geschrieben werden: ") + Datei.errorString();
    return false;
}

QString JSONZeichenkette(QStringView Text)
{
    QByteArray Aus;
    JSONTextAnhaengen(Aus, Text);
    return QString::fromUtf8(Aus);
}
