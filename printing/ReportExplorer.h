#pragma once

#include "app/settings/PrognoseDaten.h"
#include "printing/DokuLauf.h"
#include "printing/ReportErzeugung.h"
#include "printing/ReportHostDienste.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct tQZ4Dat;

// The Report-Explorer without widgets: the student list (all marked, sorted
// by class, surname and first name, numbered), the template, and the runs
// of "Drucken", "Doku." and "Neu" with their messages.
class tReportExplorer
{
public:
    struct tZeile
    {
        bool Markiert = true;
        int Nummer = 0;     // running number 1 … n
        int Schluessel = 0; // key of the handed-over record
        tPrognoseDaten Daten;
    };

    tReportExplorer(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt, tReportHostDienste& Host);

    QList<tZeile>& Zeilen() { return FZeilen; }
    const QList<tZeile>& Zeilen() const { return FZeilen; }
    void MarkiereAlle(bool An);

    QString Reportdatei;
    bool NurFaecherMitNoten = true;

    // The marked students in list order (keys 1 … k).
    QList<tPrognoseDaten> Auswahl() const;

    // The checks before a run: a student chosen, a template named, found and
    // readable, without errors. False after its message.
    bool Vorbereiten(tReportVorlage& Vorlage) const;

    // "Drucken": the PDF of all chosen students for the preview; empty after a message.
    QByteArray Drucken();
    // "Doku.": the closing message shown; the result for tests.
    tDokuErgebnis Doku(const tDokumentenAblage& Ablage);
    // "Neu": a chosen name (".odt" added when it has no extension), the model
    // copied to it when it does not exist yet; the name, or empty when cancelled.
    QString Neu(const QString& ReportsPath, const QString& VorlagenPath);
    // The chooser of the template edit.
    QString Waehle(const QString& ReportsPath) const;

    int Schuljahr() const { return FSchuljahr; }
    int Abschnitt() const { return FAbschnitt; }

private:
    tReportAuftrag auftrag() const;

    QList<tZeile> FZeilen;
    int FSchuljahr;
    int FAbschnitt;
    tReportHostDienste& FHost;
};

// The chooser's filter of templates.
inline const QString kReportFilter = QStringLiteral("QZ4.Reportdatei (*.odt *.rQZ4)");

// The templates the program ships (model, "Prognosebrief", "Klassenliste",
// "Leistungsuebersicht") into the templates folder, each only when missing,
// so that a school's own changes stay.
void KopiereMitgelieferteVorlagen(const QString& VorlagenPath);
