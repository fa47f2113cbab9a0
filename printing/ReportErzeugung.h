#pragma once

#include "app/settings/PrognoseDaten.h"
#include "printing/ReportFelder.h"
#include "printing/ReportHostDienste.h"
#include "printing/ReportVorlage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A run of a template over chosen students (keys 1 … k in the order given).
// Mode 1: one document of all students; mode 2: one document per student.
// Both convert in a single call of the office program. A template error ends
// the run with the list of errors in Fehler, one per line.
class tReportErzeugung
{
public:
    tReportErzeugung(const tReportVorlage& Vorlage, tReportAuftrag Auftrag, tReportHostDienste& Host);

    bool Sammeldokument(const QList<tPrognoseDaten>& Auswahl, QByteArray& Pdf, QString& Fehler);
    // The data tree the template is filled with; parents are read only when
    // the template has a "SchuelerErzieher" section.
    tReportDaten Daten(const QList<tPrognoseDaten>& Auswahl, int ErsterIndex);

    bool Einzeldokumente(const QList<tPrognoseDaten>& Auswahl, const QList<int>& Schluessel, QList<QByteArray>& Pdfs,
                         QString& Fehler);

private:
    bool fuelle(const tReportDaten& Daten, QByteArray& Odt, QString& Fehler) const;
    void leseSchule();

    const tReportVorlage& FVorlage;
    tReportAuftrag FAuftrag;
    tReportHostDienste& FHost;
    tVarnikdaten FSchule;
    QByteArray FLogo;
    bool FSchuleGelesen = false;
};

// The template's errors as lines for a message or standard error.
QString VorlagenFehlerText(const QList<tVorlagenFehler>& Fehler);
