/*
 * Turns the bytes of a zipped text document into a list of named parts and back. Reading unpacks
 * each entry in archive order and then demands a fitting "mimetype" and a "content.xml"; between
 * reading and packing, callers look up, replace or drop parts by name. Packing writes the list
 * into a new archive and hands out bytes only if each step succeeded.
 */
#include "printing/OdtPaket.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

const QString kMimetype = QStringLiteral("mimetype");

// Trimming lets a trailing line break in the part pass; templates count as text documents too.
bool istTextMimetype(const QByteArray& M)
{
    const QByteArray m = M.trimmed();
    return m == "application/vnd.oasis.opendocument.text" || m == "application/vnd.oasis.opendocument.text-template";
}

bool schreibe(QuaZip& Zip, const tOdtPaket::tTeil& Teil, bool Unkomprimiert)
{
    QuaZipFile datei(&Zip);
    QuaZipNewInfo info(Teil.Name);
    // Method 0 and level 0 store the bytes as they are; the other call keeps the library's default
    // compression.
    const bool offen = Unkomprimiert ? datei.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
                                     : datei.open(QIODevice::WriteOnly, info);
    if (!offen)
        return false;
    const bool ok = datei.write(Teil.Inhalt) == Teil.Inhalt.size();
    datei.close();
    // The zip error is asked after close(), because closing finishes the entry and can itself
    // fail.
    return ok && datei.getZipError() == 0;
}

} // namespace

// The pointer leads into Teile, so it must not be kept across adding or removing parts. With
// duplicate names the first one wins.
QByteArray* tOdtPaket::Teil(const QString& Name)
{
    for (tTeil& t : Teile)
        if (t.Name == Name)
            return &t.Inhalt;
    return nullptr;
}

// A replaced part keeps its place in the list, a new one goes to the end.
void tOdtPaket::SetzeTeil(const QString& Name, const QByteArray& Inhalt)
{
    if (QByteArray* t = Teil(Name))
        *t = Inhalt;
    else
        Teile.append({Name, Inhalt});
}

void tOdtPaket::EntferneTeil(const QString& Name)
{
    Teile.removeIf([&](const tTeil& t) { return t.Name == Name; });
}

bool LiesOdtPaket(const QByteArray& Bytes, tOdtPaket& Paket, QString& Fehler)
{
    Paket = {};
    const QString keinText = QStringLiteral("Die Datei ist kein OpenDocument-Textdokument (.odt).");
    // QBuffer needs a writable array, hence the copy; it is declared before the buffer and the zip
    // so that it outlives both.
    QByteArray kopie = Bytes;
    QBuffer puffer(&kopie);
    QuaZip zip(&puffer);
    if (!zip.open(QuaZip::mdUnzip)) {
        Fehler = keinText;
        return false;
    }
    for (bool weiter = zip.goToFirstFile(); weiter; weiter = zip.goToNextFile()) {
        QuaZipFile datei(&zip);
        if (!datei.open(QIODevice::ReadOnly)) {
            Fehler = QStringLiteral("Die Datei ist beschädigt: ein Teil lässt sich nicht entpacken.");
            return false;
        }
        Paket.Teile.append({zip.getCurrentFileName(), datei.readAll()});
        datei.close();
        // A wrong checksum shows only when the entry is closed after reading to its end.
        if (datei.getZipError() != 0) {
            Fehler = QStringLiteral("Die Datei ist beschädigt: ein Teil lässt sich nicht entpacken.");
            return false;
        }
    }
    const QByteArray* m = Paket.Teil(kMimetype);
    if (!m || !istTextMimetype(*m) || !Paket.Teil(QStringLiteral("content.xml"))) {
        Fehler = keinText;
        Paket = {};
        return false;
    }
    return true;
}

bool PackeOdtPaket(const tOdtPaket& Paket, QByteArray& Bytes)
{
    Bytes.clear();
    bool ok = true;
    {
        QBuffer puffer(&Bytes);
        QuaZip zip(&puffer);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        for (const tOdtPaket::tTeil& t : Paket.Teile)
            if (t.Name == kMimetype)
                ok = ok && schreibe(zip, t, true);
        for (const tOdtPaket::tTeil& t : Paket.Teile)
            if (t.Name != kMimetype)
                ok = ok && schreibe(zip, t, false);
        // Closing writes the archive's directory, so the error check has to follow it.
        zip.close();
        ok = ok && zip.getZipError() == 0;
    }
    // The inner block has ended, so neither buffer nor zip refers to Bytes any more when it is
    // cleared.
    if (!ok)
        Bytes.clear();
    return ok;
}
