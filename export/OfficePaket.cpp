/*
 * Packs the parts of an Office Open XML document into a ZIP archive in memory and writes two of
 * the parts such packages share: the content type list and the core properties. A caller builds
 * its parts, using these helpers, and passes them all to PackeOfficePaket, which returns either a
 * complete archive or an empty array. XmlText filters text that is to go into the XML.
 */
#include "export/OfficePaket.h"

#include "engine/Uhr.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

// XML readers compare namespace names character by character, so these strings must not be
// altered.
const QString kKern = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kDcTerms = QStringLiteral("http://purl.org/dc/terms/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

bool fuegeHinzu(QuaZip& Zip, const tPaketTeil& Teil)
{
    QuaZipFile datei(&Zip);
    QuaZipNewInfo info(Teil.Name);
    info.dateTime = tUhr::Jetzt();
    // Without it the parts carry the permissions 000: unzipped, only root
    // could read them.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (!datei.open(QIODevice::WriteOnly, info))
        return false;
    // A short write counts as a failure. The ZIP error is read only after close(), because closing
    // finishes the entry and can itself fail.
    const bool ok = datei.write(Teil.Inhalt) == Teil.Inhalt.size();
    datei.close();
    return ok && datei.getZipError() == 0;
}

} // namespace

bool PackeOfficePaket(const QList<tPaketTeil>& Teile, QByteArray& Paket)
{
    Paket.clear();
    // The inner block destroys the archive and the buffer, which writes into Paket, before Paket
    // is cleared or handed back.
    bool ok = true;
    {
        QBuffer puffer(&Paket);
        QuaZip zip(&puffer);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        // After the first failure the remaining parts are skipped, but the archive is still
        // closed.
        for (const tPaketTeil& teil : Teile)
            ok = ok && fuegeHinzu(zip, teil);
        zip.close();
        // Closing writes the archive's central directory, without which it cannot be read, so its
        // error counts as well.
        ok = ok && zip.getZipError() == 0;
    }
    if (!ok)
        Paket.clear();
    return ok;
}

// Parts not named in an Override get their type from their extension, "rels" or "xml". The values
// are inserted unescaped, so they must not contain XML special characters.
QByteArray OfficeInhaltstypen(std::initializer_list<tInhaltstyp> Hauptteile)
{
    QByteArray xml = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    const auto teil = [&xml](const char* Teil, const char* Typ) {
        xml += "<Override PartName=\"";
        xml += Teil;
        xml += "\" ContentType=\"";
        xml += Typ;
        xml += "\"/>";
    };
    for (const tInhaltstyp& t : Hauptteile)
        teil(t.Teil, t.Typ);
    // Listed on every call, so the package needs a core properties part under this name.
    teil("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    xml += "</Types>";
    return xml;
}

QByteArray OfficeKerneigenschaften(const tDokumentEigenschaften& Eigenschaften)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    // Namespaces written before the root element are declared on it. The prefix "dcterms" must
    // stay as it is, because the xsi:type value below spells it out as plain text.
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(kKern, QStringLiteral("cp"));
    w.writeNamespace(kDc, QStringLiteral("dc"));
    w.writeNamespace(kDcTerms, QStringLiteral("dcterms"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kKern, QStringLiteral("coreProperties"));
    if (!Eigenschaften.Titel.isEmpty())
        w.writeTextElement(kDc, QStringLiteral("title"), XmlText(Eigenschaften.Titel));
    if (!Eigenschaften.Autor.isEmpty())
        w.writeTextElement(kDc, QStringLiteral("creator"), XmlText(Eigenschaften.Autor));
    w.writeStartElement(kDcTerms, QStringLiteral("created"));
    w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
    // Converted to UTC, so the text ends in "Z": 13:00 at one hour ahead of UTC is written as
    // 12:00:00Z.
    w.writeCharacters(tUhr::Jetzt().toUTC().toString(Qt::ISODate));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Drops characters XML 1.0 forbids, even in escaped form; one of them would make the whole part
// unreadable. "A", U+0001, "B" becomes "AB", while tab and line breaks stay. Characters beyond
// U+FFFF pass as their two surrogates. Markup characters are not escaped here; the stream writer
// does that.
QString XmlText(const QString& Text)
{
    QString ergebnis;
    ergebnis.reserve(Text.size());
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == u'\t' || u == u'\n' || u == u'\r'))
            ergebnis += c;
    }
    return ergebnis;
}
