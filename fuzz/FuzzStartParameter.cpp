// The start parameters as the host passes them on the command line, one
// argument per input line, including the encoded "P=" with its cipher chain
// (Base64, key derivation, Rijndael, check value) under the standard pass
// phrase.
#include "app/start/StartParameterLesen.h"
#include "fuzz/FuzzHilfen.h"

#include <QFile>
#include <QLocale>
#include <QSettings>

namespace {

// "LOG=" names a file the start appends to, relative to the working folder:
// the input may only name the log in the temporary folder.
QStringList OhneFremdesLog(const QStringList& Argumente, const QString& Log)
{
    QStringList ergebnis;
    bool mitLog = false;
    for (const QString& argument : Argumente) {
        if (QLocale::system().toUpper(argument).contains(QLatin1String("LOG=")))
            mitLog = true;
        else
            ergebnis << argument;
    }
    if (mitLog)
        ergebnis << QStringLiteral("LOG=") + Log;
    return ergebnis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    UnterdrueckeMeldungen();
    static const QString log = FuzzOrdner() + QStringLiteral("/start.log");
    // Empty: the standard pass phrase.
    static const QSettings einstellungen(FuzzOrdner() + QStringLiteral("/einstellungen.ini"), QSettings::IniFormat);

    // No "QZ4.cfg" ever lies in the temporary folder, so the arguments count.
    tStartUmgebung umgebung;
    umgebung.Arbeitsordner = FuzzOrdner();
    umgebung.Temporaerordner = FuzzOrdner();
    umgebung.Programmdatei = FuzzOrdner() + QStringLiteral("/QZ4.exe");
    umgebung.Argumente = OhneFremdesLog(QString::fromUtf8(FuzzBytes(Daten, Groesse)).split(u'\n'), log);

    tModulStartParameter sp;
    LiesStartParameter(sp, umgebung, einstellungen);
    QFile::remove(log);
    return 0;
}
