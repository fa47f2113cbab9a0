/*
 * Turns a student's grade history into a grid of texts and answers from those texts everything the
 * window, the export and the charts ask. Baue comes first: it fills m_zellen, and until then the
 * grid has no cells. Markers put into the texts while building, such as "!" and "[-]", are the
 * only record of warnings and uncounted periods, so the colour queries search for them later. The
 * sections likewise read the grades back out of the cells, and the export asks the grid cell by
 * cell.
 */
#include "overviews/Leistungsdatenuebersicht.h"

#include "app/messages/Gruppenprozess.h"

#include <QHash>
#include <QLocale>

namespace {

// Green and red serve both the grid's grade texts and the chart's bars, so a change here shows in
// both.
const QColor kGruen(0x00, 0x80, 0x00);
const QColor kBlau(0x00, 0x00, 0xFF);
const QColor kRot(0xFF, 0x00, 0x00);
const QColor kGelb(0xFF, 0xFF, 0x00);
const QColor kSilber(0xC0, 0xC0, 0xC0);

// A number as the host stores it in a text field; anything else is 0.
double AlsZahl(const QString& Text)
{
    const QString t = Text.trimmed();
    bool ok = false;
    const double wert = QString(t).replace(u',', u'.').toDouble(&ok);
    return ok ? wert : 0;
}

// Two texts on two lines; the break only when both have something.
QString Zweizeilig(const QString& Oben, const QString& Unten)
{
    const QString o = Oben.trimmed();
    const QString u = Unten.trimmed();
    return o.isEmpty() || u.isEmpty() ? o + u : o + u'\n' + u;
}

// Adds a line to a text, after a break unless the text is still empty.
void Anhaengen(QString& Text, const QString& Zeile)
{
    Text += Text.isEmpty() ? Zeile : u'\n' + Zeile;
}

// FS_G decides alone: when it is blank or 0 the cell stays empty, whatever FS_U says. With "12"
// and "3" the result is "12 (3)", with "12" and "0" just "12".
QString Fehltext(const taSLeistungsDaten& LA)
{
    if (AlsZahl(LA.FS_G) == 0)
        return {};
    return AlsZahl(LA.FS_U) != 0 ? LA.FS_G + QStringLiteral(" (") + LA.FS_U + u')' : LA.FS_G;
}

QString Bemerkungsmarken(const taSLeistungsDaten& LA)
{
    QStringList marken;
    if (!LA.ZeugnisBem.isEmpty())
        marken << QStringLiteral("[Z]");
    if (!LA.AuSBem.isEmpty())
        marken << QStringLiteral("[A]");
    if (!LA.AUEBem.isEmpty())
        marken << QStringLiteral("[E]");
    return marken.join(u' ');
}

// Hintergrund searches header row 3 for "[-]" to grey the period, so the marker must stay the same
// in both places.
QString Versetzungstext(const taSLeistungsDaten& LA)
{
    const QString wertung = LA.SemesterGewertet ? QStringLiteral("[+]") : QStringLiteral("[-]");
    return LA.VersetzungKrz.isEmpty() ? wertung : LA.VersetzungKrz + u' ' + wertung;
}

QString Notendetails(const taNote& N)
{
    QString text = Zweizeilig(N.Kurs, N.FL);
    if (N.FFS_G > 0)
        Anhaengen(text, QStringLiteral("%1/%2").arg(N.FFS_G).arg(N.FFS_U));
    if (N.Warnung)
        Anhaengen(text, N.WarnDatum.isEmpty() ? QStringLiteral("(w)") : QStringLiteral("[W]"));
    if (!N.FABemerkung.isEmpty())
        Anhaengen(text, QStringLiteral("(B)"));
    // The sign is turned for display: a Hochrechnung of -9 reads "Jg. 9".
    if (N.Hochrechnung != 0)
        Anhaengen(text, QStringLiteral("Jg. %1").arg(-N.Hochrechnung));
    return text;
}

QString Notentext(const taNote& N)
{
    QString note = N.Note;
    // The stars go on before the "!", which must be the first character for Anzeigetext and
    // Hintergrund to find it: "3" becomes "*3*", then "!*3*". Because of the leading star,
    // Notenwert gives 0 and the grade stays out of both sections.
    if (N.Hochrechnung != 0)
        note = note.isEmpty() ? QStringLiteral("*?*") : u'*' + note + u'*';
    if (N.Warnung && !N.WarnDatum.isEmpty())
        note.prepend(u'!');
    return note;
}

// A subject entered more than once in a period is told apart by "/1", "/2" ...
// in entry order, so that each entry keeps its own row.
QList<taNote> Durchnummeriert(QList<taNote> Noten)
{
    QHash<QString, int> anzahl;
    // Counting needs a pass of its own, since the first entry must already know that another
    // follows: M, D, M becomes M/1, D, M/2.
    for (const taNote& n : Noten)
        if (!n.Fach.isEmpty())
            ++anzahl[n.Fach];
    QHash<QString, int> laufend;
    for (taNote& n : Noten)
        if (!n.Fach.isEmpty() && anzahl.value(n.Fach) > 1)
            n.Fach += u'/' + QString::number(++laufend[n.Fach]);
    return Noten;
}

// The subjects in the school's order; those the order does not know follow
// in the order they were found, so that no grade of the history is left out.
QStringList Sortiert(const QStringList& Gesammelt, const QString& Sortierung)
{
    QStringList ergebnis;
    // Case is ignored in matching, but the spelling from the history is kept, because Baue later
    // compares with ==. The contains test keeps a code listed twice in the order from giving two
    // rows.
    for (const QString& fach : Sortierung.split(u'|', Qt::SkipEmptyParts))
        for (const QString& g : Gesammelt)
            if (!ergebnis.contains(g) && g.compare(fach, Qt::CaseInsensitive) == 0)
                ergebnis << g;
    for (const QString& g : Gesammelt)
        if (!ergebnis.contains(g))
            ergebnis << g;
    return ergebnis;
}

} // namespace

