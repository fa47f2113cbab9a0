#pragma once

#include "hostdb/records/KlasseLeistungsdaten.h"
#include "hostdb/records/SchuelerLeistungsdaten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TDMQZ4;
struct tQZ4Dat;
struct tVarnikdaten;

// The readers of a class's and a student's performance data. Each shows a
// failing statement with its caption and keeps what it read so far.

// The class K of the chosen learning period of P into P.KlasseLeistungsdaten,
// sorted by "Nachname, Vorname"; false when the rows cannot be read.
bool LiesLernAbschnittKlassenLeistungsdaten(TDMQZ4& DM, tQZ4Dat& P, const QString& Klasse);

// The subject assignments of a learning-period row: "Fach_ID — Kursart" per line.
bool LiesLernAbschnittZuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste);
bool GetLernAbschnittZuweisungen(TDMQZ4& DM, const QString& LAID, QStringList& Liste);

// The certificate grades of a learning-period row, in the class form (with
// the assignments given) and in the history form.
bool LiesLernAbschnittSchuelerLeistungsdaten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten,
                                             const QStringList& Zuweisungen);
bool GetLernAbschnittSchuelerLeistungsdaten(const tQZ4Dat& P, TDMQZ4& DM, const QString& LAID, QList<taNote>& Noten);

// The two remarks of a learning-period row; both stay as they were without a row.
bool GetLernAbschnittASVAUEBem(TDMQZ4& DM, const QString& LAID, QString& ASVBem, QString& AUEBem);

// A student's lower-secondary history into Ergebnis.
bool GetSchuelerLeistungsdaten(TDMQZ4& DM, const tQZ4Dat& P, int SID, bool NurAktuellenLA, bool NurMitPrognose,
                               tSchuelerLeistungsdaten& Ergebnis);

// The same into P.SchuelerLeistungsdaten, which holds the student read last.
bool GetSchuelerLeistungsdaten(TDMQZ4& DM, tQZ4Dat& P, int SID, bool NurAktuellenLA, bool NurMitPrognose);

// One learning-period row of a student; true when it exists.
bool GetSchuelerLADaten(TDMQZ4& DM, int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R);

// The photo's bytes, only for students marked as having one; true when an
// image decodes from them (wrapped images are found inside the bytes).
bool LiesSchuelerFoto(TDMQZ4& DM, const tQZ4Dat& P, int SID, QByteArray& Bild);

// The guardians to write to: ten items joined by " — " per line (eleven,
// with the town, where the host table has a column "ErzOrt").
bool GetErzAdressen(TDMQZ4& DM, int SID, QStringList& Liste);

// The school assigns subjects to students (forms "GE", "GM", "SK").
bool IsSchulformGEGMSK(const tVarnikdaten& Daten);
// The half-year of the chosen section, -1 when the host's sections do not tell.
int GetHalbjahr(const tQZ4Dat& P);

// A stored remark as plain text: trimmed, rich text reduced to its words.
QString BemerkungAlsText(const QString& Gespeichert);
