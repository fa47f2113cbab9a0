#include "ancillary/ProgrammErstellung.h"
#include "app/messages/KonsolenPresenter.h"
#include "app/messages/Meldung.h"
#include "classview/VarnikHostAnmeldung.h"
#include "cli/BatchOptionen.h"
#include "cli/Batchlauf.h"
#include "hostdb/WorkerProzess.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

// qz4-prognose: the forecasts of a whole grade table without the desktop.
int main(int argc, char** argv)
{
    ProzessFuerWorkerEinrichten();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QZ4"));
    QCoreApplication::setApplicationName(QStringLiteral("qz4-prognose"));

    tKonsolenPresenter konsole;
    MeldungsPresenter().Setze(&konsole);
    tVarnikHostAnmeldung anmeldung;
    HostAnmeldung().Setze(&anmeldung);

    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    const tBatchAufruf aufruf = LiesBatchOptionen(argumente);
    if (!aufruf.Optionen) {
        QTextStream(stderr) << "qz4-prognose: " << aufruf.Fehler << Qt::endl
                            << "Hilfe: qz4-prognose --hilfe" << Qt::endl;
        return BatchStatus::Aufruffehler;
    }
    if (aufruf.Optionen->Version) {
        QTextStream(stdout) << VersionsZeile(QStringLiteral("qz4-prognose"), ProgrammErstellung()) << Qt::endl;
        return BatchStatus::Erfolg;
    }
    if (aufruf.Optionen->Hilfe) {
        QTextStream(stdout) << BatchHilfeText();
        return BatchStatus::Erfolg;
    }

    return FuehreBatchlaufAusUndSchreibe(*aufruf.Optionen);
}
