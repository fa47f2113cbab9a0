/*
 * Gets the password and the input file of a batch run and fills class tables from them.
 * LiesBatchEingabe reads the file once and works out the target column of each file column on a
 * template table. FuelleBatchTabelle then copies a range of records into a table set up the same
 * way, so the stored column numbers fit there too. Failures are reported as messages and by
 * returning false.
 */
#include "cli/BatchEingabe.h"

#include "app/files/NotendateiDatei.h"
#include "app/files/TextTabelle.h"
#include "app/messages/Meldung.h"
#include "classview/DateiBefehle.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/LeistungsdatenZuordnung.h"
#include "classview/SpaltenKopf.h"
#include "cli/BatchWorker.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

const QString kTitel = QStringLiteral("qz4-prognose");

void Fehler(const QString& Anweisung, const QString& Inhalt)
{
    ZeigeMeldung(kTitel, Anweisung, Inhalt, miFehler, MeldungsButton::OK);
}

} // namespace

bool BatchPasswort(const tBatchOptionen& Optionen, QString& Passwort)
{
    if (Optionen.PasswortDatei.isEmpty()) {
        // An unset variable gives an empty password and still counts as success; LiesBatchEingabe
        // complains only if the file turns out to be encrypted.
        Passwort = qEnvironmentVariable("QZ4_PASSWORT");
        return true;
    }
    QFile Datei(Optionen.PasswortDatei);
    if (!Datei.open(QIODevice::ReadOnly)) {
        Fehler(QStringLiteral("Passwortdatei kann nicht gelesen werden"),
               Optionen.PasswortDatei + QStringLiteral("\r") + Datei.errorString());
        return false;
    }
    QByteArray Zeile = Datei.readLine();
    // Only line ends are cut off, so "abc \r\n" gives "abc " with its blank: blanks may belong to
    // the password.
    while (Zeile.endsWith('\n') || Zeile.endsWith('\r'))
        Zeile.chop(1);
    Passwort = QString::fromUtf8(Zeile);
    return true;
}

bool LiesBatchEingabe(const tBatchOptionen& Optionen, const QString& Passwort, tKlassenTabelle& Vorlage,
                      tBatchEingabe& Eingabe)
{
    const QString& Pfad = Optionen.Datei;
    if (!QFileInfo(Pfad).isFile()) {
        Fehler(QStringLiteral("Datei nicht gefunden"), Pfad);
        return false;
    }

    const QString Endung = QFileInfo(Pfad).suffix().toLower();
    bool Gelesen = false;
    // The ending, compared in lower case, decides how the file is read: these two are grade files,
    // anything else goes through the general import.
    if (Endung == u"qz4c" || Endung == u"qz4l") {
        // Tested before reading, so that a missing password gets a message of its own. For a plain
        // file the password is ignored and an empty one passed on.
        const bool Verschluesselt = NotendateiStatus(Pfad) == NotendateiKrypto::Verschluesselt;
        if (Verschluesselt && Passwort.isEmpty()) {
            Fehler(QStringLiteral("Kein Passwort für die verschlüsselte Notendatei"),
                   QStringLiteral("Geben Sie es mit --passwort-datei oder in der Umgebungsvariablen QZ4_PASSWORT an."));
            return false;
        }
        // Grade files are always separated by ";"; a file holding only its
        // header line would otherwise let the hyphens of the headers win.
        Gelesen = ErfolgOderMeldung(
            LiesNotendatei(Pfad, Verschluesselt ? Passwort : QString(), Eingabe.Datei, QLatin1Char(';'),
                           BatchWorkerZahl(Optionen.Worker, std::numeric_limits<int>::max())),
            QStringLiteral("QZ4-Leistungsdatei öffnen"));
    } else {
        Gelesen = ErfolgOderMeldung(LiesImportdatei(Pfad, QString(), Eingabe.Datei), QStringLiteral("Datenimport"));
    }
    if (!Gelesen)
        return false;

    // The template needs the default columns before the matching, because the targets are column
    // numbers of this table.
    Vorlage.KlasseLeeren();
    Vorlage.KlassenTabelleEinrichten(StandardKopf(), false);

    // One matching with the desktop's import, so that a table reads the same
    // in both; only a table in the default layout passes without a note.
    tLeistungsdatenZuordnung Zuordnung;
    Eingabe.Ziel = ZielSpaltenDerDatei(Vorlage, Eingabe.Datei, &Zuordnung);
    if (Zuordnung.Zugeordnet == 0) {
        Fehler(QStringLiteral("Keine passende Spalte gefunden"),
               QStringLiteral("Keine Spaltenüberschrift der Datei gehört zur Klassentabelle:\r") +
                   MeldungsDaten(Eingabe.Datei.Kopf().join(u';')));
        return false;
    }
    // The note tells the user how the headers were matched. It does not stop the run.
    if (NotendateiKopfArt(Eingabe.Datei.Kopf(), StandardKopf()) != 1)
        ZeigeMeldung(QStringLiteral("Datenimport"), QStringLiteral("Daten wurden importiert !"),
                     ZuordnungsHinweis(Zuordnung), miInformation, MeldungsButton::OK);
    return true;
}

void FuelleBatchTabelle(const tBatchEingabe& Eingabe, int Von, int Bis, tKlassenTabelle& Tabelle)
{
    Tabelle.KlasseLeeren();
    Tabelle.KlassenTabelleEinrichten(StandardKopf(), false);
    // One row more than there are records, for the header: Von = 11 and Bis = 21 give 11 rows, and
    // record 11 lands in row 1, record 20 in row 10.
    Tabelle.SetzeGroesse(Bis - Von + 1, Tabelle.Spaltenzahl());
    for (int R = Von; R < Bis; ++R)
        for (int j = 0; j < Eingabe.Ziel.size(); ++j)
            if (Eingabe.Ziel[j] >= 0)
                Tabelle.SetzeZelle(R - Von + 1, Eingabe.Ziel[j], Eingabe.Datei.Zelle(R, j));
}
