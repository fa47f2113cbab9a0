/*
 * Holds the table of pipelines and fields that templates may name, and builds a sample data tree
 * from it. The sample relies on the order of the table: first the school, second the students,
 * then the details of a student.
 */
#include "printing/ReportDaten.h"

const QList<tReportPipeline>& ReportPipelines()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. A new
    // detail pipeline of the students belongs after the second entry, where the sample data picks
    // it up.
    static const QList<tReportPipeline> pipelines = {
        {QStringLiteral("Schuldaten"),
         QString(),
         {"Schulbezeichnung1", "Schulbezeichnung2", "Schulbezeichnung3", "SchulOrt", "Schuljahr", "Abschnitt",
          "SchulLogo"}},
        {QStringLiteral("LerngruppenSchueler"),
         QString(),
         {"VornameNachname", "NachnameVorname", "Nachname", "Vorname", "Klasse", "Prognose", "PrognoseText",
          "PrognoseErgebnis", "PrognoseID", "Geschlecht", "ASDJahrgang", "Geburtsdatum", "GSEmpfehlung", "SchuelerID",
          "KonferenzDatum", "ZeugnisDatum"}},
        {QStringLiteral("SchuelerLeistungen"),
         QStringLiteral("LerngruppenSchueler"),
         {"Gruppe", "FachBez", "FachKrz", "KursBez", "Niveau", "NotenKrz", "Fachlehrer"}},
        {QStringLiteral("SchuelerErzieher"),
         QStringLiteral("LerngruppenSchueler"),
         {"ErzieherID", "FormaleAnrede", "BriefAnrede", "ErzieherAnschreiben", "ErzieherRueckantwort", "Anrede1",
          "Titel1", "Name1", "Vorname1", "Anrede2", "Titel2", "Name2", "Vorname2", "ErzStrasse", "ErzPLZ", "ErzOrt"}},
    };
    return pipelines;
}

namespace {

// Each field gets its own name as value, so "Klasse" holds "Klasse" and no field is empty.
void fuelleMuster(tReportDatensatz& D, const tReportPipeline& P)
{
    for (const QString& f : P.Felder)
        D.Setze(f, f);
}

} // namespace

tReportDaten ReportMusterDaten()
{
    tReportDaten daten;
    const QList<tReportPipeline>& P = ReportPipelines();
    tReportDatensatz schule;
    fuelleMuster(schule, P.at(0));
    daten.Wurzel = schule;
    // schule is still a plain record here, so the copy below the root has the fields but no
    // pipelines.
    daten.Wurzel.Pipeline(P.at(0).Name).append(schule);
    tReportDatensatz schueler;
    fuelleMuster(schueler, P.at(1));
    for (int i = 2; i < P.size(); ++i) {
        tReportDatensatz detail;
        fuelleMuster(detail, P.at(i));
        schueler.Pipeline(P.at(i).Name).append(detail);
    }
    // append() copies the record, so this has to come after the loop that fills in its details.
    daten.Wurzel.Pipeline(P.at(1).Name).append(schueler);
    // Any non-empty bytes will do to make the logo count as present; this is no real image.
    daten.SchulLogo = QByteArray("muster");
    return daten;
}
