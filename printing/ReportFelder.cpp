/*
 * Computes the values behind the template fields and assembles them into the data tree.
 * BaueReportDaten makes the school record and adds one student record per selected student, each
 * with its subjects and, if asked for, its parents. Values come from the handed-over prognosis
 * data, completed by the host's student record, dates and address lines. Where the host knows
 * nothing, fields are still set, mostly to empty text. The letter phrases are built by small
 * functions that depend only on their arguments.
 */
#include "printing/ReportFelder.h"

#include "engine/ErgebnisText.h"
#include "engine/Prognose.h"
#include "engine/Uhr.h"

namespace {

// Separates the parts of an address line; the spaces belong to it, so a dash inside a name without
// spaces does not split.
const QString kTrenner = QStringLiteral(" — ");
constexpr int kMaennlich = 3;

// Parts beyond the end of the line read as empty, so short address lines need no check by the
// callers. Nr must be at least 1.
QString teil(const QStringList& T, int Nr) // 1-based, as the fields are numbered
{
    return Nr - 1 < T.size() ? T.at(Nr - 1).trimmed() : QString();
}

QString anreden(const QStringList& T, bool Formal)
{
    QString s;
    // The two parents start at parts 1 and 5, each with form of address, title, surname and first
    // name. For the second one the surname is thus part 5 + 2 = 7 and the first name part 8.
    for (int erste : {1, 5}) {
        const QString name = teil(T, erste + 2);
        // A parent without surname is left out, so a single parent yields no stray comma.
        if (name.isEmpty())
            continue;
        const QString anrede = Formal ? BriefGruss(teil(T, erste)) : teil(T, erste);
        if (!s.isEmpty())
            s += QStringLiteral(", ");
        s += anrede + u' ' + teil(T, erste + 3) + u' ' + name;
    }
    // The formal greeting opens a letter and ends with a comma. Parts "Herr", "", "Muster", "Max"
    // give "Sehr geehrter Herr Max Muster," formally and "Herr Max Muster" otherwise.
    if (Formal && !s.isEmpty())
        s += u',';
    return s;
}

// "09" → "9"; a text that is no number stays as it is.
QString klassenstufe(const QString& ASDJahrgang)
{
    bool ok = false;
    const int j = ASDJahrgang.trimmed().toInt(&ok);
    return ok ? QString::number(j) : ASDJahrgang.trimmed();
}

// The host writes dates as "dd.MM.yyyy" or as ISO dates; letters show the former.
QString datum(const QString& Text)
{
    // The first ten characters cut off a time of day: "2024-01-31T00:00:00" becomes "31.01.2024".
    // Text that is no ISO date passes through trimmed.
    const QDate iso = QDate::fromString(Text.left(10), Qt::ISODate);
    return iso.isValid() ? iso.toString(QStringLiteral("dd.MM.yyyy")) : Text.trimmed();
}

// "Fachlehrer;Kurs;" as the class loader joins them.
void zusatzInfo(const QString& ZInfo, QString& Fachlehrer, QString& KursBez)
{
    // The number of semicolons decides: "Abc;K1;" has two and gives teacher "Abc" and course "K1";
    // "Abc;" has one and gives the teacher only. Without a semicolon both stay empty.
    const qsizetype n = ZInfo.count(u';');
    const QStringList f = ZInfo.split(u';');
    Fachlehrer = n >= 1 ? f.at(0) : QString();
    KursBez = n == 2 ? f.at(1) : QString();
}

} // namespace

QString BriefGruss(const QString& Anrede)
{
    if (Anrede == u"Herr")
        return QStringLiteral("Sehr geehrter Herr");
    if (Anrede == u"Frau")
        return QStringLiteral("Sehr geehrte Frau");
    // Any other form of address, an empty one included, gets the neutral greeting.
    return QStringLiteral("Sehr geehrte(r) Herr/Frau");
}

// Empty parts are kept, because the meaning of a part lies in its position; dropping one would
// shift all that follow.
QStringList ErzieherTeile(const QString& Adresszeile)
{
    return Adresszeile.split(kTrenner);
}

QString FormaleAnrede(const QStringList& Teile)
{
    return anreden(Teile, true);
}

QString BriefAnrede(const QStringList& Teile)
{
    return anreden(Teile, false);
}

QString ErzieherAnschreiben(int Geschlecht, const QString& Vorname, const QString& ASDJahrgang, int PrognoseID)
{
    // Class 9 is named only for year "09" with pOA or pESA. The same year with pMSA gives "10", as
    // does any other year.
    const bool neun = ASDJahrgang.trimmed() == u"09" && (PrognoseID == pOA || PrognoseID == pESA);
    return QStringLiteral("bei gleich bleibenden Lernleistungen wird ") +
           (Geschlecht == kMaennlich ? QStringLiteral("Ihr Sohn") : QStringLiteral("Ihre Tochter")) + u' ' + Vorname +
           QStringLiteral(" am Ende der Klasse ") + (neun ? QStringLiteral("9") : QStringLiteral("10")) +
           QStringLiteral(" voraussichtlich den");
}

