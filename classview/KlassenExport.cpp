/*
 * Exports the class table in two ways. The results of the marked rows are passed one by one
 * through the shared calculator, joined into one text and handed to a callback for display. The
 * table itself goes to the general grid export, which is given the live table, so rows and the
 * mark column are hidden for its duration and shown again afterwards.
 */
#include "app/GridExport.h"
#include "app/Meldung.h"
#include "app/QZ4Dat.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenTabelle.h"
#include "engine/ErgebnisText.h"

#include <QRegularExpression>

// The text export of results and the general table export of the class table.

QString tDateiBefehle::PrognoseErgebnisText()
{
    tQZ4Dat& dat = FTabelle.Dat();
    // This is a reference, not a copy: after the loop the shared calculator holds the data of the
    // last marked row.
    tPrognoseBerechnung& pb = dat.PrognoseBerechnung;
    const QList<int> zeilen = FTabelle.MarkierteZeilen();
    const QString fortschritt = QStringLiteral("Exportiere Prognoseergebnisse ...");
    // The pair "\r\n" must come first in the pattern. Otherwise it would match as two breaks and
    // put an extra empty line between two lines of a result.
    static const QRegularExpression zeilenwechsel(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilenText;
    MeldeFortschritt(fortschritt, 0, int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) {
        MeldeFortschritt(fortschritt, i + 1, int(zeilen.size()));
        FTabelle.CopyasgKlasseToPrognoseBerechnung(zeilen.at(i), pb);
        // A row without a result adds nothing, not even its empty line, so the text stays empty
        // when no marked row has one. Action_ExportPrognoseErgebnisse relies on that for its
        // message.
        if (pb.PrognoseErgebnis().isEmpty())
            continue;
        zeilenText +=
            ErgebnisExport(pb.PrognoseErgebnis(), dat.Parameter.Allgemein.ErgebnisCodierung2).split(zeilenwechsel);
        // Each student's result ends with an empty line.
        zeilenText += QString();
    }
    MeldeFortschritt(fortschritt, 0, 0);
    // Two students with the one-line results A and B give "A\n\nB\n": the empty entry after B
    // leaves just the final line break.
    return zeilenText.join(QLatin1Char('\n'));
}

bool tDateiBefehle::Action_ExportPrognoseErgebnisse()
{
    if (FTabelle.KlasseIstLeer(true))
        return false;
    if (FTabelle.MarkierteZeilen().isEmpty()) {
        ZeigeMeldung(QStringLiteral("Export Prognoseergebnisse"), QStringLiteral("Kein Schüler markiert!"),
                     QStringLiteral("Markieren Sie mindestens einen Schüler."), miInformation, MeldungsButton::OK);
        return false;
    }
    const QString text = PrognoseErgebnisText();
    if (text.isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Keine Prognoseergebnisse gefunden!"), miInformation, MeldungsButton::OK);
        return false;
    }
    if (Anbindung.ErgebnisseZeigen)
        Anbindung.ErgebnisseZeigen(text);
    return true;
}

namespace {

// Hides what the export is not to show and restores exactly what it changed,
// also when the export fails.
class tExportAuswahl
{
public:
    tExportAuswahl(tKlassenTabelle& Tabelle, bool NurMarkierte) : m_tabelle(Tabelle)
    {
        if (NurMarkierte) {
            for (int r = 1; r < m_tabelle.Zeilenzahl(); ++r) {
                // Only rows that are still visible are hidden and noted. A row hidden beforehand
                // is not in the list and therefore stays hidden after the export.
                if (!m_tabelle.IstMarkiert(r) && !m_tabelle.ZeileVersteckt(r)) {
                    m_tabelle.SetzeZeileVersteckt(r, true);
                    m_versteckt.append(r);
                }
            }
        }
        // The earlier state of the mark column is read before it is hidden, so the destructor can
        // put back either state.
        m_markenSpalteVersteckt = m_tabelle.SpalteVersteckt(0);
        m_tabelle.SetzeSpalteVersteckt(0, true);
    }
    ~tExportAuswahl()
    {
        m_tabelle.SetzeSpalteVersteckt(0, m_markenSpalteVersteckt);
        for (const int r : std::as_const(m_versteckt))
            m_tabelle.SetzeZeileVersteckt(r, false);
    }
    // A copy would restore the table a second time, possibly while the export is still running.
    tExportAuswahl(const tExportAuswahl&) = delete;
    tExportAuswahl& operator=(const tExportAuswahl&) = delete;

private:
    tKlassenTabelle& m_tabelle;
    QList<int> m_versteckt;
    bool m_markenSpalteVersteckt = false;
};

} // namespace

bool tDateiBefehle::Action_StandardExport()
{
    if (FTabelle.KlasseIstLeer(true) || FTabelle.Zeilenzahl() <= 1)
        return false;
    // With an active filter the visible rows decide and marks do not narrow them further. An unset
    // callback counts as no filter.
    const bool filterAktiv = Anbindung.FilterAktiv && Anbindung.FilterAktiv();
    const bool nurMarkierte = !filterAktiv && !FTabelle.MarkierteZeilen().isEmpty();
    // Needs a name so that it lives until ExportiereGrid has returned; an unnamed temporary would
    // undo the hiding before the export starts.
    tExportAuswahl auswahl(FTabelle, nurMarkierte);
    return ExportiereGrid(FTabelle, ExportFormat::Beibehalten, QString());
}
