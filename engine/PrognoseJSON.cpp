#include "engine/PrognoseJSON.h"

#include "engine/FachListe.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"

#include <QList>
#include <QSaveFile>
#include <QtAlgorithms>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The document is written by hand: QJsonObject sorts its keys, and the
// receivers expect the members in their fixed order and one line per subject.
// It is written as UTF-8 straight into the output, line by line: the log
// lines of the documentation make up most of it.

namespace {

// Appends the leading characters of Text that need no escape (printable ASCII
// other than the quote and the backslash) and returns how many they were. It
// takes eight characters per step: the documentation is mostly such text, and
// its markup puts a quote every few characters. The eight bytes are stored
// whole; the caller's room of 6 bytes per character covers them.
qsizetype SchreibeEinfacheZeichen(char* Ziel, const char16_t* Text, qsizetype Anzahl)
{
    qsizetype n = 0;
#if defined(__SSE2__)
    const __m128i Unter = _mm_set1_epi16(0x1F);
    const __m128i Ueber = _mm_set1_epi16(0x80);
    const __m128i Anfuehrung = _mm_set1_epi16(u'"');
    const __m128i Rueckstrich = _mm_set1_epi16(u'\\');
    while (n + 8 <= Anzahl) {
        const __m128i Z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + n));
        // Signed comparisons: everything from 0x8000 on is negative and fails the first one.
        const __m128i Druckbar = _mm_and_si128(_mm_cmpgt_epi16(Z, Unter), _mm_cmplt_epi16(Z, Ueber));
        const __m128i Besonders = _mm_or_si128(_mm_cmpeq_epi16(Z, Anfuehrung), _mm_cmpeq_epi16(Z, Rueckstrich));
        const unsigned Maske = unsigned(_mm_movemask_epi8(_mm_andnot_si128(Besonders, Druckbar)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(Ziel + n), _mm_packus_epi16(Z, Z));
        if (Maske != 0xFFFF)
            return n + qCountTrailingZeroBits(~Maske) / 2;
        n += 8;
    }
#endif
    while (n < Anzahl) {
        const char16_t Z = Text[n];
        if (Z < 0x20 || Z >= 0x80 || Z == u'"' || Z == u'\\')
            break;
        Ziel[n++] = char(Z);
    }
    return n;
}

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
        const qsizetype Einfach = SchreibeEinfacheZeichen(z, p, Ende - p);
        z += Einfach;
        p += Einfach;
        if (p == Ende)
            break;
        const char16_t Z = *p;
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

// Writes the lines of the document and their indentation straight into the
// output: the bytes go through a pointer into room taken ahead, and the output
// gets its true size when the document is done.
class tJSONZeilen
{
public:
    explicit tJSONZeilen(QByteArray& Aus) : FAus(Aus), FPos(Aus.size()) {}
    ~tJSONZeilen() { FAus.resize(FPos); }
    tJSONZeilen(const tJSONZeilen&) = delete;
    tJSONZeilen& operator=(const tJSONZeilen&) = delete;

