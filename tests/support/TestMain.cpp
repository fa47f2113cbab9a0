#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test program runs with a real application object (offscreen platform
// from the test environment) and the German locale the program is used in.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