void tLDGitter::Baue(const tSchuelerLeistungsdaten& Historie, const tLDGitterVorgaben& Vorgaben)
{
    // Starts over with a single empty cell, which is all that remains when the history has no
    // subject. m_mitDaten stays false then, so there are no fixed rows or columns and no colours.
    m_zellen = {QStringList{QString()}};
    m_mitDaten = false;
    m_einspaltig = Vorgaben.Einspaltig;

    QList<QList<taNote>> noten;
    QStringList faecher;
    for (const taSLeistungsDaten& la : Historie.LD) {
        // noten runs parallel to Historie.LD and is read by the same index below, so periods that
        // are not shown get their entry too. Their subjects also get a row.
        noten << Durchnummeriert(la.Noten);
        for (const taNote& n : noten.last())
            if (!n.Fach.isEmpty() && !faecher.contains(n.Fach))
                faecher << n.Fach;
    }
    if (faecher.isEmpty() || Historie.LD.isEmpty())
        return;
    faecher = Sortiert(faecher, Vorgaben.FaecherSortierung);

    const int zeilen = int(faecher.size()) + LDHeaderAnzahl;
    // Each row begins with its label cell only; the periods append their columns. Spaltenzahl
    // looks at the first row alone, so all rows must keep the same length.
    m_zellen = QList<QStringList>(zeilen, QStringList{QString()});
    m_zellen[0][0] = QStringLiteral("Sj./LA");
    m_zellen[1][0] = QStringLiteral("Kla./KL.");
    m_zellen[2][0] =
        Historie.Jahrgang > 8 && Vorgaben.SchulformGEGMSK ? QStringLiteral("Fehl. / Prog.") : QStringLiteral("Fehl.");
    m_zellen[3][0] = QStringLiteral("sonst.");
    for (int i = 0; i < faecher.size(); ++i)
        m_zellen[LDHeaderAnzahl + i][0] = faecher.at(i);

    for (int p = 0; p < Historie.LD.size(); ++p) {
        const taSLeistungsDaten& la = Historie.LD.at(p);
        // A period with a section outside 1 to 4 is left out unless it is the last of the history.
        // That one is shown with an empty section name, which is why the lookup in AbschnittsBez
        // is guarded again below.
        if ((la.Abschnitt < 1 || la.Abschnitt > 4) && p != Historie.LD.size() - 1)
            continue;
        QStringList links(zeilen), rechts(zeilen);
        links[0] = QString::number(la.Jahr);
        rechts[0] = la.Abschnitt >= 1 && la.Abschnitt <= 4 ? Vorgaben.AbschnittsBez.at(la.Abschnitt - 1) : QString();
        links[1] = la.Klasse;
        rechts[1] = la.KLehrer;
        links[2] = Fehltext(la);
        rechts[2] = la.Jahrgang >= 8 ? la.Abschluss : QString();
        links[3] = Bemerkungsmarken(la);
        rechts[3] = Versetzungstext(la);
        // The left column is hidden in this mode but still built, so that the column arithmetic
        // holds. Year and class would vanish with it and therefore move above the section and the
        // teacher.
        if (m_einspaltig) {
            rechts[0] = Zweizeilig(links[0], rechts[0]);
            rechts[1] = Zweizeilig(links[1], rechts[1]);
        }
        // A subject without an entry in this period leaves both its cells empty; the first
        // matching entry fills them.
        for (int i = 0; i < faecher.size(); ++i)
            for (const taNote& n : noten.at(p))
                if (n.Fach == faecher.at(i)) {
                    links[LDHeaderAnzahl + i] = Notendetails(n);
                    rechts[LDHeaderAnzahl + i] = Notentext(n);
                    break;
                }
        // Both columns go to every row, so the k-th period shown, counted from 0, lies in columns
        // 2k+1 and 2k+2.
        for (int R = 0; R < zeilen; ++R)
            m_zellen[R] << links.at(R) << rechts.at(R);
    }
    m_mitDaten = true;
}

