#include "app/files/Dateiname.h"
#include "app/messages/Meldung.h"
#include "app/messages/Zwischenablage.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenTabelle.h"
#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PrognoseJSON.h"

#include <QDir>

// The forecast JSON document per student.

QString tDateiBefehle::JSONDateiname(int Zeile) const
{
    // The row ID at the end keeps two students with the same name and first name from writing to
    // the same file.
    const QString name = FTabelle.GetCellByHeader(Zeile, QStringLiteral("Name"), true) + QLatin1Char('_') +
                         FTabelle.GetCellByHeader(Zeile, QStringLiteral("Vorname"), true) + QLatin1Char('_') +
                         FTabelle.GetZeilenID(Zeile);
    return QDir(FStart.TempPath).filePath(SichererDateiname(name) + QStringLiteral(".JSON"));
}

bool tDateiBefehle::Action_JSONExport()
{
    if (FTabelle.KlasseIstLeer(true))
        return false;
    const tQZ4Dat& dat = FTabelle.Dat();
    // Every document is computed on a copy: the shared calculator belongs to
    // the window and keeps what it shows.
    tPrognoseBerechnung pb = dat.PrognoseBerechnung;
    const int codierung = dat.Parameter.Allgemein.ErgebnisCodierung2;
    QStringList fehler;
    const auto schreibe = [&](int Zeile, bool InZwischenablage) {
        FTabelle.CopyasgKlasseToPrognoseBerechnung(Zeile, pb);
        pb.SetPrognoseErgebnis(ErgebnisExport(pb.PrognoseErgebnis(), codierung));
        const QString datei = JSONDateiname(Zeile);
        const QByteArray dokument = PrognoseJSON(pb);
        QString text;
        if (!SchreibePrognoseJSON(dokument, datei, text)) {
            fehler << QLatin1Char('\'') + datei + QStringLiteral("': ") + text;
            return false;
        }
        if (!InZwischenablage)
            return true;
        if (!Zwischenablage()->SetzeText(QString::fromUtf8(dokument))) {
            fehler << QLatin1Char('\'') + datei + QStringLiteral("': ") +
                          QStringLiteral("Die Prognosedaten wurden in die Datei '") + datei +
                          QStringLiteral("' gespeichert, konnten aber nicht in die Zwischenablage übernommen werden.");
            return false;
        }
        ZeigeKurzMeldung(QStringLiteral("Prognosedaten wurden in die Datei '") + datei +
                             QStringLiteral("' und in die Zwischenablage gespeichert."),
                         miInformation, MeldungsButton::OK);
        return true;
    };
    const auto meldeFehler = [&fehler] {
        ZeigeMeldung(QStringLiteral("JSON-Export"), QStringLiteral("Fehler beim Export im JSON-Format"),
                     MeldungsDaten(fehler.join(QLatin1Char('\r'))), miFehler, MeldungsButton::OK);
    };

    const QList<int> zeilen = FTabelle.MarkierteZeilen();
    if (zeilen.isEmpty()) {
        // The current student, also onto the clipboard.
        if (schreibe(FTabelle.AktuelleZeile(), true))
            return true;
        meldeFehler();
        return false;
    }

    const QString fortschritt = QStringLiteral("Exportiere Prognosedaten im JSON-Format ...");
    MeldeFortschritt(fortschritt, 0, int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) {
        MeldeFortschritt(fortschritt, i + 1, int(zeilen.size()));
        schreibe(zeilen.at(i), false);
    }
    MeldeFortschritt(fortschritt, 0, 0);
    if (!fehler.isEmpty()) {
        meldeFehler();
        return false;
    }
    ZeigeKurzMeldung(QStringLiteral("Prognosedaten im JSON-Format wurden im Ordner '") + FStart.TempPath +
                         QStringLiteral("' gespeichert."),
                     miInformation, MeldungsButton::OK);
    return true;
}
