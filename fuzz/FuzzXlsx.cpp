// Spreadsheet imports of the current format (".xlsx"), read from memory as the
// import reads a file.
#include "app/files/TabellenkalkulationLeser.h"
#include "fuzz/FuzzHilfen.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    QByteArray bytes = FuzzBytes(Daten, Groesse);
    QBuffer geraet(&bytes);
    geraet.open(QIODevice::ReadOnly);
    LiesXlsx(geraet);
    return 0;
}
