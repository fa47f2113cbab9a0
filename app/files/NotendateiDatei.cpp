/*
 * Saves and loads grade tables by joining the text, encryption and spreadsheet modules, and tells
 * from a file's start whether it is readable text. Saving turns the table into bytes in memory,
 * then hands them to either the encrypting or the atomic writer. Loading goes the other way: bytes
 * are decrypted or read, split into records and handed over only once no step has failed. Imports
 * branch by extension first and share the loading path for anything that is not a spreadsheet. No
 * state is kept between calls.
 */
#include "app/files/NotendateiDatei.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/NotendateiSchreiber.h"
#include "app/files/TabellenkalkulationLeser.h"
#include "app/files/TextKodierung.h"
#include "app/files/TrennTextLeser.h"
#include "app/files/Verschluesselung.h"
#include "app/messages/Meldung.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Enough for the first line's start in any of the encodings.
constexpr qint64 StatusLeseumfang = 4096;

tDateiErgebnis Lesefehler(const QString& Pfad, const QString& Fehler)
{
    return tDateiErgebnis::Meldung({}, QStringLiteral("Datei kann nicht gelesen werden"),
                                   QStringLiteral("Datei: ") + MeldungsDaten(Pfad) + QLatin1Char('\r') +
                                       QStringLiteral("Fehlermeldung: ") + MeldungsDaten(Fehler),
                                   Fehler);
}

} // namespace

int NotendateiStatus(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists())
        return NotendateiKrypto::FehltDatei;
    if (info.suffix().compare(QLatin1String("qz4c"), Qt::CaseInsensitive) != 0)
        return NotendateiKrypto::KeineQz4c;
    QFile datei(FileName);
    // A file that exists but cannot be opened also counts as Verschluesselt, so that result does
    // not prove the content is encrypted.
    if (!datei.open(QIODevice::ReadOnly))
        return NotendateiKrypto::Verschluesselt;
    // Decoding drops a byte-order mark, which would otherwise defeat the startsWith test. A
    // character cut at byte 4096 does no harm, as the 16 ASCII characters compared read the same
    // in UTF-8 and Windows-1252.
    const QString anfang = DekodiereText(datei.read(StatusLeseumfang));
    return anfang.startsWith(QLatin1String("ID;Name;Vorname;")) ? NotendateiKrypto::NichtVerschluesselt
                                                                : NotendateiKrypto::Verschluesselt;
}

tDateiErgebnis SchreibeNotendatei(const QString& Pfad, const tTextTabelle& Raster, const QString& Passwort)
{
    const QByteArray inhalt = NotendateiInhalt(Raster);
    // This result goes back unchanged; only a failed plain write is wrapped in a message below.
    if (!Passwort.isEmpty())
        return VerschluesseleInDatei(inhalt, Pfad, Passwort);
    const tDateiErgebnis geschrieben = SchreibeAtomar(Pfad, inhalt);
    if (geschrieben)
        return geschrieben;
    return tDateiErgebnis::Meldung(QStringLiteral("Notendatei speichern"), QStringLiteral("Fehler beim Speichern"),
                                   QStringLiteral("Datei: ") + MeldungsDaten(Pfad) + QLatin1Char('\r') +
                                       QStringLiteral("Fehlermeldung: ") + MeldungsDaten(geschrieben.Grund),
                                   geschrieben.Grund);
}

tDateiErgebnis LiesNotendatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle, QChar Trenner,
                              int Threads)
{
    QByteArray daten;
    QString fehler;
    if (!Passwort.isEmpty()) {
        if (tDateiErgebnis entschluesselt = EntschluesseleInSpeicher(Pfad, Passwort, daten); !entschluesselt)
            return entschluesselt;
    } else {
        QFile datei(Pfad);
        if (!datei.open(QIODevice::ReadOnly))
            fehler = QStringLiteral("Die Datei kann nicht geöffnet werden: ") + datei.errorString();
        else
            daten = datei.readAll();
        // readAll reports no failure itself, so without this check a partly read file would pass
        // as a complete table.
        if (fehler.isEmpty() && datei.error() != QFileDevice::NoError)
            fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + datei.errorString();
    }
    tTrennTextErgebnis ergebnis;
    if (fehler.isEmpty()) {
        // An empty file ends as an error here, since LiesTrennText reports one when it finds no
        // record.
        ergebnis = LiesTrennText(daten, Trenner, Threads);
        fehler = ergebnis.Fehler;
    }
    if (!fehler.isEmpty())
        return Lesefehler(Pfad, fehler);
    Tabelle = ergebnis.Tabelle;
    return tDateiErgebnis::Erfolg();
}

tDateiErgebnis LiesImportdatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle)
{
    const QString endung = QFileInfo(Pfad).suffix().toLower();
    if (endung != QLatin1String("xls") && endung != QLatin1String("xlsx"))
        return LiesNotendatei(Pfad, Passwort, Tabelle);
    // Passwort plays no part for spreadsheets.
    const tTabellenkalkulationErgebnis ergebnis = LiesTabellenkalkulation(Pfad);
    if (!ergebnis.Ok())
        return Lesefehler(Pfad, ergebnis.Fehler);
    Tabelle = ergebnis.Tabelle;
    return tDateiErgebnis::Erfolg();
}
