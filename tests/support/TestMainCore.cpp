#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Logic tests run under a bare QCoreApplication, as the batch tool does: a
// call that needs a display fails here instead of in the batch tool.
// All run in the German locale the program is used in.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
