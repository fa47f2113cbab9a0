// Grade files (".qz4l") and delimited text imports: the bytes as a grade file
// read from disk with the fixed ";" of grade files, as import text whose
// separator is detected, and as lines of a text file.
#include "app/files/NotendateiDatei.h"
#include "app/files/TextDatei.h"
#include "app/files/TrennTextLeser.h"
#include "fuzz/FuzzHilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    const QByteArray bytes = FuzzBytes(Daten, Groesse);

    tTextTabelle tabelle;
    (void)LiesNotendatei(SchreibeFuzzDatei(QStringLiteral("klasse.qz4l"), bytes), QString(), tabelle, QLatin1Char(';'));
    LiesTrennText(bytes);
    DekodiereTextZeilen(bytes, true);
    return 0;
}
