/*
 * Runs the complete start sequence against a real window twice, first with a plain demo grade file
 * and then with an encrypted copy of it. Scripted message and password objects record what the
 * start asks, and the checks compare that record with the expectation of each case. Settings data
 * and window are new in each round, while the temporary folder and its settings file are shared.
 */
#include "../SkriptPasswort.h"
#include "app/files/NotendateiDatei.h"
#include "app/files/TrennTextLeser.h"
#include "app/settings/QZ4Dat.h"
#include "classview/StartAblauf.h"
#include "classview/ui/FQZ4.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The real window started as a teacher starts it from a grade file: no
// login, no message unless the file needs its password, the class shown.
TEST(FQZ4Start, OfflineMitNotendatei)
{
    QTemporaryDir ordner;
    const QString klar = QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l");
    tTextTabelle tabelle;
    ASSERT_TRUE(LiesNotendatei(klar, QString(), tabelle));
    const QString verschluesselt = ordner.filePath("klasse-10a.qz4c");
    // Same table as the plain file, so one row count fits both cases; the umlaut takes a non-ASCII
    // password through writing and reading.
    ASSERT_TRUE(SchreibeNotendatei(verschluesselt, tabelle, "Kennwört 7"));

    // clang-format off
    struct Fall { const char* name; QString datei; QStringList passwoerter; QStringList gefragt; };
    const Fall faelle[] = {
        {"unverschlüsselt", klar,           {},             {}},
        {"verschlüsselt",   verschluesselt, {"Kennwört 7"}, {"Passwort für verschlüsselte QZ4-Notendatei eingeben:"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Declared before the window, so they are destroyed after it.
        tSkriptPresenter meldungen;
        tSkriptPasswort passwort;
        for (const QString& p : f.passwoerter)
            passwort.Antworte(p);
        tQZ4Dat dat;
        TFQZ4 fenster(dat);
        // Also succeeds in the second round, when the folder already exists.
        QDir().mkpath(ordner.filePath("arbeit"));
        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = ordner.filePath("arbeit");
        umgebung.Programmdatei = ordner.filePath("arbeit/qz4");
        umgebung.Temporaerordner = ordner.filePath("tmp");
        umgebung.Argumente = {"OFFLINE", "DATEI=" + f.datei};
        QSettings einstellungen(ordner.filePath("einstellungen.ini"), QSettings::IniFormat);
        tOhneHostStart ohneHost;
        const tStartErgebnis ergebnis = FuehreStartAus(umgebung, einstellungen, dat, fenster, ohneHost);
        ASSERT_TRUE(ergebnis.Gestartet);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        EXPECT_TRUE(meldungen.Meldungen().isEmpty());
        // Compares the whole list: an unexpected prompt fails the plain case, a repeated one the
        // encrypted case.
        EXPECT_EQ(passwort.Gefragt, f.gefragt);
        EXPECT_EQ(fenster.Tabelle().Zeilenzahl(), 27); // header and 26 students
        auto* leiste = fenster.findChild<QTabWidget*>("Leiste");
        for (int i = 0; i < leiste->count(); ++i)
            EXPECT_NE(leiste->tabText(i), "Varnik");
        fenster.Schliessen();
    }
}
