#pragma once

#include "printing/OdtPaket.h"
#include "printing/ReportDaten.h"
#include "printing/VorlagenFueller.h"
#include "printing/XmlBaum.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A report template: an OpenDocument text designed in a word processor with
// "{{Feld}}" placeholders and "{{#Pipeline}}…{{/Pipeline}}" sections.
class tReportVorlage
{
public:
    // Files named ".odt" or ".rQZ4" that hold an OpenDocument text; a German
    // Fehler for anything else.
    bool Lade(const QString& Datei, QString& Fehler);
    bool LadeBytes(const QByteArray& Bytes, QString& Fehler);

    // The name the file mask's token "f" takes: the file name without its extension.
    static QString Basisname(const QString& Datei);

    // The template has a section of this name (any case), e.g. "SchuelerErzieher".
    bool HatAbschnitt(const QString& Name) const;

    // Every unknown name and every section left open, with its paragraph.
    QList<tVorlagenFehler> Pruefe() const;

    // The filled document; false when the template has errors (Fehler lists them).
    bool Fuelle(const tReportDaten& Daten, QByteArray& Odt, QList<tVorlagenFehler>& Fehler) const;

private:
    bool fuelle(const tReportDaten& Daten, bool Pruefen, QByteArray* Odt, QList<tVorlagenFehler>& Fehler) const;

    tOdtPaket FPaket;
    std::unique_ptr<tXmlKnoten> FInhalt;
    std::unique_ptr<tXmlKnoten> FStile; // null when the package has no styles.xml
    QStringList FAbschnitte;
};
