#include "app/Meldung.h"
#include "app/ui/DialogPresenter.h"
#include "classview/ui/FQZ4.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QZ4"));

    tDialogPresenter meldungen;
    SetzeMeldungsPresenter(&meldungen);

    TFQZ4 hauptfenster;
    hauptfenster.show();
    return QApplication::exec();
}
