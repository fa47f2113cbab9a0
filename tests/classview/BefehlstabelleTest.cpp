/*
 * Compares the command table with a complete list of expected texts, searches all sources of
 * shortcuts for duplicates and checks which setting each menu entry switches. Commands are looked
 * up by name, so their order in the table is free, while the two menus are compared position by
 * position. Nothing is triggered here; the tests just read the tables.
 */
#include "classview/Befehlstabelle.h"

#include <QSet>
#include <gtest/gtest.h>

// The main window builds its actions from this table; a wrong caption or a
// shortcut given twice would reach every user.

TEST(Befehlstabelle, JederBefehlMitBeschriftungHinweisUndKuerzel)
{
    // clang-format off
    struct Zeile { const char* name; const char* beschriftung; const char* hinweis; const char* kuerzel; };
    // Written out by hand so that every change to a text has to be made twice. The comparison is
    // exact, down to the blank at the end of "JSON-Export " and the double blank in "Einzelanalyse
    // des markierten Datensatzes". An empty last field means that the command has no shortcut.
    const Zeile erwartet[] = {
        {"Action_Analyse_Einzel", "Einzel", "Einzelanalyse", "F4"},
        {"Action_Analyse_MarkierterDatensatz", "Einzelanalyse - markierter Datensatz", "Einzelanalyse  des markierten Datensatzes", "F3"},
        {"Action_Analyse_LeeresNotenbild", "Einzelanalyse - leeres Notenbild", "Analyse eines einzelnen leeren Notenbildes", "Ctrl+Alt+E"},
        {"Action_Analyse_Notendatei", "Datei", "Analyse der Notenbilder aus einer QZ4-NotendDatei", "Ctrl+Alt+D"},
        {"Action_AnalyseVarnikKlasse", "Klasse", "Analyse der Notenbilder einer Varnik-Klasse", "Ctrl+Alt+K"},
        {"Action_Bedienungsanleitung", "Dokumentation", "Anzeige der Bedienungsanleitung", "Alt+F1"},
        {"Action_BenutzerAnmelden", "Benutzer anmelden", "Benutzerdaten lesen und Anzeige anpassen", "Alt+B"},
        {"Action_KlasseSaveAsQZ4L", "Als unverschlüsselte QZ4-Notendatei speichern", "Als unverschlüsselte QZ4-Notendatei speichern", ""},
        {"Action_KlasseSaveAsQZ4C", "Als verschlüsselte QZ4-Notendatei speichern", "Als verschlüsselte QZ4-Notendatei speichern", ""},
        {"Action_JSONExport", "JSON-Export ", "Leistungsdaten / Prognosedaten im JSON-Format exportieren", "Ctrl+J"},
        {"Action_LeistungsDatenReRead", "Einlesen", "Leistungsdaten erneut aus der Varnik-Datenbank einlesen", "Alt+E"},
        {"Action_Formulardruck", "Formulardruck", "Drucken von Formularen, die mit dem Report-Explorer erzeugt wurden", "Ctrl+Alt+P"},
        {"Action_ModulInfo", "Informationen", "Informationen zum QZ4-Modul", "Ctrl+Alt+F1"},
        {"Action_ModulUpdateCheck", "Update ?", "Prüfen ob eine neue QZ4-Version verfügbar ist ...", ""},
        {"Action_ParameterIO", "Einstellungen", "Einstellungen des QZ4-Moduls bearbeiten", "F11"},
        {"Action_QZ4Close", "QZ4 beenden", "QZ4 beenden", ""},
        {"Action_KlassenAnalyseDruck", "Klassenübersicht drucken", "Klassenübersicht drucken", "Ctrl+P"},
        {"Action_VarnikZugriff", "Varnik-Zugriff", "Varnik-Zugriff konfigurieren", "Alt+Z"},
        {"Action_ExportPrognoseErgebnisse", "Ergebnisse", "Export aller markierten Prognoseergebnisse in eine Textdatei", "Ctrl+Alt+X"},
        {"Action_PrognosedatenSave", "Speichern", "Änderungen speichern", "Ctrl+S"},
        {"Action_StandardExport", "Export", "Export der Daten in verschiedene Dateiformate", "Ctrl+X"},
        {"Action_PrognoseBerechnen", "Berechnen", "Prognose berechnen", "F5"},
        {"Action_PrognosenUebersicht", "Übersicht", "Übersicht Prognosen", "F7"},
        {"Action_KLWSIKAWechsel", "Wechsel der Prüfungsordnung", "Wechsel der Prüfungsordnung (KLW-SI 05 <-> KLW-SI 20)", "F12"},
        {"Action_SteuerungConfig", "Steuerung konfigurieren", "Festlegen der Parameter für die Berechnung einer Prognose", "F6"},
        {"Action_AnsichtKlasse", "Ansicht Klasse konfigurieren", "Ansichtsoptionen für die Klassenanalyse", "F8"},
        {"Action_ImportLeistungsdaten", "Import", "Import von Leistungsdaten", "Ctrl+I"},
        {"Action_ZeilenLoeschen", "Zeilen löschen", "Zeilen löschen", "Alt+Del"},
        {"Action_Prognose2Referenz", "Prognose > Referenz", "Prognose wird als Referenzwert für alle markierten Notenbilder gespeichert  ...", "Ctrl+Alt+R"},
        {"Action_NotenSammelAenderungen", "Notensammeländerungen", "Übertragen aller Noten von einem Fach auf ein anderes", "Ctrl+Alt+A"},
        {"Action_LernabschnittFestlegen", "Lernabschnitt festlegen", "Lernabschnitt festlegen", "Alt+L"},
        {"Action_FindAndReplace", "Suchen und Ersetzen", "Suchen und Ersetzen", "Ctrl+H"},
        {"Action_FileClose", "Datei schließen", "Angezeigte QZ4-Notendatei oder Varnik-Klasse schließen", "Ctrl+W"},
    };
    // clang-format on
    ASSERT_EQ(Befehle().size(), qsizetype(std::size(erwartet)));
    // The sizes are equal at this point and the names in the list are distinct, so finding each of
    // them also rules out an additional command in the table.
    for (const Zeile& z : erwartet) {
        SCOPED_TRACE(z.name);
        const tBefehl* befehl = BefehlNamens(QString::fromUtf8(z.name));
        // Stops the test here, because the next lines dereference the pointer.
        ASSERT_NE(befehl, nullptr);
        EXPECT_EQ(befehl->Beschriftung, QString::fromUtf8(z.beschriftung));
        EXPECT_EQ(befehl->Hinweis, QString::fromUtf8(z.hinweis));
        EXPECT_EQ(befehl->Tastenkuerzel, QString::fromUtf8(z.kuerzel));
    }
    // An unknown name must give null rather than some default command.
    EXPECT_EQ(BefehlNamens(QStringLiteral("Action_Unbekannt")), nullptr);
}

