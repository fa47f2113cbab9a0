/*
 * Maps command names and menu captions to image names through one constant hash table. It returns
 * names only and loads no image; turning a name into an icon is left to the caller. Names such as
 * "document-open" and "edit-copy" follow the freedesktop icon naming scheme, while those starting
 * with "qz4-" are the program's own. Different commands may share an image:
 * "Action_KlassenAnalyseDruck" and "Drucken" both give "document-print", and the two entries for
 * inverting marks both give "edit-select-invert".
 */
#include "classview/Befehlsbilder.h"

#include <QHash>

// The table is built on the first call and kept for the rest of the run, so later calls cost one
// hash lookup. Keys must match exactly, including case, spaces and umlauts: "drucken" finds
// nothing, though "Drucken" does. An unknown key yields an empty string without any message, so
// renaming a command or rewording a caption such as "Alle markieren" makes its image vanish
// silently unless the key here changes with it. Keys have to stay unique, since a hash keeps one
// value per key and a second row with the same key would not add another image.
QString BefehlsBild(const QString& Befehl)
{
    // clang-format off
    static const QHash<QString, QString> bilder{
        {QStringLiteral("Action_Analyse_Einzel"),              QStringLiteral("qz4-einzelanalyse")},
        {QStringLiteral("Action_Analyse_MarkierterDatensatz"), QStringLiteral("qz4-einzelanalyse")},
        {QStringLiteral("Action_Analyse_LeeresNotenbild"),     QStringLiteral("document-new")},
        {QStringLiteral("Action_Analyse_Notendatei"),          QStringLiteral("document-open")},
        {QStringLiteral("Action_AnalyseVarnikKlasse"),         QStringLiteral("qz4-klasse")},
        {QStringLiteral("Action_Bedienungsanleitung"),         QStringLiteral("help-contents")},
        {QStringLiteral("Action_BenutzerAnmelden"),            QStringLiteral("qz4-anmelden")},
        {QStringLiteral("Action_KlasseSaveAsQZ4L"),            QStringLiteral("document-save-as")},
        {QStringLiteral("Action_KlasseSaveAsQZ4C"),            QStringLiteral("qz4-verschluesselt")},
        {QStringLiteral("Action_JSONExport"),                  QStringLiteral("qz4-json-export")},
        {QStringLiteral("Action_LeistungsDatenReRead"),        QStringLiteral("view-refresh")},
        {QStringLiteral("Action_Formulardruck"),               QStringLiteral("qz4-formulardruck")},
        {QStringLiteral("Action_ModulInfo"),                   QStringLiteral("help-about")},
        {QStringLiteral("Action_ModulUpdateCheck"),            QStringLiteral("system-software-update")},
        {QStringLiteral("Action_ParameterIO"),                 QStringLiteral("preferences-system")},
        {QStringLiteral("Action_QZ4Close"),                    QStringLiteral("application-exit")},
        {QStringLiteral("Action_KlassenAnalyseDruck"),         QStringLiteral("document-print")},
        {QStringLiteral("Action_VarnikZugriff"),               QStringLiteral("qz4-datenbank")},
        {QStringLiteral("Action_ExportPrognoseErgebnisse"),    QStringLiteral("qz4-ergebnisexport")},
        {QStringLiteral("Action_PrognosedatenSave"),           QStringLiteral("document-save")},
        {QStringLiteral("Action_StandardExport"),              QStringLiteral("document-export")},
        {QStringLiteral("Action_PrognoseBerechnen"),           QStringLiteral("qz4-berechnen")},
        {QStringLiteral("Action_PrognosenUebersicht"),         QStringLiteral("view-statistics")},
        {QStringLiteral("Action_KLWSIKAWechsel"),              QStringLiteral("qz4-pruefungsordnung")},
        {QStringLiteral("Action_SteuerungConfig"),             QStringLiteral("qz4-steuerung")},
        {QStringLiteral("Action_AnsichtKlasse"),               QStringLiteral("qz4-ansicht")},
        {QStringLiteral("Action_ImportLeistungsdaten"),        QStringLiteral("document-import")},
        {QStringLiteral("Action_ZeilenLoeschen"),              QStringLiteral("edit-delete")},
        {QStringLiteral("Action_Prognose2Referenz"),           QStringLiteral("qz4-referenz")},
        {QStringLiteral("Action_NotenSammelAenderungen"),      QStringLiteral("qz4-sammelaenderung")},
        {QStringLiteral("Action_LernabschnittFestlegen"),      QStringLiteral("x-office-calendar")},
        {QStringLiteral("Action_FindAndReplace"),              QStringLiteral("edit-find-replace")},
        {QStringLiteral("Action_FileClose"),                   QStringLiteral("document-close")},
        {QStringLiteral("Drucken"),                            QStringLiteral("document-print")},
        {QStringLiteral("Kopieren"),                           QStringLiteral("edit-copy")},
        {QStringLiteral("Alle markieren"),                     QStringLiteral("edit-select-all")},
        {QStringLiteral("Keinen markieren"),                   QStringLiteral("edit-select-none")},
        {QStringLiteral("Alle Markierungen umkehren"),         QStringLiteral("edit-select-invert")},
        {QStringLiteral("Markierung umkehren"),                QStringLiteral("edit-select-invert")},
        {QStringLiteral("Referenz Begründung"),                QStringLiteral("qz4-abschluss-info")},
    };
    // clang-format on
    return bilder.value(Befehl);
}
