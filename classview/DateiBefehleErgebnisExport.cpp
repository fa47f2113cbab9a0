#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenTabelle.h"
#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"

#include <QRegularExpression>

// The text export of the students' results.

QString tDateiBefehle::PrognoseErgebnisText()
{
    const tQZ4Dat& dat = FTabelle.Dat();
    // A copy: the shared calculator keeps what the window shows.
    tPrognoseBerechnung pb = dat.PrognoseBerechnung;
    const QList<int> zeilen = FTabelle.MarkierteZeilen();
    const QString fortschritt = QStringLiteral("Exportiere Prognoseergebnisse ...");
    static const QRegularExpression zeilenwechsel(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilenText;
    MeldeFortschritt(fortschritt, 0, int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) {
        MeldeFortschritt(fortschritt, i + 1, int(zeilen.size()));
        FTabelle.CopyasgKlasseToPrognoseBerechnung(zeilen.at(i), pb);
        if (pb.PrognoseErgebnis().isEmpty())
            continue;
        // The text editor shows plain text: the markup goes whatever the
        // export setting says (which decides for the host and the JSON files).
        zeilenText += ErgebnisAlsText(pb.PrognoseErgebnis(), false).split(zeilenwechsel);
        // Each student's result ends with an empty line.
        zeilenText += QString();
    }
    MeldeFortschritt(fortschritt, 0, 0);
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
    // Without a bound display the text is dropped, yet the action still counts as done.
    if (Anbindung.ErgebnisseZeigen)
        Anbindung.ErgebnisseZeigen(text);
    return true;
}
