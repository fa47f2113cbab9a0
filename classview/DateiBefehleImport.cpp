#include "app/files/NotendateiDatei.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"

#include <QFileInfo>

// Importing grade tables (CSV, spreadsheets, grade files) into the class table.

namespace {

const QString kTitel = QStringLiteral("Datenimport");

// What a file is read as, by its extension.
enum class tImportArt {
    Keine,
    Csv,
    Tabellenkalkulation,
    Notendatei,
    VerschluesselteNotendatei,
};

// suffix() is the part after the last dot, and case does not matter: "klasse.2a.CSV" is read as
// csv.
tImportArt ImportArt(const QString& Pfad)
{
    const QString endung = QFileInfo(Pfad).suffix().toLower();
    if (endung == u"qz4c")
        return tImportArt::VerschluesselteNotendatei;
    if (endung == u"qz4l")
        return tImportArt::Notendatei;
    if (endung == u"xls" || endung == u"xlsx")
        return tImportArt::Tabellenkalkulation;
    if (endung == u"csv")
        return tImportArt::Csv;
    return tImportArt::Keine;
}

QString WaehleImportdatei(const QString& DatPath)
{
    tDateiDialog dialog;
    dialog.Pfad = DatPath;
    dialog.StandardEndung = QStringLiteral("csv");
    dialog.Filter = {QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("MS-Excel-Dateien (*.xls)"),
                     QStringLiteral("MS-Excel-Dateien (*.xlsx)"),
                     QStringLiteral("Alle CSV-Notendateien (*.csv *.xls *.xlsx)"),
                     QStringLiteral("Alle QZ4-Notendateien (*.qz4l *.qz4c)")};
    return DateiAuswahl()->Oeffnen(dialog);
}

} // namespace

bool tDateiBefehle::LeistungsdatenImportieren(int Meldung, const QString& FileName)
{
    QString name = FileName;
    if (name.isEmpty()) {
        name = WaehleImportdatei(FStart.DatPath);
        if (name.isEmpty())
            return false;
    }
    if (!QFileInfo(name).isFile())
        return false;
    const tImportArt art = ImportArt(name);
    if (art == tImportArt::Keine)
        return false;

    tGelesen gelesen;
    bool gelesenOk = false;
    switch (art) {
    case tImportArt::VerschluesselteNotendatei:
        // A ".qz4c" holding plain text is read as what it is.
        gelesenOk = NotendateiStatus(name) == NotendateiKrypto::Verschluesselt
                        ? LiesVerschluesselt(name, kTitel, gelesen)
                        : ErfolgOderMeldung(LiesNotendatei(name, QString(), gelesen.Tabelle), kTitel);
        break;
    case tImportArt::Tabellenkalkulation:
        gelesenOk = ErfolgOderMeldung(LiesImportdatei(name, QString(), gelesen.Tabelle), kTitel);
        break;
    case tImportArt::Csv:
    case tImportArt::Notendatei:
        gelesenOk = ErfolgOderMeldung(LiesNotendatei(name, QString(), gelesen.Tabelle), kTitel);
        break;
    case tImportArt::Keine:
        break;
    }
    if (!gelesenOk || !Uebernehmen(gelesen.Tabelle, Meldung))
        return false;

    FTabelle.Dat().Parameter.Steuerung.QZ4CryptPW = gelesen.Passwort;
    FTabelle.UserDarfNotenAendern = true;
    FTabelle.UserDarfPrognoseAendern = true;
    return true;
}

bool tDateiBefehle::Action_ImportLeistungsdaten()
{
    if (!AenderungenSpeichernAbfrage())
        return false;
    // An empty table in Varnik mode passes, since there is no class whose rows could be replaced.
    if (FTabelle.Modus() == amVarnik && !FTabelle.KlasseIstLeer(false)) {
        ZeigeKurzMeldung(QStringLiteral("In einer Varnik-Klassenansicht können keine weiteren Daten zusätzlich "
                                        "importiert werden.\r\nSchließen Sie zunächst diese Klassenübersicht ..."),
                         miInformation, MeldungsButton::OK);
        return false;
    }
    // The imported records replace the shown ones: the save question above
    // has given the user the chance to keep them.
    return LeistungsdatenImportieren(-2, QString());
}
