#include "app/files/ExcelZahlenformat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// The section of the format code that applies to Wert, with quoted text,
// escapes, fill characters and bracketed parts (colours, conditions) removed.
QString Abschnitt(const QString& Code, double Wert, bool& Negativabschnitt)
{
    QStringList abschnitte;
    QString aktuell;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < Code.size(); ++i) {
        const QChar c = Code.at(i);
        if (c == u'"') {
            inAnfuehrung = !inAnfuehrung;
            continue;
        }
        if (inAnfuehrung)
            continue;
        if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the escaped, spaced or repeated character
            continue;
        }
        if (c == u'[') {
            const qsizetype ende = Code.indexOf(u']', i);
            const QString inhalt = Code.mid(i + 1, ende < 0 ? -1 : ende - i - 1);
            // Elapsed time [h], [mm], [ss] stays a time token.
            if (!inhalt.isEmpty() && QStringLiteral("hHmMsS").contains(inhalt.at(0)))
                aktuell += inhalt;
            i = ende < 0 ? Code.size() : ende;
            continue;
        }
        if (c == u';') {
            abschnitte.append(aktuell);
            aktuell.clear();
            continue;
        }
        aktuell += c;
    }
    abschnitte.append(aktuell);
    Negativabschnitt = Wert < 0 && abschnitte.size() > 1 && !abschnitte.at(1).isEmpty();
    if (Wert == 0 && abschnitte.size() > 2 && !abschnitte.at(2).isEmpty())
        return abschnitte.at(2);
    return Negativabschnitt ? abschnitte.at(1) : abschnitte.at(0);
}

QString Allgemein(double Wert)
{
    if (std::fabs(Wert) < 1e15 && Wert == std::floor(Wert))
        return QString::number(qint64(Wert));
    // Spreadsheets show at most about 10 significant digits in a general
    // cell; that also hides binary rounding noise such as 0.30000000000000004.
    QString text = QString::number(Wert, 'g', 10);
    return text.replace(u'.', QLocale().decimalPoint());
}

QString Festkomma(double Wert, int Stellen, bool Gruppiert)
{
    QLocale ort;
    if (!Gruppiert)
        ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(Wert, 'f', Stellen);
}

int Nachkommastellen(const QString& Abschnitt)
{
    const qsizetype punkt = Abschnitt.indexOf(u'.');
    if (punkt < 0)
        return 0;
    int stellen = 0;
    for (qsizetype i = punkt + 1; i < Abschnitt.size(); ++i) {
        const QChar c = Abschnitt.at(i);
        if (c == u'0' || c == u'#' || c == u'?')
            ++stellen;
        else
            break;
    }
    return stellen;
}

QDateTime AusSerienzahl(double Wert, bool Datum1904)
{
    // 1900 system: day 1 is 1900-01-01 and day 60 the non-existent
    // 1900-02-29, so from day 61 on the count starts at 1899-12-30.
    const QDate basis = Datum1904 ? QDate(1904, 1, 1) : (Wert < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const double tage = std::floor(Wert);
    const qint64 sekunden = qRound64((Wert - tage) * 86400.0);
    return QDateTime(basis.addDays(qint64(tage)), QTime(0, 0)).addSecs(sekunden);
}

// The last day a spreadsheet shows as a date, 31.12.9999, as a serial number
// of either date system.
constexpr double LetzterTag1900 = 2958465;
constexpr double LetzterTag1904 = 2957003;

QString DatumZeit(double Wert, const QString& Abschnitt, bool Datum1904)
{
    // Before the first or after the last day the spreadsheet itself shows
    // no date but "#####". Such a cell in a date column (a mistyped year, a
    // number pasted over a birthday) is shown as the plain number the
    // spreadsheet stores: the teacher sees what is wrong and the import of
    // the grades does not fail over a column it may not even need.
    if (!(Wert >= 0 && Wert < (Datum1904 ? LetzterTag1904 : LetzterTag1900) + 1))
        return Allgemein(Wert);
    const QString klein = Abschnitt.toLower();
    const bool hatDatum = klein.contains(u'd') || klein.contains(u'y') ||
                          (klein.contains(u'm') && !klein.contains(u'h') && !klein.contains(u's'));
    const bool hatZeit = klein.contains(u'h') || klein.contains(u's');
    const QDateTime zeitpunkt = AusSerienzahl(Wert, Datum1904);
    const QString zeitformat = klein.contains(u's') ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
    if (hatDatum && hatZeit)
        return zeitpunkt.toString(QStringLiteral("dd.MM.yyyy ") + zeitformat);
    if (hatDatum)
        return zeitpunkt.toString(QStringLiteral("dd.MM.yyyy"));
    return zeitpunkt.toString(zeitformat);
}

bool IstDatumsformat(const QString& Abschnitt)
{
    for (const QChar c : Abschnitt) {
        const QChar k = c.toLower();
        if (k == u'd' || k == u'm' || k == u'y' || k == u'h' || k == u's')
            return true;
    }
    return false;
}

} // namespace

