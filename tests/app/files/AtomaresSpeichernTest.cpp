/*
 * Makes the device fail at three points of a save and checks that the old file survives byte for
 * byte, for plain and encrypted grade files and for copies. Each round writes the old file, lists
 * the folder, saves under the fault, and compares both afterwards. The fault lives in an inner
 * scope, so it is gone before the results are read. At the end of each case the same save runs
 * without a fault, which shows that only the fault had stopped it.
 */
#include "app/files/AtomaresSpeichern.h"
#include "app/files/DateiKopie.h"
#include "app/files/NotendateiDatei.h"
#include "support/FehlerGeraet.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Must differ from what the cases save, or the last check could not tell a successful save from
// none.
const QByteArray AlterInhalt = "ID;Name;Vorname;D-Note\r\n1;Alt;Anna;3\r\n";
const QString KeinPlatz = QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar");

// Twenty rows make the file longer than the 50 bytes after which one fault strikes. The last field
// holds a separator and a line break.
tTextTabelle Klasse()
{
    tTextTabelle raster;
    raster.Zeilen.append({"", "ID", "Name", "Vorname", "D-Note//Deutsch", "Bemerkung"});
    for (int i = 1; i <= 20; ++i)
        raster.Zeilen.append({"", QString::number(i), QStringLiteral("Müller-%1").arg(i), "Jörg", "2", "a;b\r\nc"});
    return raster;
}

// Where a save fails: the limit of the failing device.
struct tFehlerstelle
{
    const char* name;
    // The number of bytes the device accepts before it fails, 0 meaning none. BeimUebernehmen
    // instead lets the writing pass and fails the takeover of the finished file.
    qint64 nachBytes;
};
// clang-format off
const tFehlerstelle Fehlerstellen[] = {
    {"vor dem ersten Byte",  0},
    {"mitten im Schreiben",  50},
    {"beim Uebernehmen",     tSpeicherFehler::BeimUebernehmen},
};
// clang-format on

class AtomaresSpeichern : public tTestOrdner
{
protected:
    // Hidden ones too: a temporary file left behind must show.
    QStringList Dateien() const { return tTestOrdner::Dateien(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST_F(AtomaresSpeichern, FehlschlagBehaeltDieAlteDateiBytegenau)
{
    // 200 bytes, so that the copy too is still writing when the limit of 50 is reached.
    Schreibe(Pfad("quelle.qz4l"), QByteArray(200, 'q'));
    // clang-format off
    struct Fall { const char* name; const char* datei; std::function<tDateiErgebnis(const QString&)> speichere;
                  QString titel, inhaltBeginn; };
    const Fall faelle[] = {
        {"Notendatei",                "klasse.qz4l",
         [](const QString& Z) { return SchreibeNotendatei(Z, Klasse(), QString()); },
         "Notendatei speichern",      "Datei: " + Pfad("klasse.qz4l") + "\rFehlermeldung: "},
        {"verschluesselte Notendatei", "klasse.qz4c",
         [](const QString& Z) { return SchreibeNotendatei(Z, Klasse(), QStringLiteral("geheim")); },
         "Fehler beim Verschlüsseln der Datei", "Fehlermeldung: Die Datei kann nicht geschrieben werden: "},
        {"Kopie",                     "kopie.qz4l",
         [this](const QString& Z) { return KopiereDatei(Pfad("quelle.qz4l"), Z, false); },
         "",                          ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        for (const tFehlerstelle& s : Fehlerstellen) {
            SCOPED_TRACE(std::string(f.name) + ", " + s.name);
            const QString ziel = Pfad(f.datei);
            Schreibe(ziel, AlterInhalt);
            // Taken after the old file is in place, so it also holds the source and the files of
            // earlier cases.
            const QStringList vorher = Dateien();
            {
                tSpeicherFehler fehler(s.nachBytes);
                const tDateiErgebnis e = f.speichere(ziel);
                EXPECT_FALSE(e);
                // Exactly one save: no second attempt and no detour around the failing device.
                EXPECT_EQ(fehler.Speicherungen(), 1);
                if (s.nachBytes > 0) {
                    EXPECT_EQ(fehler.Geschrieben(), s.nachBytes);
                }
                EXPECT_EQ(e.Titel, f.titel);
                if (!f.titel.isEmpty()) { // a copy has no message of its own
                    EXPECT_TRUE(e.Inhalt.startsWith(f.inhaltBeginn)) << e.Inhalt.toStdString();
                }
                // Only the faults with a byte limit are a full device. A failed takeover has
                // another reason, so its text is not checked.
                if (s.nachBytes >= 0) {
                    EXPECT_TRUE(e.Grund.endsWith(KeinPlatz)) << e.Grund.toStdString();
                    // Both sides must agree: a message with a title ends in the reason, while a
                    // copy leaves Inhalt without it and gives only Grund.
                    EXPECT_EQ(e.Inhalt.endsWith(KeinPlatz), !f.titel.isEmpty()) << e.Inhalt.toStdString();
                }
            }
            EXPECT_EQ(Inhalt(ziel), AlterInhalt);
            EXPECT_EQ(Dateien(), vorher); // no temporary file left behind
        }
        // Without the fault the same save goes through.
        EXPECT_TRUE(f.speichere(Pfad(f.datei)));
        EXPECT_NE(Inhalt(Pfad(f.datei)), AlterInhalt);
    }
}