// Unlike the letter to the parents, this names the student's own year: "09" gives "9", and an
// empty year falls back to "10". Heute is passed in, so the text depends on nothing but its
// arguments.
QString ErzieherRueckantwort(int Geschlecht, const QString& Vorname, const QString& ASDJahrgang, const QDate& Heute)
{
    const QString stufe = klassenstufe(ASDJahrgang);
    return QStringLiteral("Ich habe Ihre Nachricht vom ") + Heute.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" über den voraussichtlichen Abschluss ") +
           (Geschlecht == kMaennlich ? QStringLiteral("meines Sohnes") : QStringLiteral("meiner Tochter")) + u' ' +
           Vorname + QStringLiteral(" am Ende der Klasse ") + (stufe.isEmpty() ? QStringLiteral("10") : stufe) +
           QStringLiteral(" erhalten.");
}

QString PrognoseLangtext(int PrognoseID)
{
    switch (PrognoseID) {
    case pOA:
        return QStringLiteral("kein Abschluss");
    case pESA:
        return QStringLiteral("Erster Schulabschluss");
    case pEESA:
        return QStringLiteral("Erweiterter Erster Schulabschluss");
    case pMSA:
        return QStringLiteral("Mittlerer Schulabschluss");
    case pMSAQ:
        return QStringLiteral("Mittlerer Schulabschluss mit der Berechtigung zum Besuch der Einführungsphase der "
                              "gymnasialen Oberstufe");
    case pMSAQ2:
        return QStringLiteral("Mittlerer Schulabschluss mit der Berechtigung zum Besuch der Qualifikationsphase der "
                              "gymnasialen Oberstufe");
    default:
        // An unknown code gives an empty text, so the field stays blank in the report.
        return {};
    }
}

tReportDatensatz SchulDatensatz(const tVarnikdaten& Schule, int Schuljahr, int Abschnitt)
{
    tReportDatensatz d;
    d.Setze(QStringLiteral("Schulbezeichnung1"), Schule.Schulbezeichnung1);
    d.Setze(QStringLiteral("Schulbezeichnung2"), Schule.Schulbezeichnung2);
    d.Setze(QStringLiteral("Schulbezeichnung3"), Schule.Schulbezeichnung3);
    d.Setze(QStringLiteral("SchulOrt"), Schule.SchulOrt);
    d.Setze(QStringLiteral("Schuljahr"), QString::number(Schuljahr));
    d.Setze(QStringLiteral("Abschnitt"), QString::number(Abschnitt));
    d.Setze(QStringLiteral("SchulLogo"), QString()); // a picture: the frame "SchulLogo" shows it
    return d;
}

// The pointers lead into P, which must outlive the list and stay unchanged meanwhile.
QList<const tPFach*> ReportFaecher(const tPrognoseDaten& P, bool NurMitNoten)
{
    QList<const tPFach*> faecher;
    // Subjects are counted from 1, and the upper bound is capped at MaxFaecher should
    // AnzahlFaecher be larger.
    for (int i = 1; i <= std::min(P.AnzahlFaecher, MaxFaecher); ++i)
        if (!NurMitNoten || !P.Faecher[i].Note.trimmed().isEmpty())
            faecher.append(&P.Faecher[i]);
    return faecher;
}

