#pragma once

#include "app/settings/PrognoseDaten.h"
#include "hostdb/records/Stammdaten.h"

#include <QList>
#include <QPair>
#include <QString>

// Windows folder prefixes of the host ("S:\Dokumente", "\\server\dms") and
// the local folders they are mounted at.
using tPfadZuordnung = QList<QPair<QString, QString>>;

// "S:\=/srv/dms;\\server\dms=/mnt/dms": pairs separated by ";" or new lines.
tPfadZuordnung LiesPfadZuordnung(const QString& Text);
// The program setting "Dokumentenverwaltung/Zuordnung" (QSettings).
tPfadZuordnung GespeichertePfadZuordnung();

// A drive-letter or UNC path, which this platform cannot open as it is.
bool IstWindowsPfad(const QString& Pfad);
// The longest matching prefix replaced (case-insensitive), "\" turned into
// "/" and doubled separators collapsed. An unmapped Windows path stays one.
QString LokalerPfad(const QString& Pfad, const tPfadZuordnung& Zuordnung);

// The host's document management as a run uses it.
struct tDokumentenAblage
{
    QString Wurzel; // as the host stores it
    QString Maske;
    tPfadZuordnung Zuordnung;
    int Schuljahr = -1; // the host's current ones, for "s" and "a"
    int Abschnitt = -1;
};

// The local root folder; false with a German Fehler when the root is empty
// or still a Windows path after the mapping.
bool LokaleAblageWurzel(const tDokumentenAblage& Ablage, QString& Wurzel, QString& Fehler);

struct tDokumentZiel
{
    QString Ordner;        // absolute, no trailing "/"
    QString Pfad;          // Ordner + file name + ".pdf"; empty: the student gets no document
    bool Unsicher = false; // the path would leave the root: skipped, and named to the user
};

// The PDF target of one student below the local root. Student: the host
// record (null when unknown); Vorlage: the template's file name (token "f").
tDokumentZiel DokumentZiel(const tDokumentenAblage& Ablage, const QString& LokaleWurzel,
                           const tVarnikSchueler* Schueler, const tPrognoseDaten& P, const QString& Vorlage);

// Creates the folder and checks, links resolved, that it is still below the root.
bool LegeZielordnerAn(const tDokumentZiel& Ziel, const QString& LokaleWurzel);