    // A new line at the depth; its text follows through the other calls.
    tJSONZeilen& Zeile(int Tiefe)
    {
        char* z = Raum(2 * Tiefe);
        std::memset(z, ' ', 2 * Tiefe);
        FPos += 2 * Tiefe;
        return *this;
    }
    tJSONZeilen& Roh(QByteArrayView Text)
    {
        char* z = Raum(Text.size());
        if (!Text.isEmpty())
            std::memcpy(z, Text.data(), Text.size());
        FPos += Text.size();
        return *this;
    }
    tJSONZeilen& Text(QStringView Text)
    {
        char* z = Raum(6 * Text.size() + 2);
        *z++ = '"';
        SchreibeJSONInhalt(z, Text, 0, false);
        *z++ = '"';
        Bis(z);
        return *this;
    }
    // "Name": ...
    tJSONZeilen& Name(QByteArrayView Name)
    {
        char* z = Raum(Name.size() + 4);
        *z++ = '"';
        std::memcpy(z, Name.data(), Name.size());
        z += Name.size();
        std::memcpy(z, "\": ", 3);
        Bis(z + 3);
        return *this;
    }
    tJSONZeilen& Ganzzahl(int Wert)
    {
        char Ziffern[12];
        char* e = Ziffern + sizeof Ziffern;
        char* a = e;
        unsigned Betrag = Wert < 0 ? 0u - unsigned(Wert) : unsigned(Wert);
        do {
            *--a = char('0' + Betrag % 10);
            Betrag /= 10;
        } while (Betrag != 0);
        if (Wert < 0)
            *--a = '-';
        return Roh(QByteArrayView(a, e - a));
    }
    tJSONZeilen& Zahl(int Wert)
    {
        if (Wert == -1)
            return Roh("null");
        return Ganzzahl(Wert);
    }
    tJSONZeilen& Wahrheitswert(bool Wert) { return Roh(Wert ? QByteArrayView("true") : QByteArrayView("false")); }
    // A string array on one line, or null.
    tJSONZeilen& TextListe(const QList<QStringView>& Liste)
    {
        if (Liste.isEmpty())
            return Roh("null");
        Roh("[");
        for (qsizetype i = 0; i < Liste.size(); ++i) {
            if (i > 0)
                Roh(", ");
            Text(Liste.at(i));
        }
        return Roh("]");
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
        char* z = Raum(6 * (Text.size() + 1) + 2);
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
        Bis(z);
        return *this;
    }
    void Ende(QByteArrayView Text = {})
    {
        Roh(Text);
        Roh("\r\n");
    }

private:
    // Room for Anzahl more bytes at the write position, which it returns.
    char* Raum(qsizetype Anzahl)
    {
        if (FAus.size() - FPos < Anzahl)
            FAus.resize(std::max(FPos + Anzahl, 2 * FAus.size() + 4096));
        return FAus.data() + FPos;
    }
    void Bis(const char* Ende) { FPos = Ende - FAus.constData(); }

    QByteArray& FAus;
    qsizetype FPos; // end of what is written; beyond it lies the room taken ahead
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

    int Faecher[MaxFaecher];
    int Anzahl = 0;
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i)
        if (PB.FachZeile(i).FGNote > 0)
            Faecher[Anzahl++] = i;
    if (Anzahl == 0) {
        J.Zeile(2).Ende("\"faecher\": []");
    } else {
        J.Zeile(2).Ende("\"faecher\": [");
        for (int n = 0; n < Anzahl; ++n) {
            const tPFach& F = PB.FachZeile(Faecher[n]);
            const QStringView Kuerzel =
                F.Kuerzel.compare(u"WPU", Qt::CaseInsensitive) == 0 ? QStringView(u"WP1") : QStringView(F.Kuerzel);
            const QStringView Kursart =
                (F.Niveau == u"E" || F.Niveau == u"G") ? QStringView(F.Niveau) : QStringView(u"Sonstige");
            J.Zeile(3).Roh("{").Name("kuerzel").Text(Kuerzel);
            J.Roh(", ").Name("note").Ganzzahl(F.FGNote);
            J.Roh(", ").Name("kursart").Text(Kursart);
            J.Roh(", ").Name("bezeichnung").Text(F.Bezeichnung);
            if (F.Kuerzel == u"E" || (!F.Fach.isEmpty() && PB.IsZusaetzlicheFremdsprache(F.Fach)))
                J.Roh(", ").Name("istFremdsprache").Roh("true");
            J.Roh("}");
            J.Ende(n + 1 < Anzahl ? QByteArrayView(",") : QByteArrayView());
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
    const qsizetype Alt = Aus.size();
    Aus.resize(Alt + 6 * Text.size() + 2);
    char* z = Aus.data() + Alt;
    *z++ = '"';
    SchreibeJSONInhalt(z, Text, 0, false);
    *z++ = '"';
    Aus.resize(z - Aus.constData());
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
    // The order matters: commit replaces the target only after a complete write. A short write or
    // -1 differs from the size and ends the chain; the temporary file is then discarded with
    // Datei. Fehler is set only on failure.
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
