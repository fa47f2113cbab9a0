#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Window tests run with a real QApplication on the offscreen platform
// from the test environment.
// All run in the German locale the program is used in.
// A Qt warning fails the test that caused it: it usually means a broken
// connection, a layout fault or a wrong use of a widget.

namespace {

// What the offscreen platform says of itself; nothing of ours.
bool VonDerPlattform(const QString& Text)
{
    return Text.contains(QLatin1String("This plugin does not support")) ||
           Text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
}

void PruefeMeldung(QtMsgType Art, const QMessageLogContext& Kontext, const QString& Text)
{
    if (Art == QtDebugMsg || Art == QtInfoMsg || VonDerPlattform(Text)) {
        return;
    }
    ADD_FAILURE() << "Qt-Warnung (" << (Kontext.category ? Kontext.category : "") << "): " << Text.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    qInstallMessageHandler(PruefeMeldung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
