#pragma once

#include "app/settings/PrognoseDaten.h"
#include "printing/DokumentenZiel.h"
#include "printing/ReportErzeugung.h"

#include <QList>
#include <QString>
#include <QStringList>

// What to do with a document that already exists in a student's folder.
enum class tUeberschreiben { Fragen, Ja, Nein };

struct tDokuErgebnis
{
    QStringList Geschrieben;    // "Nachname, Vorname"
    int Vorhanden = 0;          // existing files kept
    QStringList Unsicher;       // target outside the root: skipped
    QStringList Fehlgeschlagen; // could not be written
    bool Abgebrochen = false;   // "Abbrechen": no closing message
    QString Fehler;             // the run could not start (root, template, office program)
};

// "Doku.": one PDF per chosen student into the student's document folder of
// the host. Targets are worked out and questions asked first, then the
// documents to write are rendered in one go and each written atomically.
tDokuErgebnis SpeichereDokumente(tReportErzeugung& Erzeugung, const tDokumentenAblage& Ablage, tReportHostDienste& Host,
                                 const QList<tPrognoseDaten>& Auswahl, const QString& Vorlage,
                                 tUeberschreiben Ueberschreiben);

// The closing message of "Doku." (none after "Abbrechen"); a run that could
// not start shows its error.
void ZeigeDokuAbschluss(const tDokuErgebnis& E);
