/*
 * Keeps the sorted, markable student list and starts the report runs on the marked rows. Printing
 * and saving both go through the same checks, which also load the template, then build a
 * tReportErzeugung for that one run. Problems are shown to the user here, and the caller learns of
 * them through an empty or cancelled result. Creating a report file and copying the shipped
 * templates also live here.
 */
#include "printing/ReportExplorer.h"

#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/start/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kTitel = QStringLiteral("Report-Explorer");

// Compares by the rules of the user's locale, so that umlauts sort where a reader expects them and
// not by their character codes.
int vergleiche(const QString& A, const QString& B)
{
    return QString::localeAwareCompare(A, B);
}

} // namespace

tReportExplorer::tReportExplorer(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt,
                                 tReportHostDienste& Host)
    : FSchuljahr(Schuljahr), FAbschnitt(Abschnitt), FHost(Host)
{
    // The map's key is kept in the row, since sorting separates a student's position from it.
    // Nummer is 0 until the order is known.
    for (auto it = PrognoseDaten.cbegin(); it != PrognoseDaten.cend(); ++it)
        FZeilen.append({true, 0, it.key(), it.value()});
    // Class decides first, then surname, then first name. Students equal in all three keep the
    // order of the map, as the sort is stable.
    std::stable_sort(FZeilen.begin(), FZeilen.end(), [](const tZeile& a, const tZeile& b) {
        if (const int k = vergleiche(a.Daten.Klasse, b.Daten.Klasse))
            return k < 0;
        if (const int n = vergleiche(a.Daten.Nachname, b.Daten.Nachname))
            return n < 0;
        return vergleiche(a.Daten.Vorname, b.Daten.Vorname) < 0;
    });
    // Numbers follow the sorted order, so they have to be given after the sort: the first row gets
    // 1, whatever its key.
    for (qsizetype i = 0; i < FZeilen.size(); ++i)
        FZeilen[i].Nummer = int(i) + 1;
}

void tReportExplorer::MarkiereAlle(bool An)
{
    for (tZeile& z : FZeilen)
        z.Markiert = An;
}

// Returns copies, so later changes of the rows do not reach a run that has already taken its
// selection.
QList<tPrognoseDaten> tReportExplorer::Auswahl() const
{
    QList<tPrognoseDaten> a;
    for (const tZeile& z : FZeilen)
        if (z.Markiert)
            a << z.Daten;
    return a;
}

// Cheap checks come first, and the first failure ends the method, so the user sees one message at
// a time. On true, Vorlage is loaded and ready for the run; callers must not use it after false.
bool tReportExplorer::Vorbereiten(tReportVorlage& Vorlage) const
{
    if (Auswahl().isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Kein Schüler gewählt!"), miFehler, MeldungsButton::OK);
        return false;
    }
    if (Reportdatei.trimmed().isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Reportdatei nicht festgelegt!"), miFehler, MeldungsButton::OK);
        return false;
    }
    if (!QFileInfo(Reportdatei).isFile()) {
        ZeigeKurzMeldung(QStringLiteral("Reportdatei nicht gefunden!"), miFehler, MeldungsButton::OK);
        return false;
    }
    QString fehler;
    if (!Vorlage.Lade(Reportdatei, fehler)) {
        ZeigeMeldung(kTitel, QStringLiteral("Reportdatei kann nicht geladen werden"), MeldungsDaten(fehler), miFehler,
                     MeldungsButton::OK);
        return false;
    }
    // Checked before any student data is read, so template errors appear without starting a run.
    if (const QList<tVorlagenFehler> f = Vorlage.Pruefe(); !f.isEmpty()) {
        ZeigeMeldung(kTitel, QStringLiteral("Die Reportdatei enthält Fehler"), MeldungsDaten(VorlagenFehlerText(f)),
                     miFehler, MeldungsButton::OK);
        return false;
    }
    return true;
}

// MitErziehern is not set here, because tReportErzeugung derives it from the template.
tReportAuftrag tReportExplorer::auftrag() const
{
    tReportAuftrag a;
    a.Schuljahr = FSchuljahr;
    a.Abschnitt = FAbschnitt;
    a.NurFaecherMitNoten = NurFaecherMitNoten;
    return a;
}

