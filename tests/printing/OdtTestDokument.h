/*
 * Builds a small text document in memory from XML fragments and turns a filled one back into plain
 * lines, so that tests can compare strings instead of zipped XML. OdtMit packs the fragments into
 * a package; OdtAbsaetze unpacks one, parses the wanted part and lets OdtZeilen walk its tree.
 */
#pragma once

#include "printing/OdtPaket.h"
#include "printing/XmlBaum.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small OpenDocument texts written the way the word processor writes them,
// and the text of a filled one read back paragraph by paragraph.
inline const QString kOdtNamensraeume =
    QStringLiteral("xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                   "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.3\"");

// Both arguments are inserted as raw markup, so a literal ampersand or angle bracket must already
// be escaped and prefixes must be among those declared above.
inline QByteArray OdtMit(const QString& Text, const QString& Kopf = QString())
{
    tOdtPaket p;
    // OpenDocument wants this entry first in the zip file, as it tells readers the document type.
    p.SetzeTeil(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
    p.SetzeTeil(QStringLiteral("META-INF/manifest.xml"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"><manifest:file-entry "
                "manifest:full-path=\"/\" "
                "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/><manifest:file-entry "
                "manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/><manifest:file-entry "
                "manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>");
    p.SetzeTeil(QStringLiteral("content.xml"),
                (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") +
                 kOdtNamensraeume + QStringLiteral("><office:body><office:text>") + Text +
                 QStringLiteral("</office:text></office:body></office:document-content>"))
                    .toUtf8());
    // Page headers belong to a master page and therefore live in styles.xml. An empty Kopf leaves
    // a header without paragraphs.
    p.SetzeTeil(
        QStringLiteral("styles.xml"),
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles ") + kOdtNamensraeume +
         QStringLiteral("><office:master-styles><style:master-page style:name=\"Standard\"><style:header>") + Kopf +
         QStringLiteral("</style:header></style:master-page></office:master-styles></office:document-styles>"))
            .toUtf8());
    QByteArray bytes;
    PackeOdtPaket(p, bytes);
    return bytes;
}

// Goes depth first in document order. Zeile collects the paragraph in progress, Zeilen the
// finished ones.
inline void OdtZeilen(const tXmlKnoten& K, QString& Zeile, QStringList& Zeilen)
{
    for (const auto& c : K.Kinder) {
        if (c->IstText) {
            Zeile += c->Text;
        } else if (c->Name == u"text:line-break") {
            // A bar keeps a paragraph with a line break in one string: a, break, b reads as a|b.
            Zeile += u'|';
        } else if (c->Name == u"text:tab") {
            Zeile += u'\t';
        } else if (c->Name == u"text:s") {
            // Runs of spaces are stored as an element with a count; without the count it means one
            // space.
            Zeile += QString(
                c->Attribut(QStringLiteral("text:c")).isEmpty() ? 1 : c->Attribut(QStringLiteral("text:c")).toInt(),
                u' ');
        } else if (c->Name == u"text:p" || c->Name == u"text:h") {
            // A paragraph gets its own buffer, so its text doesn't mix with that around it. One
            // nested in another, as in a frame, is appended before the outer one.
            QString eigene;
            OdtZeilen(*c, eigene, Zeilen);
            Zeilen.append(eigene);
        } else {
            // Wrappers such as spans and table cells add nothing themselves, so text split over
            // spans joins into one line.
            OdtZeilen(*c, Zeile, Zeilen);
        }
    }
}

// The paragraphs of one part ("content.xml", "styles.xml") of a filled document.
inline QStringList OdtAbsaetze(const QByteArray& Odt, const QString& Teil = QStringLiteral("content.xml"))
{
    tOdtPaket p;
    QString fehler;
    // Errors come back as a single line, so the comparison in the test fails and shows the reason.
    if (!LiesOdtPaket(Odt, p, fehler))
        return {QStringLiteral("FEHLER: ") + fehler};
    // Teil must name a part that is in the package, since the result is dereferenced directly.
    auto baum = LiesXml(*p.Teil(Teil), fehler);
    if (!baum)
        return {QStringLiteral("FEHLER: ") + fehler};
    QStringList zeilen;
    QString rest;
    OdtZeilen(*baum, rest, zeilen);
    return zeilen;
}
