/*
 * Holds the commands and the on/off settings as constant tables that are built on first use and
 * then handed out by reference. Commands are found by their name through BefehlNamens. A switch
 * row carries no state of its own: it holds a function that leads to one bool inside the
 * tProgParameter it is given, so reading and toggling work on the caller's settings. The two small
 * builders above the tables turn the literals into QString, which keeps each row on one line.
 */
#include "classview/Befehlstabelle.h"

namespace {

// Builds one command row from UTF-8 literals. The parameters stand in the same order as the fields
// of tBefehl, because the braces fill the struct by position: all four are strings, so two swapped
// arguments would compile and only show up as a wrong caption or a dead shortcut. An argument of
// "" becomes an empty QString, which is how a row says that it has no shortcut.
tBefehl B(const char* Name, const char* Beschriftung, const char* Hinweis, const char* Tastenkuerzel)
{
    // fromUtf8 is named here because captions and hints contain umlauts, for example "Datei
    // schließen"; read as Latin-1, each of those letters would turn into two wrong characters.
    return {QString::fromUtf8(Name), QString::fromUtf8(Beschriftung), QString::fromUtf8(Hinweis),
            QString::fromUtf8(Tastenkuerzel)};
}

// Builds one switch row. Einstellung is a plain function pointer, so the lambdas in the tables
// must not capture anything; a capturing lambda does not convert to it. They must also spell out
// "-> bool&": without it the return type would be deduced as bool, a copy of the setting, and the
// lambda would no longer fit the pointer type. With the reference, "bool& b =
// eintrag.Einstellung(p); b = !b;" changes the setting in p itself.
tSchalterEintrag S(bool& (*Einstellung)(tProgParameter&), const char* Beschriftung, const char* Hinweis,
                   const char* Tastenkuerzel)
{
    // The pointer is stored as it is and not called here, so building a table needs no
    // tProgParameter.
    return {Einstellung, QString::fromUtf8(Beschriftung), QString::fromUtf8(Hinweis), QString::fromUtf8(Tastenkuerzel)};
}

} // namespace

