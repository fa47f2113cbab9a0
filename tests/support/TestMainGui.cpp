#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

// The exports draw documents and use the clipboard, which need a
// QGuiApplication (offscreen platform from the test environment).
// All run in the German locale the program is used in.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
