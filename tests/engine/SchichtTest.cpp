#include "QStringDruck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The engine is shared by every front end, the batch tool included: it may use
// Qt Core only. Its include paths would let a stray <QtWidgets/...> through.
TEST(EngineSchicht, NurQtCore)
{
    const QDir Engine(QStringLiteral(QZ4_SOURCE_DIR "/engine"));
    const QStringList Dateien = Engine.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    ASSERT_FALSE(Dateien.isEmpty());
    static const QRegularExpression Verboten(
        QStringLiteral("#\\s*include\\s*[<\"](Qt(Widgets|Gui|Sql|PrintSupport|Charts)/|Q(Widget|Application|"
                       "GuiApplication|Sql\\w*|FileDialog|MessageBox|Clipboard|Dialog)\\b)"));
    for (const QString& Name : Dateien) {
        QFile Datei(Engine.filePath(Name));
        ASSERT_TRUE(Datei.open(QIODevice::ReadOnly)) << Name.toStdString();
        const QString Inhalt = QString::fromUtf8(Datei.readAll());
        const QRegularExpressionMatch Treffer = Verboten.match(Inhalt);
        EXPECT_FALSE(Treffer.hasMatch()) << Name.toStdString() << ": " << Treffer.captured(0).toStdString();
    }
}

} // namespace