// The list is a local static: it is built in the first call, which C++ guards against concurrent
// first calls, and lives until the program ends. References and pointers to its rows therefore
// stay valid, and const keeps callers from changing them. Name is the key and has to be unique,
// since the search stops at the first hit. Shortcuts have to be unique too, across this list and
// both switch lists: Qt treats a key sequence shared by two active actions as ambiguous and
// triggers neither. "Ctrl+E", "Alt+E" and "Ctrl+Alt+E" count as three different ones.
const QList<tBefehl>& Befehle()
{
    // clang-format off
    static const QList<tBefehl> befehle{
        B("Action_Analyse_Einzel",              "Einzel",                                          "Einzelanalyse",                                                              "F4"),
        B("Action_Analyse_MarkierterDatensatz", "Einzelanalyse - markierter Datensatz",            "Einzelanalyse  des markierten Datensatzes",                                  "F3"),
        B("Action_Analyse_LeeresNotenbild",     "Einzelanalyse - leeres Notenbild",                "Analyse eines einzelnen leeren Notenbildes",                                 "Ctrl+Alt+E"),
        B("Action_Analyse_Notendatei",          "Datei",                                           "Analyse der Notenbilder aus einer QZ4-NotendDatei",                          "Ctrl+Alt+D"),
        B("Action_AnalyseVarnikKlasse",         "Klasse",                                          "Analyse der Notenbilder einer Varnik-Klasse",                                "Ctrl+Alt+K"),
        B("Action_Bedienungsanleitung",         "Dokumentation",                                   "Anzeige der Bedienungsanleitung",                                            "Alt+F1"),
        B("Action_BenutzerAnmelden",            "Benutzer anmelden",                               "Benutzerdaten lesen und Anzeige anpassen",                                   "Alt+B"),
        B("Action_KlasseSaveAsQZ4L",            "Als unverschlüsselte QZ4-Notendatei speichern",   "Als unverschlüsselte QZ4-Notendatei speichern",                              ""),
        B("Action_KlasseSaveAsQZ4C",            "Als verschlüsselte QZ4-Notendatei speichern",     "Als verschlüsselte QZ4-Notendatei speichern",                                ""),
        B("Action_JSONExport",                  "JSON-Export ",                                    "Leistungsdaten / Prognosedaten im JSON-Format exportieren",                  "Ctrl+J"),
        B("Action_LeistungsDatenReRead",        "Einlesen",                                        "Leistungsdaten erneut aus der Varnik-Datenbank einlesen",                    "Alt+E"),
        B("Action_Formulardruck",               "Formulardruck",                                   "Drucken von Formularen, die mit dem Report-Explorer erzeugt wurden",         "Ctrl+Alt+P"),
        B("Action_ModulInfo",                   "Informationen",                                   "Informationen zum QZ4-Modul",                                                "Ctrl+Alt+F1"),
        B("Action_ModulUpdateCheck",            "Update ?",                                        "Prüfen ob eine neue QZ4-Version verfügbar ist ...",                          ""),
        B("Action_ParameterIO",                 "Einstellungen",                                   "Einstellungen des QZ4-Moduls bearbeiten",                                    "F11"),
        B("Action_QZ4Close",                    "QZ4 beenden",                                     "QZ4 beenden",                                                                ""),
        B("Action_KlassenAnalyseDruck",         "Klassenübersicht drucken",                        "Klassenübersicht drucken",                                                   "Ctrl+P"),
        B("Action_VarnikZugriff",               "Varnik-Zugriff",                                  "Varnik-Zugriff konfigurieren",                                               "Alt+Z"),
        B("Action_ExportPrognoseErgebnisse",    "Ergebnisse",                                      "Export aller markierten Prognoseergebnisse in eine Textdatei",               "Ctrl+Alt+X"),
        B("Action_PrognosedatenSave",           "Speichern",                                       "Änderungen speichern",                                                       "Ctrl+S"),
        B("Action_StandardExport",              "Export",                                          "Export der Daten in verschiedene Dateiformate",                              "Ctrl+X"),
        B("Action_PrognoseBerechnen",           "Berechnen",                                       "Prognose berechnen",                                                         "F5"),
        B("Action_PrognosenUebersicht",         "Übersicht",                                       "Übersicht Prognosen",                                                        "F7"),
        B("Action_KLWSIKAWechsel",              "Wechsel der Prüfungsordnung",                     "Wechsel der Prüfungsordnung (KLW-SI 05 <-> KLW-SI 20)",                      "F12"),
        B("Action_SteuerungConfig",             "Steuerung konfigurieren",                         "Festlegen der Parameter für die Berechnung einer Prognose",                  "F6"),
        B("Action_AnsichtKlasse",               "Ansicht Klasse konfigurieren",                    "Ansichtsoptionen für die Klassenanalyse",                                    "F8"),
        B("Action_ImportLeistungsdaten",        "Import",                                          "Import von Leistungsdaten",                                                   "Ctrl+I"),
        B("Action_ZeilenLoeschen",              "Zeilen löschen",                                  "Zeilen löschen",                                                             "Alt+Del"),
        B("Action_Prognose2Referenz",           "Prognose > Referenz",                             "Prognose wird als Referenzwert für alle markierten Notenbilder gespeichert  ...", "Ctrl+Alt+R"),
        B("Action_NotenSammelAenderungen",      "Notensammeländerungen",                           "Übertragen aller Noten von einem Fach auf ein anderes",                      "Ctrl+Alt+A"),
        B("Action_LernabschnittFestlegen",      "Lernabschnitt festlegen",                         "Lernabschnitt festlegen",                                                    "Alt+L"),
        B("Action_FindAndReplace",              "Suchen und Ersetzen",                             "Suchen und Ersetzen",                                                        "Ctrl+H"),
        // Ctrl+W: Ctrl+C copies cells (see KopierenTastenkuerzel).
        B("Action_FileClose",                   "Datei schließen",                                 "Angezeigte QZ4-Notendatei oder Varnik-Klasse schließen",                     "Ctrl+W"),
    };
    // clang-format on
    return befehle;
}