TEST(Befehlstabelle, KeinTastenkuerzelDoppelt)
{
    // The window's own keys besides the commands: help, the four marking
    // keys and copying.
    QStringList kuerzel{"F1", "Ctrl+A", "Ctrl+K", "Ctrl+U", "Ctrl+M", KopierenTastenkuerzel};
    // Shortcuts of commands, menu entries and the window itself are gathered in one list, as a
    // clash between two of these groups matters just as much as one within a group.
    for (const tBefehl& b : Befehle())
        kuerzel << b.Tastenkuerzel;
    // Walks over pointers so that the lists are not copied; taking the address works because both
    // functions return references.
    for (const auto* menue : {&AnsichtsMenue(), &SteuerungsMenue()})
        for (const tSchalterEintrag& e : *menue)
            kuerzel << e.Tastenkuerzel;
    // Several commands have no shortcut. Left in the list, their empty texts would count as
    // duplicates of each other.
    kuerzel.removeAll(QString());
    QSet<QString> gesehen;
    for (const QString& k : kuerzel) {
        // Checked before inserting, so the second occurrence is the one that fails. The texts are
        // compared as they stand: "Ctrl+A" and "Ctrl+Alt+A" are different, but two spellings of
        // the same key combination would not be recognised as equal.
        EXPECT_FALSE(gesehen.contains(k)) << k.toStdString();
        gesehen.insert(k);
    }
}

