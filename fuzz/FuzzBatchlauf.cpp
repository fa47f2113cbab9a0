// What the batch tool does with a file's bytes: grade table -> class table ->
// calculator under both regulation versions -> JSON (or the other outputs),
// with arbitrary cell texts. The last input byte chooses the options, the
// bytes before it are the file, so a grade file with its final line break is
// a seed as it is.
#include "cli/Batchlauf.h"
#include "fuzz/FuzzHilfen.h"

namespace {

// A final line feed (0x0A) chooses JSON.
constexpr tBatchOptionen::tFormat Formate[] = {tBatchOptionen::tFormat::Tabelle, tBatchOptionen::tFormat::Text,
                                               tBatchOptionen::tFormat::Json, tBatchOptionen::tFormat::Notendatei};

// Bits 0-1 the output, 2 counselling, 3 grades of the learning areas, 4 the
// order of the forecasts, 5 read as delimited import instead of grade file,
// 6-7 the version of the output (by grade level, 05, 20, by grade level).
tBatchOptionen Optionen(uint8_t Wahl, const QString& Datei)
{
    tBatchOptionen optionen;
    optionen.Datei = Datei;
    optionen.Format = Formate[Wahl & 3];
    optionen.Beratung = Wahl & 4;
    optionen.LBNoten = Wahl & 8;
    optionen.Reihenfolge = (Wahl >> 4) & 1;
    optionen.PruefOrdID = int((Wahl >> 6) % 3) - 1;
    // The current school year would make a finding depend on the date.
    optionen.Schuljahr = 2025;
    optionen.Jahrgang = QStringLiteral("10");
    return optionen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    if (Groesse == 0)
        return 0;
    RichteFuzzAnwendungEin();
    UnterdrueckeMeldungen();
    const uint8_t wahl = Daten[Groesse - 1];
    const QString name = wahl & 32 ? QStringLiteral("klasse.csv") : QStringLiteral("klasse.qz4l");
    const QString datei = SchreibeFuzzDatei(name, FuzzBytes(Daten, Groesse - 1));
    QByteArray ausgabe;
    FuehreBatchlaufAus(Optionen(wahl, datei), ausgabe);
    return 0;
}
