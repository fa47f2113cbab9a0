// Spreadsheet imports of the old binary format (".xls"). The reader takes a
// path only, so every input becomes the same file in the temporary folder;
// how the reader gets at its cells is its own business.
#include "app/files/TabellenkalkulationLeser.h"
#include "fuzz/FuzzHilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    // The reader may look for its helpers next to the running program.
    RichteFuzzAnwendungEin();
    LiesXls(SchreibeFuzzDatei(QStringLiteral("mappe.xls"), FuzzBytes(Daten, Groesse)));
    return 0;
}
