#pragma once

#include "printing/ReportDaten.h"
#include "printing/XmlBaum.h"

#include <QList>
#include <QString>

// One problem of a template, with where it stands.
struct tVorlagenFehler
{
    bool KopfFuss = false; // in a header or footer
    int Absatz = 0;        // paragraph number, 1-based; 0: unknown
    QString Text;

    QString Meldung() const; // "Absatz 12: …"
};

// Fills the placeholders of one part of a template (content.xml or the
// master pages of styles.xml) in place. The tree is first prepared: each
// paragraph is numbered, placeholders that the word processor split over
// several text spans are joined into one text node, and each placeholder
// stands in a text node of its own.
class tVorlagenFueller
{
public:
    // Pruefen: every section is expanded once whatever the data, so that a
    // check of the template visits every placeholder.
    tVorlagenFueller(const tReportDaten& Daten, bool Pruefen);

    // Numbers the paragraphs below Wurzel from ErsterAbsatz on; returns the next number.
    static int Vorbereiten(tXmlKnoten& Wurzel, int ErsterAbsatz);
    // The section names that occur below the prepared tree, upper-case.
    static QStringList AbschnittsNamen(const tXmlKnoten& Wurzel);

    // Fills below Bereich; KopfFuss tells how errors are placed.
    void Fuelle(tXmlKnoten& Bereich, bool KopfFuss);

    const QList<tVorlagenFehler>& Fehler() const { return FFehler; }
    // The logo frame was kept and points at Pictures/ + LogoTeil.
    bool LogoBenutzt() const { return FLogoBenutzt; }
    static QString LogoTeil(const QByteArray& Logo, QString* MimeTyp = nullptr);

private:
    struct tEbene
    {
        QString Pipeline; // upper-case; empty for the top
        const tReportDatensatz* Datensatz;
    };
    enum class tArt { Keine, Anfang, Umkehr, Ende };
    struct tMarke
    {
        tArt Art = tArt::Keine;
        QString Name;
    };

    void verarbeiteKinder(tXmlKnoten& Container, QList<tEbene>& Ebenen);
    bool verarbeiteZeile(tXmlKnoten& Container, int& I, QList<tEbene>& Ebenen);
    void ersetzeFeld(tXmlKnoten& Container, int& I, const QString& Name, QList<tEbene>& Ebenen);
    void verarbeiteLogo(tXmlKnoten& Container, int& I);
    // The records a section repeats over: a pipeline's records, or for a
    // field the current record once when the condition holds.
    QList<QList<tEbene>> abschnittsEbenen(const tMarke& M, const QList<tEbene>& Ebenen, int Absatz);
    bool feldWert(const QString& Name, const QList<tEbene>& Ebenen, QString& Wert) const;
    void fehler(int Absatz, const QString& Text);
    static int absatzVon(const tXmlKnoten* K);
    static tMarke markeVon(const tXmlKnoten& K);

    const tReportDaten& FDaten;
    bool FPruefen;
    bool FKopfFuss = false;
    bool FLogoBenutzt = false;
    QList<tVorlagenFehler> FFehler;
};