TEST(Befehlstabelle, MenueEintraegeSchaltenIhreEinstellung)
{
    // The expected pointers below lead into this object, so it has to be the same one that is
    // later passed to Einstellung.
    tProgParameter p;
    // Holds the address of the setting and not its value. Many of the flags have equal values, so
    // a comparison of values could not tell a wrongly connected entry from a right one.
    struct Fall { const char* beschriftung; const char* kuerzel; bool* einstellung; };
    const Fall ansicht[] = {
        {"Bearbeiten aktivieren", "Ctrl+B", &p.KlassenAnalyse.EditMode},
        {"Einzelanalyse immer zeigen", "", &p.KlassenAnalyse.EinzelAnalyseImmerZeigen},
        {"Prognosergebnis anzeigen", "Ctrl+E", &p.KlassenAnalyse.PrognoseErgebnisZeigen},
        {"Suchfenster zeigen", "", &p.KlassenAnalyse.SuchFensterZeigen},
        {"Autofilter aktivieren", "", &p.KlassenAnalyse.AutoFilterZeigen},
        {"Leerspalten ausblenden", "Ctrl+L", &p.KlassenAnalyse.LeerSpaltenAusblenden},
        {"Prüf.Ord. gemeinsame Ansicht", "Ctrl+G", &p.KlassenAnalyse.VergleichsAnsicht},
        {"Farbmodus aktivieren", "Ctrl+F", &p.FarbWerte.ColorMode},
    };
    const Fall steuerung[] = {
        {"Prognose ausführlich dokumentieren", "", &p.Analyse.FullDokuMode},
        {"Nachprüfung ausführlich dokumentieren", "", &p.Analyse.NPFullDokuMode},
        {"Nachprüfungsmöglichkeiten automatisch bestimmen", "", &p.Analyse.NPAutoCalcMode},
    };
    // Takes the number of cases separately, because an array passed as a pointer no longer knows
    // its size.
    const auto pruefe = [&p](const QList<tSchalterEintrag>& menue, const Fall* faelle, qsizetype anzahl) {
        // Has to come before the loop, which uses one index for both lists; with a shorter menu it
        // would read past the end.
        ASSERT_EQ(menue.size(), anzahl);
        for (qsizetype i = 0; i < anzahl; ++i) {
            SCOPED_TRACE(faelle[i].beschriftung);
            EXPECT_EQ(menue[i].Beschriftung, QString::fromUtf8(faelle[i].beschriftung));
            EXPECT_EQ(menue[i].Tastenkuerzel, QString::fromUtf8(faelle[i].kuerzel));
            // The wording of the hint is left open here; it must merely exist.
            EXPECT_FALSE(menue[i].Hinweis.isEmpty());
            // Einstellung returns a reference into p, so equal addresses mean the very same field.
            // The entry "Farbmodus aktivieren", for example, must lead to FarbWerte.ColorMode
            // although its neighbours all lie in KlassenAnalyse.
            EXPECT_EQ(&menue[i].Einstellung(p), faelle[i].einstellung);
        }
    };
    // The two menus are checked separately, so a wrong size in the first ends its own comparison
    // but not that of the second.
    pruefe(AnsichtsMenue(), ansicht, qsizetype(std::size(ansicht)));
    pruefe(SteuerungsMenue(), steuerung, qsizetype(std::size(steuerung)));
}