// Searches the list from the top and compares the whole name with regard to case:
// "Action_QZ4Close" gives its row, "action_qz4close" gives nullptr. The result points into the
// static list, so the caller must not delete it and may keep it.
const tBefehl* BefehlNamens(const QString& Name)
{
    // The loop variable has to be a reference. With a copy, the returned address would belong to a
    // local object that is gone after the return.
    for (const tBefehl& befehl : Befehle())
        if (befehl.Name == Name)
            return &befehl;
    // An empty name ends here as well, because no row has one.
    return nullptr;
}

// The switches of the view, in display order. Seven rows lead into P.KlassenAnalyse, the last one
// into P.FarbWerte, so code that saves or resets these settings cannot assume that they share one
// sub-struct. A new row needs an existing bool member, since the lambda returns a reference to it;
// a value worked out on the spot cannot be bound.
const QList<tSchalterEintrag>& AnsichtsMenue()
{
    // clang-format off
    static const QList<tSchalterEintrag> eintraege{
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.EditMode; }, "Bearbeiten aktivieren",         "Bearbeiten ermöglichen / verhindern",                   "Ctrl+B"),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.EinzelAnalyseImmerZeigen; }, "Einzelanalyse immer zeigen",    "Einzelanalyse immer zeigen",                            ""),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.PrognoseErgebnisZeigen; }, "Prognosergebnis anzeigen",      "Prognoseergebnis am rechten Fensterrand anzeigen",      "Ctrl+E"),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.SuchFensterZeigen; }, "Suchfenster zeigen",            "Suchfenster am unteren Rand einblenden",                ""),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.AutoFilterZeigen; }, "Autofilter aktivieren",         "Autofilter anzeigen / ausblenden",                      ""),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.LeerSpaltenAusblenden; }, "Leerspalten ausblenden",        "Leerspalten ausblenden / anzeigen",                     "Ctrl+L"),
        S([](tProgParameter& P) -> bool& { return P.KlassenAnalyse.VergleichsAnsicht; }, "Prüf.Ord. gemeinsame Ansicht",  "Prüfungsergebnisse beider Prüfungsordnungen werden gleichzeitig dargestellt: ja/nein", "Ctrl+G"),
        S([](tProgParameter& P) -> bool& { return P.FarbWerte.ColorMode; }, "Farbmodus aktivieren",          "Farbdarstellung ein/aus",                               "Ctrl+F"),
    };
    // clang-format on
    return eintraege;
}

// The switches of the control menu, built and kept like those of the view. All three lead into
// P.Analyse and have an empty shortcut, so a reader of these rows has to cope with an empty key
// text.
const QList<tSchalterEintrag>& SteuerungsMenue()
{
    // clang-format off
    static const QList<tSchalterEintrag> eintraege{
        S([](tProgParameter& P) -> bool& { return P.Analyse.FullDokuMode; }, "Prognose ausführlich dokumentieren",              "Prognose ausführlich / knapp dokumentieren",                                       ""),
        S([](tProgParameter& P) -> bool& { return P.Analyse.NPFullDokuMode; }, "Nachprüfung ausführlich dokumentieren",           "Analyse von Nachprüfungsmöglichkeiten ausführlich / knapp dokumentieren",          ""),
        S([](tProgParameter& P) -> bool& { return P.Analyse.NPAutoCalcMode; }, "Nachprüfungsmöglichkeiten automatisch bestimmen", "Nachprüfungsmöglichkeiten automatisch aus dem Notenbild bestimmen",                 ""),
    };
    // clang-format on
    return eintraege;
}
