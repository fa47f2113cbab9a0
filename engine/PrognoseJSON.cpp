#include "engine/PrognoseJSON.h"

#include "engine/FachListe.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"

#include <QSaveFile>
#include <QStringList>

// The document is written by hand: QJsonObject sorts its keys, and the
// receivers expect the members in their fixed order and one line per subject.

namespace {

const QString Zeilenende = QStringLiteral("\r\n");

void JSONText(QString& Aus, QStringView Text)
{
    Aus += u'"';
    // The documentation lines are long and need escaping only here and there:
    // copy the runs in between as a whole.
    qsizetype Lauf = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t Z = Text[i].unicode();
        if (Z >= 0x20 && Z != u'"' && Z != u'\\')
            continue;
        Aus += Text.mid(Lauf, i - Lauf);
        Lauf = i + 1;
        switch (Z) {
        case u'"':
            Aus += u"\\\"";
            break;
        case u'\\':
            Aus += u"\\\\";
            break;
        case u'\b':
            Aus += u"\\b";
            break;
        case u'\f':
            Aus += u"\\f";
            break;
        case u'\n':
            Aus += u"\\n";
            break;
        case u'\r':
            Aus += u"\\r";
            break;
        case u'\t':
            Aus += u"\\t";
            break;
        default:
            Aus += QStringLiteral("\\u%1").arg(int(Z), 4, 16, QChar(u'0'));
        }
    }
    Aus += Text.mid(Lauf);
    Aus += u'"';
}

QString JSONText(QStringView Text)
{
    QString Aus;
    JSONText(Aus, Text);
    return Aus;
}

// A string array on one line, or null.
QString JSONTextListe(const QStringList& Liste)
{
    if (Liste.isEmpty())
        return QStringLiteral("null");
    QString Aus = QStringLiteral("[");
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        if (i > 0)
            Aus += u", ";
        JSONText(Aus, Liste.at(i));
    }
    Aus += u']';
    return Aus;
}

// A re-examination text split at its own delimiter; the pieces stay as they are.
QString NPFaecherJSON(const QString& NPFaecher)
{
    if (NPFaecher.isEmpty())
        return QStringLiteral("null");
    return JSONTextListe(NPFaecher.split(TrennzeichenErmitteln(NPFaecher)));
}

// The lines of a documentation text (CR, LF or CR LF), empty lines kept.
QString LogJSON(const QString& Doku)
{
    if (Doku.isEmpty())
        return QStringLiteral("null");
    const QStringView Text(Doku);
    QString Aus;
    Aus.reserve(Doku.size() + Doku.size() / 8 + 16);
    Aus += u'[';
    qsizetype Anfang = 0;
    bool Erste = true;
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && Text[i] != u'\r' && Text[i] != u'\n')
            continue;
        if (!Erste)
            Aus += u", ";
        Erste = false;
        JSONText(Aus, Text.mid(Anfang, i - Anfang));
        if (i < Text.size() && Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')
            ++i;
        Anfang = i + 1;
    }
    Aus += u']';
    return Aus;
}

QString Zahl(int Wert)
{
    return Wert == -1 ? QStringLiteral("null") : QString::number(Wert);
}

QString Wahrheitswert(bool Wert)
{
    return Wert ? QStringLiteral("true") : QStringLiteral("false");
}

// Collects the lines of the document and their indentation.
class tJSONZeilen
{
public:
    void Zeile(int Tiefe, const QString& Text)
    {
        FText += QString(Tiefe * 2, u' ');
        FText += Text;
        FText += Zeilenende;
    }
    QByteArray Utf8() const { return FText.toUtf8(); }

private:
    QString FText;
};

QString Mitglied(const QString& Name, const QString& Wert)
{
    return JSONText(Name) + QStringLiteral(": ") + Wert;
}

