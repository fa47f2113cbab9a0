#pragma once

#include "app/settings/PrognoseDaten.h"
#include "cli/BatchOptionen.h"
#include "printing/DokumentenZiel.h"

#include <QList>

class tReportHostDienste;

// "--pruefe-vorlage": the template's errors to standard error; a BatchStatus.
int PruefeBatchVorlage(const QString& Vorlage);

// "--vorlage" with "--pdf" (one PDF of all students) or "--dokumente" (one
// PDF per student into the host's document folders; Ablage then set).
// Closing counts go to standard error; returns a BatchStatus.
int SchreibeBatchBriefe(const tBatchOptionen& Optionen, const QList<tPrognoseDaten>& Schueler, tReportHostDienste& Host,
                        int Schuljahr, int Abschnitt, const tDokumentenAblage* Ablage);
