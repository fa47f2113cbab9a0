// Rich-text fields of the host database (remarks, comments) as plain text.
#include "app/files/RtfText.h"
#include "fuzz/FuzzHilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    RTFAlsText(QString::fromUtf8(FuzzBytes(Daten, Groesse)));
    return 0;
}
