/*
 * Keeps the process-wide state of a fuzz run in function-local statics: application object, silent
 * message presenter and temporary folder are each built on first use and reused by later inputs.
 * Files for readers that need a path are written into that folder.
 */
#include "fuzz/FuzzHilfen.h"

#include "app/messages/KonsolenPresenter.h"
#include "app/messages/Meldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace {

// QCoreApplication keeps a reference to argc and uses argv for its whole life, so both must be
// globals, not locals of NeueAnwendung().
int argc = 1;
char programmname[] = "qz4-fuzz";
char* argv[] = {programmname, nullptr};

// The locale before the application object, as the programs' main functions
// set it.
QCoreApplication* NeueAnwendung()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return new QCoreApplication(argc, argv);
}

class tStillerPresenter : public tMeldungsPresenter
{
public:
    int Zeige(const tMeldung& Meldung) override { return tKonsolenPresenter::StandardAntwort(Meldung); }
};

} // namespace

QByteArray FuzzBytes(const uint8_t* Daten, size_t Groesse)
{
    return QByteArray(reinterpret_cast<const char*>(Daten), qsizetype(Groesse));
}

void RichteFuzzAnwendungEin()
{
    static const std::unique_ptr<QCoreApplication> anwendung(NeueAnwendung());
}

void UnterdrueckeMeldungen()
{
    // Static because the presenter is registered by pointer and must outlive this call.
    static tStillerPresenter still;
    // A presenter already installed stays, which also makes repeated calls harmless.
    if (!MeldungsPresenter().IstInstalliert())
        MeldungsPresenter().Setze(&still);
}

QString FuzzOrdner()
{
    static const QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/qz4-fuzz-XXXXXX"));
    if (!ordner.isValid()) {
        // Without it every target would test only "file not found".
        qFatal("Kein temporärer Ordner: %s", qPrintable(ordner.errorString()));
    }
    return ordner.path();
}

QString SchreibeFuzzDatei(const QString& Name, const QByteArray& Daten)
{
    const QString pfad = FuzzOrdner() + u'/' + Name;
    QFile datei(pfad);
    // A short write is as fatal as a failed open, since a reader would otherwise see a cut input.
    // The same name is overwritten each time, and the file is closed on return, before the caller
    // reads it.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(Daten) != Daten.size())
        qFatal("%s kann nicht geschrieben werden: %s", qPrintable(pfad), qPrintable(datei.errorString()));
    return pfad;
}