QByteArray tReportExplorer::Drucken()
{
    tReportVorlage vorlage;
    if (!Vorbereiten(vorlage))
        return {};
    // The run refers to vorlage without copying it; both are locals, and vorlage is declared first
    // and so lives longer.
    tReportErzeugung erzeugung(vorlage, auftrag(), FHost);
    QByteArray pdf;
    QString fehler;
    if (!erzeugung.Sammeldokument(Auswahl(), pdf, fehler)) {
        ZeigeMeldung(kTitel, QStringLiteral("Der Report kann nicht erzeugt werden"), MeldungsDaten(fehler), miFehler,
                     MeldungsButton::OK);
        return {};
    }
    return pdf;
}

tDokuErgebnis tReportExplorer::Doku(const tDokumentenAblage& Ablage)
{
    tReportVorlage vorlage;
    if (!Vorbereiten(vorlage)) {
        tDokuErgebnis e;
        // A failed check is reported as cancelled, since its message has already been shown and no
        // closing message follows.
        e.Abgebrochen = true;
        return e;
    }
    tReportErzeugung erzeugung(vorlage, auftrag(), FHost);
    const tDokuErgebnis e = SpeichereDokumente(erzeugung, Ablage, FHost, Auswahl(), QFileInfo(Reportdatei).fileName(),
                                               tUeberschreiben::Fragen);
    ZeigeDokuAbschluss(e);
    return e;
}

// Starts at the current template if there is one, else in the reports folder. The choice is only
// returned; unlike Neu, this leaves Reportdatei unchanged.
QString tReportExplorer::Waehle(const QString& ReportsPath) const
{
    tDateiDialog d;
    d.Titel = QStringLiteral("Auswahl einer Reportdatei");
    d.Pfad = Reportdatei.isEmpty() ? ReportsPath : Reportdatei;
    d.Filter = {kReportFilter};
    return DateiAuswahl()->Oeffnen(d);
}

QString tReportExplorer::Neu(const QString& ReportsPath, const QString& VorlagenPath)
{
    tDateiDialog d;
    d.Titel = QStringLiteral("Neue Reportdatei anlegen");
    d.Pfad = ReportsPath;
    d.Filter = {kReportFilter};
    QString name = DateiAuswahl()->Speichern(d);
    if (name.isEmpty())
        return {};
    // "Brief" becomes "Brief.odt", while "Brief.rQZ4" stays. Done before the existence test, which
    // must look at the final name.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".odt");
    const QString modell = QDir(VorlagenPath).filePath(QStringLiteral("QZ4_Rpt.Vorlage"));
    // The tests run from left to right: an existing file is never overwritten but simply becomes
    // the current template, and the message appears only when a copy was tried and failed.
    if (!QFileInfo::exists(name) && QFileInfo::exists(modell) && !QFile::copy(modell, name))
        ZeigeMeldung(kTitel, QStringLiteral("Die neue Reportdatei kann nicht angelegt werden"), MeldungsDaten(name),
                     miFehler, MeldungsButton::OK);
    Reportdatei = name;
    return name;
}

void KopiereMitgelieferteVorlagen(const QString& VorlagenPath)
{
    if (VorlagenPath.isEmpty())
        return;
    // The shipped templates beside the program (share/qz4/vorlagen), else the build's.
    QStringList quellen = {QStringLiteral(QZ4_VORLAGEN_BAU)};
    // The folder name is appended without a separator, so daten has to end with a slash.
    // Prepending gives the installed templates precedence over the build's.
    if (const QString daten = ProgrammDatenOrdner(QCoreApplication::applicationFilePath()); !daten.isEmpty())
        quellen.prepend(daten + QStringLiteral("vorlagen"));
    for (const QString& q : quellen) {
        // An empty name would be the working folder.
        const QDir quelle(q);
        if (q.isEmpty() || !quelle.exists())
            continue;
        QDir().mkpath(VorlagenPath);
        for (const QString& datei : quelle.entryList(QDir::Files)) {
            const QString ziel = QDir(VorlagenPath).filePath(datei);
            if (!QFileInfo::exists(ziel))
                QFile::copy(quelle.filePath(datei), ziel);
        }
        // The first folder that exists is the only source; templates of the two are not mixed.
        return;
    }
}
