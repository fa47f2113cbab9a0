/*
 * Exports prognosis data as JSON, one file per student in TempPath. Without marked rows the
 * current row is exported and its text also goes to the clipboard; with marked rows each of them
 * gets a file and the clipboard is left alone. A scripted clipboard and a fixed clock keep the
 * results repeatable.
 */
#include "DateiBefehleFixture.h"

#include "app/messages/Zwischenablage.h"
#include "support/Eingesetzt.h"
#include "support/FesteUhr.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Records what went onto the clipboard; refuses when told to.
class tSkriptZwischenablage : public tZwischenablage
{
public:
    // The text is recorded even when the call reports failure, so Texte lists attempts and not
    // successes.
    bool SetzeText(const QString& Text) override
    {
        Texte << Text;
        return Gelingt;
    }

    bool Gelingt = true;
    QStringList Texte;

private:
    // Puts this object in the place of the program's clipboard. Declared last, it is set up after
    // the members above and destroyed before them.
    tEingesetzt<tZwischenablage> m_eingesetzt{Zwischenablage(), *this};
};

} // namespace

TEST_F(DateiBefehleTest, JSONOhneMarkierungFuerDenAktuellenSchueler)
{
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
    tSkriptZwischenablage ablage;
    FuelleKlasse(3);
    // FuelleKlasse marks row 3, and a marked row would take precedence over the current one.
    for (int r = 1; r < m_tabelle.Zeilenzahl(); ++r)
        m_tabelle.SetzeMarke(r, tMarke::Aus);
    m_tabelle.SetzeAktuelleZelle(2, 1);

    ASSERT_TRUE(m_befehle.Action_JSONExport());
    const QString datei = m_start.TempPath + "Müller-2_Jörg_1002.JSON";
    // The name is built from Name, Vorname and ID of row 2; the listing also proves that no second
    // file was written.
    EXPECT_EQ(QDir(m_start.TempPath).entryList(QDir::Files), QStringList{"Müller-2_Jörg_1002.JSON"});
    const QByteArray json = Inhalt(datei);
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << json.toStdString();
    EXPECT_EQ(dokument.object().value("input").toObject().value("jahrgang").toString(), "10");
    EXPECT_EQ(ablage.Texte, QStringList{QString::fromUtf8(json)});
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung,
              "Prognosedaten wurden in die Datei '" + datei + "' und in die Zwischenablage gespeichert.");
    EXPECT_EQ(m_meldungen.Letzte().Icon, miInformation);

    // A clipboard that refuses: the file is written all the same, and the user learns of it.
    m_meldungen.Leeren();
    ablage.Gelingt = false;
    EXPECT_FALSE(m_befehle.Action_JSONExport());
    // The second export must reproduce the first byte for byte, which the fixed clock makes a fair
    // demand.
    EXPECT_EQ(Inhalt(datei), json);
    EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains("nicht in die Zwischenablage"));
}

TEST_F(DateiBefehleTest, JSONFuerDieMarkiertenMitSicherenNamen)
{
    tSkriptZwischenablage ablage;
    FuelleKlasse(6); // rows 3 and 6 marked
    const int name = m_tabelle.CbH("Name", true);
    // Leading dots, slashes and ":*?" each become "_", while the inner ".." stays:
    // "../../Ab/er:*?" turns into "___.._Ab_er___", followed by "_Jörg_1006".
    m_tabelle.SetzeZelle(6, name, "../../Ab/er:*?");

    ASSERT_TRUE(m_befehle.Action_JSONExport());
    // Neither folders nor a hidden file can come out of a cell.
    QStringList dateien = QDir(m_start.TempPath).entryList(QDir::Files | QDir::Hidden);
    dateien.sort();
    EXPECT_EQ(dateien, QStringList({"Müller-3_Jörg_1003.JSON", "___.._Ab_er____Jörg_1006.JSON"}));
    EXPECT_TRUE(ablage.Texte.isEmpty());
    EXPECT_EQ(m_meldungen.Letzte().Anweisung,
              "Prognosedaten im JSON-Format wurden im Ordner '" + m_start.TempPath + "' gespeichert.");
}

TEST_F(DateiBefehleTest, JSONSchreibfehlerWirdGemeldet)
{
    tSkriptZwischenablage ablage;
    FuelleKlasse(3);
    // The folder does not exist, so writing the file of marked row 3 fails and its name must
    // appear in the message.
    m_start.TempPath = Pfad("gibt-es-nicht") + "/";
    EXPECT_FALSE(m_befehle.Action_JSONExport());
    EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains("Müller-3_Jörg_1003.JSON"));
}
