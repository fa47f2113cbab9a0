#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ProgrammStopp.h"
#include "classview/FensterDienste.h"
#include "classview/ui/FQZ4.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// "Einstellungen" in the real window: a confirmed dialog with a new visual
// style offers to stop the program, and the stop asks the save question
// once: the window's closing does not ask it again.

namespace {

// The settings dialog, confirmed with another visual style.
struct tDesignDialog : tFehlendeFensterDienste
{
    tQZ4Dat& Dat;
    explicit tDesignDialog(tQZ4Dat& D) : Dat(D) {}
    bool Einstellungen() override
    {
        Dat.Parameter.Allgemein.Design = 1;
        return true;
    }
    bool DesignGewechselt() override { return true; }
};

QByteArray Inhalt(const QString& Pfad)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

TEST(FQZ4Einstellungen, DesignwechselStopptNachEinerSpeicherfrage)
{
    // clang-format off
    struct Fall { const char* Name; int Speicherfrage; bool Gestoppt; bool Gespeichert; };
    const Fall faelle[] = {
        {"Ja",        MeldungsErgebnis::Ja,        true,  true },
        {"Nein",      MeldungsErgebnis::Nein,      true,  false},
        {"Abbrechen", MeldungsErgebnis::Abbrechen, false, false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("klasse-09a.qz4l");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-09a.qz4l"), datei));
        const QByteArray vorher = Inhalt(datei);
        tEinstellungsPfade pfade;
        pfade.Schulpath = pfade.IniPath = pfade.DatPath = ordner.path() + "/";
        tEinstellungsSpeicher speicher(pfade);

        tSkriptPresenter meldungen;
        tQZ4Dat dat;
        TFQZ4 fenster(dat);
        tDesignDialog dialog(dat);
        fenster.SetzeFensterDienste(&dialog);
        fenster.SetzeEinstellungsSpeicher(&speicher);
        fenster.HostBefehleVerbergen();
        fenster.NotendateiOeffnen(datei);
        fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.Tabelle().SetzeMarke(1, tMarke::An);
        fenster.Aktion("Action_PrognoseBerechnen")->trigger();
        ASSERT_TRUE(fenster.Tabelle().HatUngesicherteAenderungen());

        // As the desktop program stops: the window closes.
        int stopps = 0;
        const std::function<void()> stopp = [&] {
            ++stopps;
            fenster.close();
        };
        tEingesetzt<const std::function<void()>> eingesetzt(ProgrammStoppHandler(), stopp);
        meldungen.Leeren();
        meldungen.Antworte(MeldungsErgebnis::Ja); // "Programm jetzt stoppen?"
        meldungen.Antworte(f.Speicherfrage);
        fenster.Aktion("Action_ParameterIO")->trigger();

        int speicherfragen = 0;
        for (const tMeldung& m : meldungen.Meldungen())
            if (m.Inhalt == "Änderungen speichern?")
                ++speicherfragen;
        EXPECT_EQ(speicherfragen, 1);
        EXPECT_TRUE(meldungen.Meldungen().first().Anweisung.startsWith("Damit die Design-Änderungen"));
        EXPECT_EQ(stopps, f.Gestoppt ? 1 : 0);
        EXPECT_EQ(ProgrammGestoppt(), f.Gestoppt);
        EXPECT_EQ(fenster.isVisible(), !f.Gestoppt);
        EXPECT_EQ(Inhalt(datei) != vorher, f.Gespeichert);
        EXPECT_EQ(fenster.Tabelle().HatUngesicherteAenderungen(), !f.Gespeichert);
        // The new style is kept for the next start, whatever became of the grades.
        tQZ4Dat gelesen;
        speicher.LiesBenutzerParameter(gelesen);
        EXPECT_EQ(gelesen.Parameter.Allgemein.Design, 1);
        fenster.SetzeFensterDienste(nullptr);
        SetzeProgrammStoppZurueck();
    }
}
