#include "app/files/Dateiname.h"
#include "app/files/NotendateiDatei.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/messages/PasswortAbfrage.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"

#include <QDir>
#include <QFileInfo>

// Saving the class table as a grade file, and the save question that guards
// every command replacing a changed table.

namespace {

const QString kEndungKlar = QStringLiteral("qz4l");
const QString kEndungVerschluesselt = QStringLiteral("qz4c");

// A name the program may write to without asking: an existing file, or a
// valid file name in an existing folder.
bool DirektSchreibbar(const QString& FileName)
{
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    if (info.isFile())
        return true;
    return !info.exists() && info.dir().exists() && IstGueltigerDateiname(info.fileName());
}

QString MitEndung(const QString& Pfad, const QString& Endung)
{
    const QFileInfo info(Pfad);
    const QString basis = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(basis + QLatin1Char('.') + Endung);
}

void MeldeGespeichert(const QString& Name, bool Verschluesselt)
{
    const QString inhalt = Verschluesselt ? QStringLiteral("Datei: ") + MeldungsDaten(Name) +
                                                QStringLiteral("\r\rDateiformat: Verschlüsselte QZ4-Notendatei")
                                          : QStringLiteral("Datei: ") + MeldungsDaten(Name) +
                                                QStringLiteral("\rDateiformat: Unverschlüsselte QZ4-Notendatei");
    ZeigeMeldung(QStringLiteral("Speichern"), QStringLiteral("Datei wurde gespeichert."), inhalt, miInformation,
                 MeldungsButton::OK);
}

} // namespace

bool tDateiBefehle::SaveToNotendatei(const QString& aFN, const QString& aPW)
{
    // The raw table with its mark column and "//" parts: the writer drops
    // what lies before "ID" and cuts the headers.
    if (!ErfolgOderMeldung(SchreibeNotendatei(aFN, FTabelle.AlsTextTabelle(), aPW), QString()))
        return false;
    tProgSteuerParameter& steuerung = FTabelle.Dat().Parameter.Steuerung;
    steuerung.DateiFN = aFN;
    steuerung.QZ4CryptPW = aPW;
    return true;
}

bool tDateiBefehle::NotendateiSpeichern(QString& FileName, QString& Passwort)
{
    const bool verschluesselt = !Passwort.isEmpty();
    QString ziel = FileName;
    if (!DirektSchreibbar(FileName)) {
        tDateiDialog dialog;
        dialog.Pfad = FStart.DatPath;
        dialog.StandardEndung = verschluesselt ? kEndungVerschluesselt : kEndungKlar;
        dialog.Filter = {verschluesselt ? QStringLiteral("Leistungsdateien (verschlüsselt) (*.qz4c)")
                                        : QStringLiteral("Leistungsdateien (unverschlüsselt) (*.qz4l)")};
        dialog.ErsetzenFragtAufrufer = true; // "Datei existiert bereits !" below
        ziel = DateiAuswahl()->Speichern(dialog);
        if (ziel.isEmpty())
            return false;
        if (IstGueltigerDateiname(QFileInfo(ziel).fileName())) {
            ziel = MitEndung(ziel, dialog.StandardEndung);
            if (QFileInfo::exists(ziel) &&
                ZeigeMeldung(QStringLiteral("Notendatei speichern"), QStringLiteral("Datei existiert bereits !"),
                             QStringLiteral("Datei ") + MeldungsDaten(ziel) + QStringLiteral(" überschreiben?"),
                             miFrage, MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) !=
                    MeldungsErgebnis::Ja)
                return false;
        }
    }

    // Copies: FileName and Passwort may be the open file's own fields, which
    // the save rewrites.
    const QString passwort = Passwort;
    if (!SaveToNotendatei(ziel, passwort))
        return false;
    if (FTabelle.Modus() == amDatei) {
        FileName = ziel;
        // Only a save that reached the disk may make the table look saved.
        FTabelle.SetzeVeraendert(false);
        FTabelle.SetzeAenderungsvermerk(QString(), -1, true);
        FTabelle.SpaltenAnsichtAnwenden();
        if (Anbindung.AnsichtAktualisieren)
            Anbindung.AnsichtAktualisieren();
    }
    return true;
}

bool tDateiBefehle::Action_PrognosedatenSave()
{
    tProgSteuerParameter& steuerung = FTabelle.Dat().Parameter.Steuerung;
    switch (FTabelle.Modus()) {
    case amDatei: {
        QString name = steuerung.DateiFN;
        QString passwort = steuerung.QZ4CryptPW;
        return NotendateiSpeichern(name, passwort);
    }
    case amVarnik:
        return Anbindung.HostSpeichern && Anbindung.HostSpeichern();
    default:
        return false;
    }
}

bool tDateiBefehle::Action_KlasseSaveAsQZ4L()
{
    if (FTabelle.KlasseIstLeer(true))
        return false;
    QString name;
    QString passwort;
    if (!NotendateiSpeichern(name, passwort))
        return false;
    MeldeGespeichert(FTabelle.Dat().Parameter.Steuerung.DateiFN, false);
    return true;
}

bool tDateiBefehle::Action_KlasseSaveAsQZ4C()
{
    if (FTabelle.KlasseIstLeer(true))
        return false;
    QString passwort;
    if (!PasswortAendern(passwort, QString(), QStringLiteral("Passwort für Verschlüsselung:"), QString(), false))
        return false;
    // An empty password saves a plain file, and the message says so.
    QString name;
    if (!NotendateiSpeichern(name, passwort))
        return false;
    MeldeGespeichert(FTabelle.Dat().Parameter.Steuerung.DateiFN, !passwort.isEmpty());
    return true;
}

bool tDateiBefehle::AenderungenSpeichernAbfrage()
{
    if (!FTabelle.HatUngesicherteAenderungen())
        return true;
    switch (ZeigeMeldung(QStringLiteral("Notenbild/Prognosedaten"), QStringLiteral("Daten wurden verändert"),
                         QStringLiteral("Änderungen speichern?"), miFrage,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen)) {
    case MeldungsErgebnis::Nein:
        return true;
    case MeldungsErgebnis::Ja:
        // A failed or cancelled save must not let the changes be thrown away.
        // "Ja" means the changes, whichever rows are marked for a group command.
        if (FTabelle.Modus() == amVarnik)
            return Anbindung.HostGeaenderteSpeichern && Anbindung.HostGeaenderteSpeichern();
        return Action_PrognosedatenSave();
    default:
        return false;
    }
}