QString EingebautesExcelFormat(int FormatId)
{
    switch (FormatId) {
    case 0:
        return QStringLiteral("General");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    case 11:
        return QStringLiteral("0.00E+00");
    case 12:
        return QStringLiteral("# ?/?");
    case 13:
        return QStringLiteral("# ?\?/??");
    case 14:
        return QStringLiteral("dd.mm.yyyy");
    case 15:
        return QStringLiteral("d-mmm-yy");
    case 16:
        return QStringLiteral("d-mmm");
    case 17:
        return QStringLiteral("mmm-yy");
    case 18:
        return QStringLiteral("h:mm AM/PM");
    case 19:
        return QStringLiteral("h:mm:ss AM/PM");
    case 20:
        return QStringLiteral("h:mm");
    case 21:
        return QStringLiteral("h:mm:ss");
    case 22:
        return QStringLiteral("dd.mm.yyyy h:mm");
    case 37:
        return QStringLiteral("#,##0 ;(#,##0)");
    case 38:
        return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39:
        return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40:
        return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45:
        return QStringLiteral("mm:ss");
    case 46:
        return QStringLiteral("[h]:mm:ss");
    case 47:
        return QStringLiteral("mm:ss.0");
    case 48:
        return QStringLiteral("##0.0E+0");
    case 49:
        return QStringLiteral("@");
    default:
        return {};
    }
}

QString ExcelZahlAlsText(double Wert, const QString& FormatCode, bool Datum1904)
{
    if (!std::isfinite(Wert))
        return Allgemein(Wert);
    if (FormatCode.isEmpty() || FormatCode.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
        FormatCode == QLatin1String("@"))
        return Allgemein(Wert);
    bool negativabschnitt = false;
    const QString abschnitt = Abschnitt(FormatCode, Wert, negativabschnitt);
    if (abschnitt.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return Allgemein(Wert);
    // The negative section brings its own sign or brackets; the code's
    // literal text is not shown, so keep the minus sign.
    const double betrag = negativabschnitt ? std::fabs(Wert) : Wert;
    const QString vorzeichen = negativabschnitt ? QStringLiteral("-") : QString();

    if (abschnitt.contains(QLatin1String("E+"), Qt::CaseInsensitive) ||
        abschnitt.contains(QLatin1String("E-"), Qt::CaseInsensitive)) {
        QString text = QString::number(betrag, 'E', Nachkommastellen(abschnitt));
        return vorzeichen + text.replace(u'.', QLocale().decimalPoint());
    }
    if (IstDatumsformat(abschnitt))
        return DatumZeit(Wert, abschnitt, Datum1904);
    if (abschnitt.contains(u'%'))
        return vorzeichen + Festkomma(betrag * 100.0, Nachkommastellen(abschnitt), false) + QLatin1Char('%');
    if (abschnitt.contains(u'0') || abschnitt.contains(u'#') || abschnitt.contains(u'?')) {
        const qsizetype punkt = abschnitt.indexOf(u'.');
        const bool gruppiert = abschnitt.left(punkt < 0 ? abschnitt.size() : punkt).contains(u',');
        if (abschnitt.contains(u'/')) // fractions: shown as a decimal number
            return vorzeichen + Allgemein(betrag);
        return vorzeichen + Festkomma(betrag, Nachkommastellen(abschnitt), gruppiert);
    }
    return Allgemein(Wert);
}
