/*
 * Checks how a data-link file is read: DatenlinkText decodes the raw bytes, and
 * DatenlinkProviderZeile picks the provider line out of the text.
 */
#include "hostdb/Datenlink.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// The bytes as they would stand in the file. The encoder writes a byte order mark only when the
// flag asks for it.
QByteArray kodiert(const QString& Text, QStringConverter::Encoding Kodierung, bool MitBom)
{
    QStringEncoder e(Kodierung, MitBom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return e.encode(Text);
}

// Two provider lines, of which the last has to win although its key is written in small letters.
// The umlauts reveal a wrong decoding.
const QString kZweiProvider = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                             "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Ä.mdb\r\n"
                                             "provider=SQLite;Data Source=Schüler.db3\r\n");

} // namespace

TEST(Datenlink, LiestDieLetzteProviderZeileInJederKodierung)
{
    const struct
    {
        const char* name;
        QStringConverter::Encoding kodierung;
        bool bom;
    } faelle[] = {
        {"UTF-16LE mit BOM", QStringConverter::Utf16LE, true},
        {"UTF-16BE mit BOM", QStringConverter::Utf16BE, true},
        {"UTF-8 mit BOM", QStringConverter::Utf8, true},
        {"UTF-8 ohne BOM", QStringConverter::Utf8, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DatenlinkProviderZeile(DatenlinkText(kodiert(kZweiProvider, f.kodierung, f.bom))),
                  QStringLiteral("provider=SQLite;Data Source=Schüler.db3"))
            << f.name;
}

TEST(Datenlink, OhneProviderZeileLeer)
{
    EXPECT_EQ(DatenlinkProviderZeile("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"), "");
    // The key has to stand at the very start of the line.
    EXPECT_EQ(DatenlinkProviderZeile(" Provider=eingerueckt"), "");
    // Case does not matter, and a plain line feed ends the line.
    EXPECT_EQ(DatenlinkProviderZeile("PROVIDER=A\nDaten"), "PROVIDER=A");
}
