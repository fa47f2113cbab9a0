// qz4-xls: prints the cells of the first worksheet of an .xls workbook for
// the program (see XlsProtokoll.h). The library that reads the old format
// crashes on malformed files; in a process of its own such a crash costs the
// program nothing but this one import.

#include "app/files/XlsProtokoll.h"

#include <freexl.h>

#include <cstdio>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define QZ4_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ4_MIT_ASAN 1
#endif
#endif

namespace {

using namespace XlsProtokoll;

// A workbook of the old format holds at most 65,536 x 256 cells; reading one
// takes far less than this. A malformed one must not take the machine with it.
void BegrenzeVerbrauch()
{
    const rlimit rechenzeit{10, 10};
    setrlimit(RLIMIT_CPU, &rechenzeit);
#ifndef QZ4_MIT_ASAN
    // The address sanitizer reserves terabytes of address space up front.
    const rlimit speicher{rlim_t(1) << 30, rlim_t(1) << 30};
    setrlimit(RLIMIT_AS, &speicher);
#endif
}

void Schreibe(const QByteArray& Zeile)
{
    std::fwrite(Zeile.constData(), 1, size_t(Zeile.size()), stdout);
}

int Fehler(tFehler Fehler)
{
    Schreibe(FehlerZeile(Fehler));
    return 0;
}

bool Zelle(const FreeXL_CellValue& Wert, tZelle& Zelle)
{
    switch (Wert.type) {
    case FREEXL_CELL_INT:
        Zelle.Art = tArt::Text;
        Zelle.Wert = QString::number(Wert.value.int_value);
        return true;
    case FREEXL_CELL_DOUBLE:
        Zelle.Art = tArt::Zahl;
        Zelle.Wert = QString::number(Wert.value.double_value, 'g', 17);
        return true;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        Zelle.Art = tArt::Text;
        Zelle.Wert = QString::fromUtf8(Wert.value.text_value);
        return true;
    case FREEXL_CELL_DATE:
        Zelle.Art = tArt::Datum;
        Zelle.Wert = QString::fromLatin1(Wert.value.text_value);
        return true;
    case FREEXL_CELL_DATETIME:
        Zelle.Art = tArt::Zeitstempel;
        Zelle.Wert = QString::fromLatin1(Wert.value.text_value);
        return true;
    case FREEXL_CELL_TIME:
        Zelle.Art = tArt::Text;
        Zelle.Wert = QString::fromLatin1(Wert.value.text_value);
        return true;
    default:
        return false;
    }
}

struct tXlsHandle
{
    const void* Handle = nullptr;
    ~tXlsHandle()
    {
        if (Handle)
            freexl_close(Handle);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Aufruf: qz4-xls DATEI.xls\n", stderr);
        return 2;
    }
    BegrenzeVerbrauch();
    Schreibe(KopfZeile());

    tXlsHandle xls;
    const int offen = freexl_open(argv[1], &xls.Handle);
    if (offen != FREEXL_OK)
        return Fehler(offen == FREEXL_FILE_NOT_FOUND ? tFehler::NichtGefunden : tFehler::KeineXls);
    unsigned int info = 0;
    if (freexl_get_info(xls.Handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return Fehler(tFehler::Kennwort);
    if (freexl_get_info(xls.Handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        return Fehler(tFehler::KeinTabellenblatt);
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (freexl_select_active_worksheet(xls.Handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.Handle, &zeilen, &spalten) != FREEXL_OK)
        return Fehler(tFehler::KeineXls);

    qint64 anzahl = 0;
    for (unsigned int z = 0; z < zeilen; ++z) {
        for (unsigned short s = 0; s < spalten; ++s) {
            FreeXL_CellValue wert;
            tZelle zelle{z, s, tArt::Text, {}};
            if (freexl_get_cell_value(xls.Handle, z, s, &wert) == FREEXL_OK && Zelle(wert, zelle) &&
                !zelle.Wert.isEmpty()) {
                Schreibe(ZellZeile(zelle));
                ++anzahl;
            }
        }
    }
    Schreibe(EndZeile(anzahl));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