void SchreibeEingabe(tJSONZeilen& J, const tPrognoseBerechnung& PB)
{
    J.Zeile(1, QStringLiteral("\"input\": {"));
    J.Zeile(2, Mitglied(QStringLiteral("schuljahr"), Zahl(PB.Schuljahr())) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("abschnitt"), Zahl(PB.Abschnitt())) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("jahrgang"),
                        PB.ASDJahrgang().isEmpty() ? QStringLiteral("null") : JSONText(PB.ASDJahrgang())) +
                   u',');
    J.Zeile(2, Mitglied(QStringLiteral("klw-s1"), JSONText(KLWVersionAusText(PB.PrognoseErgebnis()))) + u',');

    QStringList Faecher;
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i) {
        const tPFach F = PB.GetFach(i);
        if (F.FGNote <= 0)
            continue;
        const QString Kuerzel = F.Kuerzel.compare(u"WPU", Qt::CaseInsensitive) == 0 ? QStringLiteral("WP1") : F.Kuerzel;
        const QString Kursart = (F.Niveau == u"E" || F.Niveau == u"G") ? F.Niveau : QStringLiteral("Sonstige");
        QString Objekt = u'{' + Mitglied(QStringLiteral("kuerzel"), JSONText(Kuerzel)) + QStringLiteral(", ") +
                         Mitglied(QStringLiteral("note"), QString::number(F.FGNote)) + QStringLiteral(", ") +
                         Mitglied(QStringLiteral("kursart"), JSONText(Kursart)) + QStringLiteral(", ") +
                         Mitglied(QStringLiteral("bezeichnung"), JSONText(F.Bezeichnung));
        if (F.Kuerzel == u"E" || (!F.Fach.isEmpty() && PB.IsZusaetzlicheFremdsprache(F.Fach)))
            Objekt += QStringLiteral(", ") + Mitglied(QStringLiteral("istFremdsprache"), QStringLiteral("true"));
        Objekt += u'}';
        Faecher << Objekt;
    }
    if (Faecher.isEmpty()) {
        J.Zeile(2, QStringLiteral("\"faecher\": []"));
    } else {
        J.Zeile(2, QStringLiteral("\"faecher\": ["));
        for (qsizetype i = 0; i < Faecher.size(); ++i)
            J.Zeile(3, Faecher.at(i) + (i + 1 < Faecher.size() ? QStringLiteral(",") : QString()));
        J.Zeile(2, QStringLiteral("]"));
    }
    J.Zeile(1, QStringLiteral("},"));
}

void SchreibePrognose(tJSONZeilen& J, const tPrognoseBerechnung& PB)
{
    J.Zeile(1, QStringLiteral("\"Prognose\": {"));
    J.Zeile(2, Mitglied(QStringLiteral("abschluss"), JSONText(PrognoseToJSONName(PB.Prognose()))) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("npFaecher"), NPFaecherJSON(PB.GetNPFaecher(PB.Prognose()))) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("log"), LogJSON(PB.PrognoseErgebnis())));
}

void SchreibeAuswertung(tJSONZeilen& J, tPrognoseBerechnung& PB, tPrognose Abschluss, bool Letzte)
{
    const QString Ende = Letzte ? QString() : QStringLiteral(",");
    // Every evaluation starts from the grades as entered.
    PB.PopNotenFromOrg();
    PB.PopNiveauFromOrg();
    const QString Name = JSONText(PrognoseToJSONName(Abschluss));
    const bool OhneAuswertung =
        Abschluss == pEESA || (Abschluss == pESA && PB.ASDJahrgang() == u"10"); // ESA came with grade 10
    if (OhneAuswertung) {
        J.Zeile(1, Name + QStringLiteral(": null") + Ende);
        return;
    }
    QString Doku;
    QString NPFaecher;
    const bool Erworben = PB.GetPrognoseInfo(Doku, Abschluss, NPFaecher);
    J.Zeile(1, Name + QStringLiteral(": {"));
    J.Zeile(2, Mitglied(QStringLiteral("erworben"), Wahrheitswert(Erworben)) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("abschluss"),
                        Erworben ? JSONText(PrognoseToJSONName(Abschluss)) : QStringLiteral("null")) +
                   u',');
    J.Zeile(2, Mitglied(QStringLiteral("npFaecher"), NPFaecherJSON(NPFaecher)) + u',');
    J.Zeile(2, Mitglied(QStringLiteral("log"), LogJSON(Doku)));
    J.Zeile(1, u'}' + Ende);
}

} // namespace

QByteArray PrognoseJSON(tPrognoseBerechnung& PB)
{
    // The rows may still hold what the last calculation adjusted (levels,
    // computed learning-area grades, trial grades of the counselling); the
    // document and its evaluations work on the grades as entered.
    PB.StelleEingabeWiederHer();

    tJSONZeilen J;
    J.Zeile(0, QStringLiteral("{"));
    SchreibeEingabe(J, PB);
    SchreibePrognose(J, PB);
    J.Zeile(1, QStringLiteral("},"));
    SchreibeAuswertung(J, PB, pESA, false);
    SchreibeAuswertung(J, PB, pEESA, false);
    SchreibeAuswertung(J, PB, pMSA, false);
    SchreibeAuswertung(J, PB, pMSAQ, true);
    J.Zeile(0, QStringLiteral("}"));
    return J.Utf8();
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
    return JSONText(Text);
}
