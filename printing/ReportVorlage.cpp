/*
 * Turns an OpenDocument package into a reusable template and produces filled documents from it.
 * Loading parses the text and the page styles, prepares their placeholders and notes the section
 * names. Checking and filling then share one routine that works on copies of both trees: a check
 * runs it over sample data and keeps only the errors, a fill packs the result unless there were
 * errors. Nothing can be filled before a load has succeeded.
 */
#include "printing/ReportVorlage.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kInhalt = QStringLiteral("content.xml");
const QString kStile = QStringLiteral("styles.xml");
const QString kManifest = QStringLiteral("META-INF/manifest.xml");

// An OpenDocument package lists its parts in the manifest, so an added picture needs an entry
// there too. A path already listed gets no second entry, and a manifest that is absent or
// unreadable stays as it is.
void meldeLogoImManifest(tOdtPaket& Paket, const QString& Teil, const QString& Typ)
{
    QByteArray* manifest = Paket.Teil(kManifest);
    if (!manifest)
        return;
    QString fehler;
    auto baum = LiesXml(*manifest, fehler);
    if (!baum)
        return;
    tXmlKnoten* wurzel = baum->ErstesElement(QStringLiteral("manifest:manifest"));
    if (!wurzel)
        return;
    const QString pfad = QStringLiteral("Pictures/") + Teil;
    for (const auto& c : wurzel->Kinder)
        if (!c->IstText && c->Attribut(QStringLiteral("manifest:full-path")) == pfad)
            return;
    auto eintrag = NeuesElement(QStringLiteral("manifest:file-entry"));
    eintrag->SetzeAttribut(QStringLiteral("manifest:full-path"), pfad);
    eintrag->SetzeAttribut(QStringLiteral("manifest:media-type"), Typ);
    wurzel->Einfuegen(int(wurzel->Kinder.size()), std::move(eintrag));
    *manifest = SchreibeXml(*baum);
}

} // namespace

QString tReportVorlage::Basisname(const QString& Datei)
{
    // Only the last suffix is cut: "Brief.v2.odt" gives "Brief.v2".
    return QFileInfo(Datei).completeBaseName();
}

bool tReportVorlage::Lade(const QString& Datei, QString& Fehler)
{
    const QString endung = QFileInfo(Datei).suffix().toLower();
    if (endung != u"odt" && endung != u"rqz4") {
        Fehler = QStringLiteral("Die Reportdatei muss ein OpenDocument-Textdokument (.odt) sein.");
        return false;
    }
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly)) {
        Fehler = QStringLiteral("Die Reportdatei kann nicht gelesen werden: ") + f.errorString();
        return false;
    }
    return LadeBytes(f.readAll(), Fehler);
}

bool tReportVorlage::LadeBytes(const QByteArray& Bytes, QString& Fehler)
{
    // Cleared before reading, so a failed load never leaves the previous template in use: with
    // FInhalt null, fuelle refuses.
    FInhalt.reset();
    FStile.reset();
    FAbschnitte.clear();
    if (!LiesOdtPaket(Bytes, FPaket, Fehler))
        return false;
    QString xmlFehler;
    FInhalt = LiesXml(*FPaket.Teil(kInhalt), xmlFehler);
    if (!FInhalt) {
        Fehler = QStringLiteral("Der Text der Reportdatei ist beschädigt (") + xmlFehler + u')';
        return false;
    }
    // Paragraphs count from 1 here and again from 1 in the page styles; the KopfFuss mark of an
    // error tells the two apart.
    tVorlagenFueller::Vorbereiten(*FInhalt, 1);
    FAbschnitte = tVorlagenFueller::AbschnittsNamen(*FInhalt);
    if (const QByteArray* stile = FPaket.Teil(kStile)) {
        FStile = LiesXml(*stile, xmlFehler);
        if (!FStile) {
            Fehler = QStringLiteral("Die Formatvorlagen der Reportdatei sind beschädigt (") + xmlFehler + u')';
            FInhalt.reset();
            return false;
        }
        if (tXmlKnoten* seiten = FStile->ErstesElement(QStringLiteral("office:master-styles"))) {
            tVorlagenFueller::Vorbereiten(*seiten, 1);
            for (const QString& n : tVorlagenFueller::AbschnittsNamen(*seiten))
                if (!FAbschnitte.contains(n))
                    FAbschnitte << n;
        }
    }
    return true;
}

bool tReportVorlage::HatAbschnitt(const QString& Name) const
{
    // The names are collected in upper case, hence the conversion here.
    return FAbschnitte.contains(Name.toUpper());
}

QList<tVorlagenFehler> tReportVorlage::Pruefe() const
{
    QList<tVorlagenFehler> fehler;
    fuelle(ReportMusterDaten(), true, nullptr, fehler);
    return fehler;
}

bool tReportVorlage::Fuelle(const tReportDaten& Daten, QByteArray& Odt, QList<tVorlagenFehler>& Fehler) const
{
    return fuelle(Daten, false, &Odt, Fehler);
}

bool tReportVorlage::fuelle(const tReportDaten& Daten, bool Pruefen, QByteArray* Odt,
                            QList<tVorlagenFehler>& Fehler) const
{
    Fehler.clear();
    if (!FInhalt)
        return false;
    tVorlagenFueller fueller(Daten, Pruefen);
    // The parsed trees stay untouched, because expanding a section removes its markers and the
    // template may be filled again for other data.
    auto inhalt = FInhalt->Kopie();
    tXmlKnoten* text = inhalt->ErstesElement(QStringLiteral("office:body"));
    fueller.Fuelle(text ? *text : *inhalt, false);
    std::unique_ptr<tXmlKnoten> stile;
    if (FStile) {
        stile = FStile->Kopie();
        // Of the styles only the master pages are filled, as they hold the headers and footers.
        if (tXmlKnoten* seiten = stile->ErstesElement(QStringLiteral("office:master-styles")))
            fueller.Fuelle(*seiten, true);
    }
    Fehler = fueller.Fehler();
    // A check ends here, and so does a fill with errors: no half-filled document is ever packed.
    if (!Fehler.isEmpty() || !Odt)
        return Fehler.isEmpty();
    tOdtPaket paket = FPaket;
    paket.SetzeTeil(kInhalt, SchreibeXml(*inhalt));
    if (stile)
        paket.SetzeTeil(kStile, SchreibeXml(*stile));
    // The flag is set in a fill only when the logo's format was recognised, so the part name is
    // not empty here.
    if (fueller.LogoBenutzt()) {
        QString typ;
        const QString teil = tVorlagenFueller::LogoTeil(Daten.SchulLogo, &typ);
        paket.SetzeTeil(QStringLiteral("Pictures/") + teil, Daten.SchulLogo);
        meldeLogoImManifest(paket, teil, typ);
    }
    if (!PackeOdtPaket(paket, *Odt)) {
        Fehler.append({false, 0, QStringLiteral("Das gefüllte Dokument kann nicht gepackt werden.")});
        return false;
    }
    return true;
}
