// Data-link files and the connection strings in them, as a school or the
// host writes them: decoding, the provider line, the string taken apart and
// put together again, masked for the log, mapped to a Qt connection; and the
// host's settings text of the school record.
#include "fuzz/FuzzHilfen.h"
#include "hostdb/Datenlink.h"
#include "hostdb/ProviderZuordnung.h"
#include "hostdb/SchulEinstellungen.h"
#include "hostdb/Verbindungstext.h"

#include <cstdlib>

namespace {

// What is written must read back as the same pairs.
void pruefeRundweg(const QString& Text, tVerbindungstext::tStil Stil)
{
    const tVerbindungstext gelesen = tVerbindungstext::Lies(Text, Stil);
    if (tVerbindungstext::Lies(gelesen.Text(), Stil).Paare() != gelesen.Paare())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    static const bool eingerichtet = [] {
        RichteFuzzAnwendungEin();
        UnterdrueckeMeldungen();
        return true;
    }();
    (void)eingerichtet;

    const QByteArray bytes = FuzzBytes(Daten, Groesse);
    const QString text = DatenlinkText(bytes);
    const QString provider = DatenlinkProviderZeile(text);
    pruefeRundweg(text, tVerbindungstext::tStil::OleDb);
    pruefeRundweg(text, tVerbindungstext::tStil::Odbc);
    MaskierterVerbindungstext(provider);
    OrdneProviderZu(provider, FuzzOrdner(), false);
    tVarnikdaten schule;
    LiesSchulEinstellungen(text, schule);
    return 0;
}