tReportDatensatz SchuelerDatensatz(const tPrognoseDaten& P, int Index, const tReportAuftrag& A,
                                   tReportHostDienste& Host)
{
    tReportDatensatz d;
    // The code is derived from the text once, so that PrognoseText, PrognoseID and the parents'
    // letter agree with each other.
    const int code = TextToPrognose(P.Prognose);
    d.Setze(QStringLiteral("NachnameVorname"), P.Nachname + QStringLiteral(", ") + P.Vorname);
    d.Setze(QStringLiteral("VornameNachname"), P.Vorname + u' ' + P.Nachname);
    d.Setze(QStringLiteral("Nachname"), P.Nachname);
    d.Setze(QStringLiteral("Vorname"), P.Vorname);
    d.Setze(QStringLiteral("Klasse"), P.Klasse);
    d.Setze(QStringLiteral("Prognose"), P.Prognose);
    d.Setze(QStringLiteral("PrognoseText"), PrognoseLangtext(code));
    d.Setze(QStringLiteral("PrognoseErgebnis"), ErgebnisAlsText(P.PrognoseErgebnis, false).trimmed());
    d.Setze(QStringLiteral("SchuelerID"), QString::number(Index));
    d.Setze(QStringLiteral("PrognoseID"), QString::number(code));

    // A negative index means that the student has no host record, and the host is not asked. All
    // fields taken from s then need a substitute: -1 for Geschlecht, empty text for the others.
    const std::optional<tVarnikSchueler> s =
        P.VarnikSchuelerIDx >= 0 ? Host.Schueler(P.VarnikSchuelerIDx) : std::nullopt;
    d.Setze(QStringLiteral("Geschlecht"), QString::number(s ? s->Geschlecht : -1));
    d.Setze(QStringLiteral("ASDJahrgang"), s ? s->ASDJahrgang : QString());
    d.Setze(QStringLiteral("Geburtsdatum"), s ? datum(s->Geburtsdatum) : QString());
    d.Setze(QStringLiteral("GSEmpfehlung"), s ? s->GSEmpfehlung : QString());
    tVarnikLADaten la;
    // The order matters: s is tested before s->ID is read, and la is used below only if the host
    // returned true.
    const bool mitLA = s && Host.LADaten(s->ID, A.Schuljahr, A.Abschnitt, la);
    d.Setze(QStringLiteral("KonferenzDatum"), mitLA ? datum(la.Konferenzdatum) : QString());
    d.Setze(QStringLiteral("ZeugnisDatum"), mitLA ? datum(la.Zeugnisdatum) : QString());

    QList<tReportDatensatz>& leistungen = d.Pipeline(QStringLiteral("SchuelerLeistungen"));
    for (const tPFach* f : ReportFaecher(P, A.NurFaecherMitNoten)) {
        tReportDatensatz l;
        QString lehrer, kurs;
        zusatzInfo(f->ZInfo, lehrer, kurs);
        l.Setze(QStringLiteral("Gruppe"), f->Gruppe);
        l.Setze(QStringLiteral("FachBez"), f->Bezeichnung);
        l.Setze(QStringLiteral("FachKrz"), f->Kuerzel);
        l.Setze(QStringLiteral("KursBez"), kurs);
        l.Setze(QStringLiteral("Niveau"), f->Niveau);
        l.Setze(QStringLiteral("NotenKrz"), f->Note);
        l.Setze(QStringLiteral("Fachlehrer"), lehrer);
        leistungen.append(l);
    }

    // Fetching the pipeline creates it, so a student without parents, or a run that does not need
    // them, still has an empty one.
    QList<tReportDatensatz>& erzieher = d.Pipeline(QStringLiteral("SchuelerErzieher"));
    if (!A.MitErziehern || P.VarnikSchuelerIDx < 0)
        return d;
    const QStringList zeilen = Host.ErzAdressen(P.VarnikSchuelerIDx);
    // The order must match the parts of an address line, as the loop below pairs them by position:
    // index 0, "Anrede1", takes part 1, and index 8, "ErzStrasse", takes part 9.
    static const char* const kFelder[] = {"Anrede1", "Titel1",   "Name1",      "Vorname1", "Anrede2", "Titel2",
                                          "Name2",   "Vorname2", "ErzStrasse", "ErzPLZ",   "ErzOrt"};
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QStringList t = ErzieherTeile(zeilen.at(z));
        tReportDatensatz e;
        // Counted from 0 within each student, so the value is not unique across students.
        e.Setze(QStringLiteral("ErzieherID"), QString::number(z));
        e.Setze(QStringLiteral("FormaleAnrede"), FormaleAnrede(t));
        e.Setze(QStringLiteral("BriefAnrede"), BriefAnrede(t));
        e.Setze(QStringLiteral("ErzieherAnschreiben"),
                s ? ErzieherAnschreiben(s->Geschlecht, P.Vorname, s->ASDJahrgang, code) : QString());
        e.Setze(QStringLiteral("ErzieherRueckantwort"),
                s ? ErzieherRueckantwort(s->Geschlecht, P.Vorname, s->ASDJahrgang, tUhr::Heute()) : QString());
        for (int f = 0; f < int(std::size(kFelder)); ++f)
            e.Setze(QLatin1String(kFelder[f]), teil(t, f + 1));
        erzieher.append(e);
    }
    return d;
}

// The students get consecutive numbers in the order of Auswahl: with ErsterIndex 1 and three
// students, SchuelerID runs from 1 to 3. For a document of one student, ErsterIndex is that
// student's key.
tReportDaten BaueReportDaten(const QList<tPrognoseDaten>& Auswahl, int ErsterIndex, const tReportAuftrag& A,
                             tReportHostDienste& Host, const tVarnikdaten& Schule, const QByteArray& Logo)
{
    tReportDaten daten;
    daten.SchulLogo = Logo;
    daten.Wurzel = SchulDatensatz(Schule, A.Schuljahr, A.Abschnitt);
    daten.Wurzel.Pipeline(QStringLiteral("Schuldaten")).append(daten.Wurzel);
    // The reference points into the root's map; filling the list through it spares a lookup per
    // student.
    QList<tReportDatensatz>& schueler = daten.Wurzel.Pipeline(QStringLiteral("LerngruppenSchueler"));
    for (qsizetype i = 0; i < Auswahl.size(); ++i)
        schueler.append(SchuelerDatensatz(Auswahl.at(i), ErsterIndex + int(i), A, Host));
    return daten;
}