QString tLDGitter::Zelle(int Zeile, int Spalte) const
{
    if (Zeile < 0 || Zeile >= Zeilenzahl() || Spalte < 0 || Spalte >= Spaltenzahl())
        return {};
    return m_zellen.at(Zeile).at(Spalte);
}

QString tLDGitter::Anzeigetext(int Zeile, int Spalte) const
{
    const QString text = Zelle(Zeile, Spalte);
    // Only one marker character is removed, so "!5" shows as "5"; a lone "#" is a text of its own
    // and stays.
    if (text.startsWith(u'!') || (text.startsWith(u'#') && text != u"#"))
        return text.mid(1);
    return text;
}

bool tLDGitter::IstNotenzelle(int Zeile, int Spalte) const
{
    return m_mitDaten && Zeile >= LDHeaderAnzahl && Spalte > 0 && Spalte % 2 == 0;
}

bool tLDGitter::GroessereSchrift(int Zeile, int Spalte) const
{
    return IstNotenzelle(Zeile, Spalte) && !Zelle(Zeile, Spalte).isEmpty() && !GruppenprozessLaeuft();
}

QColor tLDGitter::Hintergrund(int Zeile, int Spalte, const QColor& Zeilenwechsel) const
{
    if (!m_mitDaten || Zeile < LDHeaderAnzahl || Spalte < 1 || GruppenprozessLaeuft())
        return {};
    // The colour changes with each pair: columns 1 and 2 are white, 3 and 4 take Zeilenwechsel, 5
    // and 6 are white again.
    QColor farbe = Spalte % 4 == 0 || Spalte % 4 == 3 ? Zeilenwechsel : QColor(Qt::white);
    if (Spalte % 2 == 0) {
        if (Zelle(Zeile, Spalte).startsWith(u'!'))
            farbe = kGelb;
        // A period that did not count is greyed over, whatever its grades say.
        if (Zelle(3, Spalte).contains(QStringLiteral("[-]")))
            farbe = kSilber;
    }
    return farbe;
}

QColor tLDGitter::Schriftfarbe(int Zeile, int Spalte) const
{
    if (!IstNotenzelle(Zeile, Spalte) || GruppenprozessLaeuft())
        return {};
    const QString text = Zelle(Zeile, Spalte);
    if (text.startsWith(u'1') || text.startsWith(u'2'))
        return kGruen;
    // Only the exact text "4-" is red; "4", "4+" and the grades of 3 keep the default colour.
    if (text.startsWith(u'5') || text.startsWith(u'6') || text == u"4-")
        return kRot;
    return {};
}

