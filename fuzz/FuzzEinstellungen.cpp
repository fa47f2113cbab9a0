// The encrypted settings files. The bytes are read twice: as a file on disk,
// which tests the container (Base64, length, version, tag), and as the plain
// text inside a container sealed with the installation key, which tests the
// parser and the typed readers behind it; a random file never gets past the
// tag.
#include "app/crypto/EinstellungsChiffre.h"
#include "app/settings/ProgParameter.h"
#include "app/settings/ProgParameterIni.h"
#include "app/settings/VerschluesselteIni.h"
#include "fuzz/FuzzHilfen.h"

namespace {

const QByteArray Schluessel(EinstellungsChiffre::SchluesselLaenge, '\x5a');

void Lies(const QByteArray& Datei)
{
    tVerschluesselteIni ini(SchreibeFuzzDatei(QStringLiteral("benutzer.ini"), Datei), Schluessel);
    if (!ini.Oeffne())
        return;
    tProgParameter parameter;
    LiesParameterGruppen(ini, parameter, tMitZusaetzlicheFS::Ja);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    const QByteArray bytes = FuzzBytes(Daten, Groesse);
    Lies(bytes);
    Lies(EinstellungsChiffre::Verschluessele(bytes, Schluessel));
    return 0;
}
