/*
 * Fills a template with the data of chosen students and has the result converted to PDF. Both
 * modes build the data tree, fill the template and convert last, so a template error ends the run
 * before LibreOffice starts. The school's data and logo are read from the host on first need and
 * reused for each further document.
 */
#include "printing/ReportErzeugung.h"

#include "printing/PdfWandler.h"

QString VorlagenFehlerText(const QList<tVorlagenFehler>& Fehler)
{
    QStringList zeilen;
    for (const tVorlagenFehler& f : Fehler)
        zeilen << f.Meldung();
    return zeilen.join(u'\n');
}

// Template and host are kept by reference and must outlive this object. The order is a copy, whose
// MitErziehern is overwritten by what the template contains.
tReportErzeugung::tReportErzeugung(const tReportVorlage& Vorlage, tReportAuftrag Auftrag, tReportHostDienste& Host)
    : FVorlage(Vorlage), FAuftrag(Auftrag), FHost(Host)
{
    FAuftrag.MitErziehern = FVorlage.HatAbschnitt(QStringLiteral("SchuelerErzieher"));
}

void tReportErzeugung::leseSchule()
{
    // A flag rather than a look at the data, so that an empty logo or school record is not fetched
    // again.
    if (FSchuleGelesen)
        return;
    FSchule = FHost.Schule();
    FLogo = FHost.SchulLogo();
    FSchuleGelesen = true;
}

// On failure the template's error list becomes one text, a line per error below the heading.
bool tReportErzeugung::fuelle(const tReportDaten& Daten, QByteArray& Odt, QString& Fehler) const
{
    QList<tVorlagenFehler> fehler;
    if (FVorlage.Fuelle(Daten, Odt, fehler))
        return true;
    Fehler = QStringLiteral("Die Reportdatei enthält Fehler:\n") + VorlagenFehlerText(fehler);
    return false;
}

tReportDaten tReportErzeugung::Daten(const QList<tPrognoseDaten>& Auswahl, int ErsterIndex)
{
    leseSchule();
    return BaueReportDaten(Auswahl, ErsterIndex, FAuftrag, FHost, FSchule, FLogo);
}

bool tReportErzeugung::Sammeldokument(const QList<tPrognoseDaten>& Auswahl, QByteArray& Pdf, QString& Fehler)
{
    QByteArray odt;
    if (!fuelle(Daten(Auswahl, 1), odt, Fehler))
        return false;
    QList<QByteArray> pdfs;
    if (!WandleInPdf({odt}, pdfs, Fehler))
        return false;
    Pdf = pdfs.value(0);
    return true;
}

bool tReportErzeugung::Einzeldokumente(const QList<tPrognoseDaten>& Auswahl, const QList<int>& Schluessel,
                                       QList<QByteArray>& Pdfs, QString& Fehler)
{
    QList<QByteArray> odts;
    for (qsizetype i = 0; i < Auswahl.size(); ++i) {
        QByteArray odt;
        // Students beyond the end of Schluessel get their position as key: with keys {4, 7} and
        // three students the keys are 4, 7 and 3.
        const int schluessel = i < Schluessel.size() ? Schluessel.at(i) : int(i) + 1;
        if (!fuelle(Daten({Auswahl.at(i)}, schluessel), odt, Fehler))
            return false;
        odts << odt;
    }
    // Only reached when all documents are filled, so one bad document means that none is
    // converted.
    return WandleInPdf(odts, Pdfs, Fehler);
}
