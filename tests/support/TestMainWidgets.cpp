#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Window tests run with a real QApplication on the offscreen platform
// from the test environment.
// All run in the German locale the program is used in.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