int tLDGitter::Notenwert(const QString& Text)
{
    // "2-" counts as 2 and "E3" as 3, while "E" alone gives 0. Digits up to 9 come through, so
    // callers check for 1 to 6 themselves.
    const int stelle = Text.startsWith(u'E') ? 1 : 0;
    if (Text.size() <= stelle)
        return 0;
    const QChar c = Text.at(stelle);
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

tNotenQuerschnitt tLDGitter::BerechneQuerschnitt(int Spalte) const
{
    tNotenQuerschnitt q;
    int C = Spalte;
    // A click on the details column 3 is moved to its grade column 4.
    if (!m_einspaltig && C > 0 && C % 2 == 1)
        ++C;
    // The label column holds no grades, whatever its texts begin with.
    if (m_mitDaten && C >= 1 && C < Spaltenzahl())
        for (int R = LDHeaderAnzahl; R < Zeilenzahl(); ++R) {
            const int g = Notenwert(Zelle(R, C));
            if (g >= 1 && g <= 6)
                ++q.Verteilung[g - 1];
        }
    int anzahl = 0, summe = 0;
    for (int g = 1; g <= 6; ++g) {
        anzahl += q.Verteilung[g - 1];
        summe += g * q.Verteilung[g - 1];
    }
    // Two grades of 2 and one of 5 give 9 / 3 = 3.00; without any grade the average is 0 instead
    // of a division by zero.
    q.Schnitt = anzahl > 0 ? double(summe) / anzahl : 0;
    q.Titel = QuerschnittTitel(q.Schnitt);
    return q;
}

tNotenLaengsschnitt tLDGitter::BerechneLaengsschnitt(int Zeile) const
{
    tNotenLaengsschnitt l;
    // The columns are compared, not the points: 49 periods make 99 columns and pass, 50 make 101
    // and return just the title with no points.
    if (Spaltenzahl() > tNotenLaengsschnitt::MaxPunkte) {
        l.Titel = QStringLiteral("Fehler: Zu viele Datenpunkte");
        return l;
    }
    l.FA = Zelle(Zeile, 0);
    if (m_mitDaten && Zeile >= LDHeaderAnzahl) {
        int periode = 0;
        // periode advances in the loop header, so a period without a grade still takes its place:
        // grades in the first and third period get X 0 and 2.
        for (int C = 2; C < Spaltenzahl(); C += 2, ++periode) {
            const int g = Notenwert(Zelle(Zeile, C));
            if (g < 1 || g > 6)
                continue;
            // Class and year come from the left column, which is filled even when hidden. Class
            // "7a" and year "2023" give "7a / 23", with the section on the next line.
            l.Werte.append({periode, g,
                            Zelle(1, C - 1) + QStringLiteral(" / ") + Zelle(0, C - 1).mid(2, 2) + u'\n' + Zelle(0, C)});
        }
    }
    l.NAnzahl = int(l.Werte.size());
    l.Titel = LaengsschnittTitel(l.FA);
    return l;
}

// An invalid colour leaves the cell at its default. The grid is held by reference and must outlive
// the export.
QColor tLDGitterExport::Hintergrundfarbe(int Zeile, int Spalte) const
{
    return m_farben ? m_gitter.Hintergrund(Zeile, Spalte, m_zeilenwechsel) : QColor();
}

QColor tLDGitterExport::Schriftfarbe(int Zeile, int Spalte) const
{
    return m_farben ? m_gitter.Schriftfarbe(Zeile, Spalte) : QColor();
}

bool tLDGitterExport::Fett(int Zeile, int Spalte) const
{
    // Bold does not depend on m_farben, so headers and grades stand out in an export without
    // colours too.
    return Zeile < m_gitter.FesteZeilen() || Spalte < m_gitter.FesteSpalten() ||
           m_gitter.GroessereSchrift(Zeile, Spalte);
}

QString QuerschnittTitel(double Schnitt)
{
    // The default locale sets the decimal sign: 2.5 reads "2,50" under a German one.
    return QStringLiteral("Notenquerschnitt Übersicht (Schnitt: ") + QLocale().toString(Schnitt, 'f', 2) + u')';
}

QString LaengsschnittTitel(const QString& Fach)
{
    return QStringLiteral("Notenlängsschnitt Übersicht (Fach: ") + Fach + u')';
}

QList<tDiagrammBalken> QuerschnittBalken(const tNotenQuerschnitt& Querschnitt)
{
    static const char* const bezeichnungen[] = {"sehr gut", "gut", "befr.", "ausr.", "mang.", "ungen."};
    QList<tDiagrammBalken> balken;
    // Label, count and colour all follow g, so grade 6 takes index 5 and comes first.
    for (int g = 6; g >= 1; --g)
        balken.append({QString::fromLatin1(bezeichnungen[g - 1]), Querschnitt.Verteilung[g - 1], Notenfarbe(g)});
    return balken;
}

QColor Notenfarbe(int Note)
{
    return Note <= 2 ? kGruen : Note <= 4 ? kBlau : kRot;
}
