/*
 * Checks that picture data is cut out of a stored field from its image signature on, and that the
 * program folder helpers recognise a subfolder and the mark of a central installation on disk.
 */
#include "hostdb/Bilddaten.h"
#include "hostdb/Programmverzeichnis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Bilddaten, BildMitUndOhneOleHuelle)
{
    const QByteArray png("\x89PNG\r\n\x1a\nrest", 12);
    const QByteArray jpeg("\xff\xd8\xff\xe0jfif", 8);
    // The wrapped case contains a zero byte, hence the explicit length of 18, and a "BM" ahead of
    // the PNG that must not pass for a bitmap.
    const struct
    {
        const char* name;
        QByteArray ein, aus;
    } faelle[] = {
        {"PNG", png, png},
        {"BMP", "BMxxxx", "BMxxxx"},
        {"PNG in OLE-Hülle", QByteArray("\x15\x1c\x2f\x00OLE Package BM", 18) + png, png},
        {"JPEG nach GIF-fremden Bytes", "kopf" + jpeg, jpeg},
        {"nichts", "kein Bild", ""},
        {"leer", "", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Bilddaten(f.ein), f.aus) << f.name;
}

TEST(Programmverzeichnis, UnterordnerUndZentralumgebung)
{
    QTemporaryDir host;
    QDir(host.path()).mkpath("udl");
    const QString programm = host.path() + "/";
    EXPECT_EQ(GetVarnikUDLVerzeichnis(programm), host.path() + "/udl/");
    EXPECT_EQ(GetVarnikDBVerzeichnis(programm), "");
    EXPECT_EQ(GetVarnikUDLVerzeichnis(""), "");
    EXPECT_FALSE(IstVarnikzentralUmgebung(host.path()));
    // An empty file will do; its name is what counts.
    QFile(host.filePath("VarnikExtMod.exe")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(IstVarnikzentralUmgebung(host.path()));
}
