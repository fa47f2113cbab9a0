#include "app/messages/Meldung.h"
#include "app/messages/PasswortAbfrage.h"
#include "app/start/ModulStart.h"
#include "app/start/ProgrammStopp.h"
#include "app/ui/DesktopUrlOeffner.h"
#include "app/ui/DesktopZwischenablage.h"
#include "app/ui/DialogPasswortPresenter.h"
#include "app/ui/DialogPresenter.h"
#include "classview/ui/FQZ4.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    // QSettings of the program (pass phrase, host program folder) live under these names.
    QApplication::setOrganizationName(QStringLiteral("QZ4"));
    QApplication::setApplicationName(QStringLiteral("QZ4"));

    // The desktop's side of every seam, for the whole run.
    tDialogPresenter meldungen;
    MeldungsPresenter().Setze(&meldungen);
    tDesktopUrlOeffner oeffner;
    UrlOeffner().Setze(&oeffner);
    tDesktopZwischenablage zwischenablage;
    Zwischenablage().Setze(&zwischenablage);

    TFQZ4 hauptfenster;
    tDialogPasswortPresenter passwoerter(&hauptfenster);
    PasswortPresenter().Setze(&passwoerter);
    const std::function<void()> stoppe = [&hauptfenster] {
        hauptfenster.close();
        QCoreApplication::quit();
    };
    ProgrammStoppHandler().Setze(&stoppe);
    hauptfenster.show();

    // The start-up runs once the window and the message loop exist, so its
    // messages have an owner and a stop can end the loop.
    QTimer::singleShot(0, &hauptfenster, [] { StarteModul(); });
    return QApplication::exec();
}
