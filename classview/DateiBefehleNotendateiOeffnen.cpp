#include "app/files/NotendateiDatei.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/SpaltenKopf.h"

#include <QFileInfo>

// Opening a grade file into the class table.

namespace {

const QString kTitel = QStringLiteral("QZ4-Leistungsdatei öffnen");

QString WaehleNotendatei(const QString& LetzteDatei, const QString& DatPath)
{
    tDateiDialog dialog;
    // Starts at the last file while it still exists, otherwise in the data folder.
    dialog.Pfad = QFileInfo(LetzteDatei).isFile() ? LetzteDatei : DatPath;
    dialog.StandardEndung = QStringLiteral("qz4l");
    dialog.Filter = {QStringLiteral("Alle QZ4-Notendateien (*.qz4l *.qz4c)"),
                     QStringLiteral("QZ4-Notendateien (unverschlüsselt) (*.qz4l)"),
                     QStringLiteral("QZ4-Notendateien (verschlüsselt) (*.qz4c)")};
    return DateiAuswahl()->Oeffnen(dialog);
}

} // namespace

bool tDateiBefehle::NotendateiOeffnen(const QString& FileName)
{
    if (!AenderungenSpeichernAbfrage())
        return false;
    tProgSteuerParameter& steuerung = FTabelle.Dat().Parameter.Steuerung;
    QString name = FileName;
    if (!QFileInfo(name).isFile()) {
        name = WaehleNotendatei(steuerung.DateiFN, FStart.DatPath);
        if (name.isEmpty())
            return false;
    }

    tGelesen gelesen;
    if (QFileInfo(name).suffix().compare(QLatin1String("qz4c"), Qt::CaseInsensitive) == 0) {
        if (NotendateiStatus(name) == NotendateiKrypto::NichtVerschluesselt) {
            ZeigeMeldung(kTitel, QStringLiteral("Falsches Dateiformat"),
                         QStringLiteral("Datei ist NICHT verschlüsselt\r\rDatei: ") + MeldungsDaten(name), miFehler,
                         MeldungsButton::OK);
            return false;
        }
        if (!LiesVerschluesselt(name, kTitel, gelesen))
            return false;
    } else if (!ErfolgOderMeldung(LiesNotendatei(name, QString(), gelesen.Tabelle), kTitel)) {
        return false;
    }

    const QString standard = steuerung.AnalyseHeader.isEmpty() ? StandardKopf() : steuerung.AnalyseHeader;
    const int art = NotendateiKopfArt(gelesen.Tabelle.Kopf(), standard);
    if (art == 1) {
        // The default layout: the columns stay exactly as the file holds them.
        FTabelle.KlasseLeeren();
        FTabelle.LadeTextTabelle(gelesen.Tabelle);
        MarkenUndIDSpalten();
    } else {
        // A file whose every column names a field, such as the program's own
        // export saved under this name, is read without asking.
        if (art == -2 && !AlleSpaltenBekannt(gelesen.Tabelle) &&
            ZeigeMeldung(QStringLiteral("QZ4-Notendatei"), QStringLiteral("Falsches Dateiformat"),
                         QStringLiteral("Soll ein Import dieser Datei versucht werden?"), miInformation,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) != MeldungsErgebnis::Ja)
            return false;
        if (!Uebernehmen(gelesen.Tabelle, art))
            return false;
    }
    steuerung.DateiFN = name;
    steuerung.QZ4CryptPW = gelesen.Passwort;
    DateiTabelleAbschliessen();
    return true;
}

bool tDateiBefehle::Action_Analyse_Notendatei()
{
    return NotendateiOeffnen(QString());
}
