/*
 * Maps the name of a command or button to the name of its image, through one constant table that
 * is built on the first call and only read afterwards. The result is a name, not an image, so
 * loading and drawing stay with the caller. Names such as "document-save" or "go-next" follow the
 * freedesktop icon naming scheme, while the others carry the prefix "qz4-". Several commands share
 * an image, for instance the whole group that starts with "Action_Zuordnen_", so an image name
 * can't be traced back to one command.
 */
#include "single/EinzelAnalyseBilder.h"

#include <QHash>

// The lookup compares the whole name, with letter case: "Action_Save" gives "document-save", while
// "action_save" gives an empty string. QHash::value returns a default-made QString for an unknown
// key and adds nothing to the table, so a command renamed elsewhere without its key here loses its
// image without any message. Keys have to be unique, because a later pair with the same key would
// replace the earlier one. The table is a local static, so its construction happens once, even if
// several threads make the first call together, and later calls share the same data.
QString EinzelAnalyseBild(const QString& Befehl)
{
    // clang-format off
    static const QHash<QString, QString> bilder{
        {QStringLiteral("Action_PrognoseBerechnen"),          QStringLiteral("qz4-berechnen")},
        {QStringLiteral("Action_Info_ESA"),                   QStringLiteral("qz4-abschluss-info")},
        {QStringLiteral("Action_Info_EESA"),                  QStringLiteral("qz4-abschluss-info")},
        {QStringLiteral("Action_Info_MSA"),                   QStringLiteral("qz4-abschluss-info")},
        {QStringLiteral("Action_Info_MSAQ"),                  QStringLiteral("qz4-abschluss-info")},
        {QStringLiteral("Action_Zuordnen_OA"),                QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_Zuordnen_ESA"),               QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_Zuordnen_EESA"),              QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_Zuordnen_MSA"),               QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_Zuordnen_MSAQ"),              QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_Zuordnen_MSAQ2"),             QStringLiteral("qz4-zuordnen")},
        {QStringLiteral("Action_PrognoseergebnisLoeschen"),   QStringLiteral("edit-clear")},
        {QStringLiteral("Action_ZwischenstandSpeichern"),     QStringLiteral("edit-copy")},
        {QStringLiteral("Action_ZwischenstandLaden"),         QStringLiteral("edit-paste")},
        {QStringLiteral("Action_AnfangsNotenbildZeigen"),     QStringLiteral("qz4-startnotenbild")},
        {QStringLiteral("Action_ShowBerechnungsergebnis"),    QStringLiteral("qz4-ergebnis-zeigen")},
        {QStringLiteral("Action_PrognosedatenZeigen"),        QStringLiteral("qz4-ergebnis-zeigen")},
        {QStringLiteral("Action_KLWSIEAWechsel"),             QStringLiteral("qz4-pruefungsordnung")},
        {QStringLiteral("Action_Save"),                       QStringLiteral("document-save")},
        {QStringLiteral("Action_SaveAs"),                     QStringLiteral("document-save-as")},
        {QStringLiteral("Action_Close"),                      QStringLiteral("window-close")},
        {QStringLiteral("Action_Next"),                       QStringLiteral("go-next")},
        {QStringLiteral("Action_Prev"),                       QStringLiteral("go-previous")},
        {QStringLiteral("Action_EinzelAnalyseSpeichern"),     QStringLiteral("document-export")},
        {QStringLiteral("Action_EinzelAnalyseEinlesen"),      QStringLiteral("document-import")},
        {QStringLiteral("Action_Notenaenderungen2NPFaecher"), QStringLiteral("qz4-nachpruefung")},
        {QStringLiteral("Action_EinzelAnalyseDruck"),         QStringLiteral("document-print")},
        {QStringLiteral("Action_StandardExport"),             QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("Action_JSONExport"),                 QStringLiteral("qz4-json-export")},
        {QStringLiteral("Action_LDUebersicht"),               QStringLiteral("qz4-notenuebersicht")},
        {QStringLiteral("Action_Bedienungsanleitung"),        QStringLiteral("help-contents")},
        {QStringLiteral("Action_Hilfe_ESA"),                  QStringLiteral("help-contents")},
        {QStringLiteral("Action_Hilfe_EESA"),                 QStringLiteral("help-contents")},
        {QStringLiteral("Action_Hilfe_MSA"),                  QStringLiteral("help-contents")},
        {QStringLiteral("Action_Hilfe_MSAQ"),                 QStringLiteral("help-contents")},
        {QStringLiteral("Action_EinzelAnsicht"),              QStringLiteral("qz4-ansicht")},
        {QStringLiteral("Action_SteuerungConfig"),            QStringLiteral("qz4-steuerung")},
        {QStringLiteral("Knopf_ImportExport"),                QStringLiteral("document-export")},
        {QStringLiteral("Standard-Export"),                   QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("Aus Zwischenspeicher kopieren"),     QStringLiteral("edit-paste")},
    };
    // clang-format on
    return bilder.value(Befehl);
}
