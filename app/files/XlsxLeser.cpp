/*
 * Reads the first worksheet of a workbook into a table of display texts, or returns an error text
 * instead. LiesTabellenkalkulation picks the reader by file suffix. For a zip archive, LiesXlsx
 * finds the sheet through the workbook part and its relationships, then loads shared strings and
 * cell formats before it walks the sheet, because the cells refer to both by index. The parts are
 * unpacked through tMappe, which keeps read failures in its own Fehler, while XML errors come back
 * through the parsing functions' Fehler parameter; LiesXlsx checks both before it hands out a
 * table.
 */
#include "app/files/TabellenkalkulationLeser.h"

#include "app/files/DateiErgebnis.h"
#include "app/files/ExcelSpalte.h"
#include "app/files/ExcelZahlenformat.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <optional>

namespace {

const QString KeineArbeitsmappe = QStringLiteral("Die Datei ist keine gültige Excel-Arbeitsmappe (*.xlsx).");

// Largest part we unpack: a sheet of a class stays far below; a damaged or
// hostile archive must not exhaust the memory.
constexpr qint64 GroessterTeil = 256 * 1024 * 1024;

// Refers to an open archive that must outlive it. Fehler is never cleared, so a failure in one
// part still counts after later parts were read. Callers look at both results: an absent part
// gives Vorhanden false and no error, an unreadable one gives Vorhanden true, no bytes and Fehler
// set.
struct tMappe
{
    QuaZip& Zip;
    QString Fehler;

    // The part's bytes; Vorhanden false when the archive has no such part.
    QByteArray Teil(const QString& Name, bool& Vorhanden)
    {
        Vorhanden = Zip.setCurrentFile(Name, QuaZip::csInsensitive);
        if (!Vorhanden)
            return {};
        QuaZipFile datei(&Zip);
        const QString fehler =
            QStringLiteral("Die Arbeitsmappe ist beschädigt: %1 kann nicht gelesen werden.").arg(Name);
        if (!datei.open(QIODevice::ReadOnly)) {
            Fehler = fehler;
            return {};
        }
        // Read in pieces: the size the archive declares may lie.
        QByteArray daten;
        char puffer[65536];
        qint64 gelesen = 0;
        while ((gelesen = datei.read(puffer, sizeof puffer)) > 0) {
            daten.append(puffer, qsizetype(gelesen));
            // Checked after each piece, so daten exceeds the limit by at most one buffer of 65536
            // bytes before reading stops.
            if (daten.size() > GroessterTeil) {
                Fehler = QStringLiteral("Die Arbeitsmappe ist zu groß: %1").arg(Name);
                return {};
            }
        }
        // The loop ends on 0 at the end of the data and on a negative value after a failure.
        // Without this check, half a part would be taken for the whole.
        if (gelesen < 0 || datei.getZipError() != UNZ_OK) {
            Fehler = fehler;
            return {};
        }
        return daten;
    }
};

QString Beschaedigt(const QString& Teil, const QXmlStreamReader& Xml)
{
    return QStringLiteral("Die Arbeitsmappe ist beschädigt: %1, Zeile %2: %3")
        .arg(Teil)
        .arg(Xml.lineNumber())
        .arg(Xml.errorString());
}

// Paths in relationships are relative to the folder of the part that owns
// them. A ".." above the package root names nothing inside the archive: a
// damaged or hostile workbook, refused rather than followed.
std::optional<QString> Zielpfad(const QString& Basisordner, const QString& Ziel)
{
    QStringList teile;
    if (!Ziel.startsWith(u'/'))
        teile = Basisordner.split(u'/', Qt::SkipEmptyParts);
    for (const QString& teil : Ziel.split(u'/', Qt::SkipEmptyParts)) {
        if (teil == QLatin1String("..")) {
            if (teile.isEmpty())
                return std::nullopt;
            teile.removeLast();
        } else if (teil != QLatin1String(".")) {
            teile.append(teil);
        }
    }
    return teile.join(u'/');
}

QString ZielAusserhalb(const QString& Ziel)
{
    return QStringLiteral("Die Arbeitsmappe ist beschädigt: Der Verweis auf %1 führt aus der Arbeitsmappe hinaus.")
        .arg(Ziel);
}

struct tBeziehung
{
    QString Typ;
    QString Ziel;
};

// Keyed by Id; of a duplicate Id the later entry stays. Empty input, as Teil returns for an absent
// part, gives an empty map, which ErstesTabellenblatt takes as the sign to use the customary sheet
// path.
QHash<QString, tBeziehung> Beziehungen(const QByteArray& Xml)
{
    QHash<QString, tBeziehung> ergebnis;
    QXmlStreamReader leser(Xml);
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("Relationship")) {
            const auto a = leser.attributes();
            ergebnis.insert(a.value(QLatin1String("Id")).toString(),
                            {a.value(QLatin1String("Type")).toString(), a.value(QLatin1String("Target")).toString()});
        }
    }
    return ergebnis;
}

// Text of an <si> or <is> element: every <t>, except the phonetic runs.
QString Zeichenfolge(QXmlStreamReader& Leser)
{
    // Expects the reader on the opening tag and leaves it on the matching closing tag, so the
    // caller's loop continues with the next element. Formatted text is split into runs and joined
    // here: Kla and sse give Klasse.
    QString text;
    // Copied, because name() is only a view that changes with the next readNext().
    const QString ende = Leser.name().toString();
    int phonetisch = 0;
    while (!Leser.atEnd()) {
        Leser.readNext();
        if (Leser.isStartElement()) {
            if (Leser.name() == QLatin1String("rPh"))
                ++phonetisch;
            else if (Leser.name() == QLatin1String("t") && phonetisch == 0)
                text += Leser.readElementText();
        } else if (Leser.isEndElement()) {
            if (Leser.name() == QLatin1String("rPh"))
                --phonetisch;
            else if (Leser.name() == ende)
                break;
        }
    }
    return text;
}

bool GemeinsameTexte(const QByteArray& Xml, QStringList& Texte, QString& Fehler)
{
    // Every si adds one entry, even an empty one, because cells name a text by its position in
    // this list.
    QXmlStreamReader leser(Xml);
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("si"))
            Texte.append(Zeichenfolge(leser));
    }
    // atEnd() is also true after a parse error, so only this check tells damaged XML from a
    // complete part.
    if (leser.hasError()) {
        Fehler = Beschaedigt(QStringLiteral("sharedStrings.xml"), leser);
        return false;
    }
    return true;
}

// Format code of every cell style index.
bool Zellformate(const QByteArray& Xml, QStringList& Formate, QString& Fehler)
{
    QHash<int, QString> eigene;
    QList<int> stilIds;
    QXmlStreamReader leser(Xml);
    // A cell's style number counts the xf elements inside cellXfs. The same element also occurs
    // under cellStyleXfs, and counting those would shift every index.
    bool inZellStilen = false;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            const auto a = leser.attributes();
            if (leser.name() == QLatin1String("numFmt"))
                eigene.insert(a.value(QLatin1String("numFmtId")).toInt(),
                              a.value(QLatin1String("formatCode")).toString());
            else if (leser.name() == QLatin1String("cellXfs"))
                inZellStilen = true;
            else if (inZellStilen && leser.name() == QLatin1String("xf"))
                stilIds.append(a.value(QLatin1String("numFmtId")).toInt());
        } else if (leser.isEndElement() && leser.name() == QLatin1String("cellXfs")) {
            inZellStilen = false;
        }
    }
    if (leser.hasError()) {
        Fehler = Beschaedigt(QStringLiteral("styles.xml"), leser);
        return false;
    }
    // Resolved only after the whole part is read, so the order of its sections does not matter. A
    // format the workbook defines itself takes precedence over the built-in one with the same id.
    for (const int id : stilIds)
        Formate.append(eigene.contains(id) ? eigene.value(id) : EingebautesExcelFormat(id));
    return true;
}

// The last row and column a spreadsheet program can hold (column "XFD").
constexpr qint64 LetzteZeile = 1048576;
constexpr int LetzteSpalte = 16384;

// The most cells of the table we build: the rows that hold text, each padded
// to the widest. A class table, even a whole school with a hundred columns,
// stays far below; a sheet beyond it was made by a program gone astray (a
// stray cell in the last column pads every row to 16,384 cells) and would
// only exhaust the memory.
constexpr qint64 GroessteZellenzahl = 2000000;

QString ZuGross(qint64 Zeilen, int Breite)
{
    const QLocale deutsch(QLocale::German);
    return QStringLiteral("Die Arbeitsmappe ist zu groß: Das erste Tabellenblatt hat mehr als %1 Zellen (%2 Zeilen "
                          "bis Spalte %3).")
        .arg(deutsch.toString(GroessteZellenzahl), deutsch.toString(Zeilen), ExcelSpaltenname(Breite - 1));
}

// "BC12" -> column 54 (0-based); -1 for a reference without letters;
// LetzteSpalte for any column past "XFD".
int SpalteAusBezug(QStringView Bezug)
{
    // The letters form a base-26 number with digits 1 to 26. XFD runs through 24, 630 and 16384
    // and returns 16383; XFE reaches 16385 and returns LetzteSpalte, which the caller refuses.
    // Leaving the loop at once also keeps a long run of letters from overflowing the int.
    int spalte = 0;
    qsizetype i = 0;
    for (; i < Bezug.size(); ++i) {
        char16_t c = Bezug.at(i).unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c < u'A' || c > u'Z')
            break;
        spalte = spalte * 26 + (c - u'A' + 1);
        if (spalte > LetzteSpalte)
            return LetzteSpalte;
    }
    return i == 0 ? -1 : spalte - 1;
}

// Holds references to the two lists, so they must outlive it; LiesXlsx keeps them as locals during
// the call.
struct tZellkontext
{
    const QStringList& Texte;
    const QStringList& Formate;
    bool Datum1904;
};

QString Zellwert(const QString& Typ, const QString& Wert, const QString& Inline, int Stil, const tZellkontext& K)
{
    // An index that is no number or out of range gives an empty text, which Tabellenblatt then
    // treats like an empty cell.
    if (Typ == QLatin1String("s")) {
        bool ok = false;
        const int index = Wert.toInt(&ok);
        return ok && index >= 0 && index < K.Texte.size() ? K.Texte.at(index) : QString();
    }
    if (Typ == QLatin1String("inlineStr"))
        return Inline;
    if (Typ == QLatin1String("str") || Typ == QLatin1String("e"))
        return Wert;
    if (Typ == QLatin1String("b"))
        return Wert.trimmed() == QLatin1String("1") ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    // A time of midnight is read as a plain date and not shown. A value that does not parse is
    // passed on unchanged.
    if (Typ == QLatin1String("d")) {
        const QDateTime zeitpunkt = QDateTime::fromString(Wert, Qt::ISODate);
        return zeitpunkt.isValid()
                   ? zeitpunkt.toString(zeitpunkt.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                                                        : QStringLiteral("dd.MM.yyyy hh:mm"))
                   : Wert;
    }
    if (Wert.isEmpty())
        return {};
    bool ok = false;
    const double zahl = Wert.toDouble(&ok);
    if (!ok)
        return Wert;
    const QString format = Stil >= 0 && Stil < K.Formate.size() ? K.Formate.at(Stil) : QString();
    return ExcelZahlAlsText(zahl, format, K.Datum1904);
}

bool Tabellenblatt(const QByteArray& Xml, const tZellkontext& K, tTextTabelle& Tabelle, QString& Fehler)
{
    // Only the cells that hold text are kept while reading; the rows are
    // padded once the sheet's extent is known and found reasonable.
    struct tZelle
    {
        int Spalte;
        QString Text;
    };
    // Keyed by row number, so rows come out in ascending order even if the sheet lists them
    // otherwise, and a row listed twice is merged. An entry is created only together with its
    // first text, so no list is ever empty.
    QMap<qint64, QList<tZelle>> zeilen;
    qint64 zellen = 0;
    int breite = 0;
    QXmlStreamReader leser(Xml);
    qint64 zeile = 0;
    int spalte = 0;
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        if (leser.name() == QLatin1String("row")) {
            bool ok = false;
            const qint64 r = leser.attributes().value(QLatin1String("r")).toLongLong(&ok);
            // A row without a usable number follows the one before it: after row 7 comes row 8.
            zeile = ok && r > 0 ? r : zeile + 1;
            if (zeile > LetzteZeile) {
                Fehler = TabellenkalkulationFehler::ZuVieleZeilen;
                return false;
            }
            spalte = 0;
        } else if (leser.name() == QLatin1String("c")) {
            const auto a = leser.attributes();
            const int bezugsspalte = SpalteAusBezug(a.value(QLatin1String("r")));
            // A cell without a reference takes the column after the previous cell, which the
            // increment at the end of this branch has prepared: after D4 it lands in column E.
            spalte = bezugsspalte >= 0 ? bezugsspalte : spalte;
            if (spalte >= LetzteSpalte) {
                Fehler = TabellenkalkulationFehler::ZuVieleSpalten;
                return false;
            }
            const QString typ = a.value(QLatin1String("t")).toString();
            const int stil = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : -1;
            QString wert;
            QString inlineText;
            // Runs to the closing c tag and takes only v and is, so a formula's own text never
            // reaches the table, just its stored result.
            while (!leser.atEnd()) {
                leser.readNext();
                if (leser.isStartElement() && leser.name() == QLatin1String("v"))
                    wert = leser.readElementText();
                else if (leser.isStartElement() && leser.name() == QLatin1String("is"))
                    inlineText = Zeichenfolge(leser);
                else if (leser.isEndElement() && leser.name() == QLatin1String("c"))
                    break;
            }
            QString text = Zellwert(typ, wert, inlineText, stil, K);
            if (!text.isEmpty()) {
                zeilen[zeile].append({spalte, std::move(text)});
                // The width must be raised before the limit is tested, since one far cell makes
                // every row count as wide. With a text in column XFD, 122 rows make 1,998,848
                // cells and pass; the 123rd makes 2,015,232 and is refused.
                breite = std::max(breite, spalte + 1);
                // A cell given twice counts twice: the list grows with it.
                if (++zellen > GroessteZellenzahl || qint64(zeilen.size()) * breite > GroessteZellenzahl) {
                    Fehler = ZuGross(zeilen.size(), breite);
                    return false;
                }
            }
            ++spalte;
        }
    }
    if (leser.hasError()) {
        Fehler = Beschaedigt(QStringLiteral("Tabellenblatt"), leser);
        return false;
    }
    for (QList<tZelle>& zellenDerZeile : zeilen) {
        // In column order; of a cell given twice the later one wins.
        std::stable_sort(zellenDerZeile.begin(), zellenDerZeile.end(),
                         [](const tZelle& A, const tZelle& B) { return A.Spalte < B.Spalte; });
        // A row is as long as its last cell with text, and gaps stay empty: texts in A and D make
        // four fields, the middle two empty. Rows without text are left out, so a position in
        // Tabelle.Zeilen is not the row number of the sheet.
        QStringList felder(zellenDerZeile.constLast().Spalte + 1);
        for (tZelle& zelle : zellenDerZeile)
            felder[zelle.Spalte] = std::move(zelle.Text);
        Tabelle.Zeilen.append(felder);
    }
    return true;
}

struct tBlatt
{
    QString Pfad;
    bool Gefunden = false;
};

// The first sheet of the workbook that is a worksheet (not a chart sheet).
bool ErstesTabellenblatt(tMappe& Mappe, tBlatt& Blatt, bool& Datum1904, QString& Fehler)
{
    bool vorhanden = false;
    const QByteArray mappe = Mappe.Teil(QStringLiteral("xl/workbook.xml"), vorhanden);
    // Other zip archives open without an error too; the missing workbook part is what tells them
    // apart.
    if (!vorhanden) {
        Fehler = KeineArbeitsmappe;
        return false;
    }
    if (!Mappe.Fehler.isEmpty()) {
        Fehler = Mappe.Fehler;
        return false;
    }
    // A read failure here is not reported at once. It stays in Mappe.Fehler, which LiesXlsx tests
    // before it parses the sheet.
    const QHash<QString, tBeziehung> beziehungen =
        Beziehungen(Mappe.Teil(QStringLiteral("xl/_rels/workbook.xml.rels"), vorhanden));
    QXmlStreamReader leser(mappe);
    int nummer = 0;
    // Goes on after the sheet is found, so workbookPr is picked up wherever it stands and damaged
    // XML further down is still noticed.
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        const auto a = leser.attributes();
        if (leser.name() == QLatin1String("workbookPr")) {
            const QString wert = a.value(QLatin1String("date1904")).toString();
            Datum1904 = wert == QLatin1String("1") || wert == QLatin1String("true");
        } else if (leser.name() == QLatin1String("sheet") && !Blatt.Gefunden) {
            ++nummer;
            QString rid;
            for (const QXmlStreamAttribute& attribut : a) {
                // name() leaves out the namespace prefix, so r:id matches under whatever prefix
                // the workbook uses, while sheetId does not.
                if (attribut.name() == QLatin1String("id"))
                    rid = attribut.value().toString();
            }
            if (beziehungen.contains(rid)) {
                const tBeziehung b = beziehungen.value(rid);
                // Only the end of the type is compared, because the transitional and strict
                // variants of the format begin it differently. A sheet of another type is passed
                // over and the search continues.
                if (b.Typ.endsWith(QLatin1String("/worksheet"))) {
                    const std::optional<QString> pfad = Zielpfad(QStringLiteral("xl"), b.Ziel);
                    if (!pfad) {
                        Fehler = ZielAusserhalb(b.Ziel);
                        return false;
                    }
                    Blatt = {*pfad, true};
                }
            } else if (beziehungen.isEmpty()) {
                Blatt = {QStringLiteral("xl/worksheets/sheet%1.xml").arg(nummer), true};
            }
        }
    }
    if (leser.hasError()) {
        Fehler = Beschaedigt(QStringLiteral("workbook.xml"), leser);
        return false;
    }
    if (!Blatt.Gefunden) {
        Fehler = TabellenkalkulationFehler::KeinTabellenblatt;
        return false;
    }
    return true;
}

} // namespace

tTabellenkalkulationErgebnis LiesXlsx(QIODevice& Geraet)
{
    tTabellenkalkulationErgebnis ergebnis;
    QuaZip zip(&Geraet);
    if (!zip.open(QuaZip::mdUnzip)) {
        ergebnis.Fehler = KeineArbeitsmappe;
        return ergebnis;
    }
    tMappe mappe{zip, {}};
    tBlatt blatt;
    bool datum1904 = false;
    if (!ErstesTabellenblatt(mappe, blatt, datum1904, ergebnis.Fehler))
        return ergebnis;

    // Where the workbook names its shared strings and styles; the usual
    // places when it does not say.
    bool vorhanden = false;
    QString textePfad = QStringLiteral("xl/sharedStrings.xml");
    QString stilPfad = QStringLiteral("xl/styles.xml");
    const auto beziehungen = Beziehungen(mappe.Teil(QStringLiteral("xl/_rels/workbook.xml.rels"), vorhanden));
    for (const tBeziehung& b : beziehungen) {
        QString* pfad = b.Typ.endsWith(QLatin1String("/sharedStrings")) ? &textePfad
                        : b.Typ.endsWith(QLatin1String("/styles"))      ? &stilPfad
                                                                        : nullptr;
        if (!pfad)
            continue;
        const std::optional<QString> ziel = Zielpfad(QStringLiteral("xl"), b.Ziel);
        if (!ziel) {
            ergebnis.Fehler = ZielAusserhalb(b.Ziel);
            return ergebnis;
        }
        *pfad = *ziel;
    }
    QStringList texte;
    QStringList formate;
    // An absent strings or styles part is no error. The lists then stay empty: cells with shared
    // strings come out empty, and numbers are converted with an empty format code.
    const QByteArray texteXml = mappe.Teil(textePfad, vorhanden);
    if (vorhanden && mappe.Fehler.isEmpty())
        GemeinsameTexte(texteXml, texte, ergebnis.Fehler);
    const QByteArray stilXml = mappe.Teil(stilPfad, vorhanden);
    if (vorhanden && mappe.Fehler.isEmpty() && ergebnis.Fehler.isEmpty())
        Zellformate(stilXml, formate, ergebnis.Fehler);
    const QByteArray blattXml = mappe.Teil(blatt.Pfad, vorhanden);
    // Each call of Teil overwrites vorhanden, so here it speaks of the sheet alone. An XML error
    // in strings or styles is kept first; a missing sheet is reported only if no read failure is
    // pending, and that failure follows below.
    if (ergebnis.Fehler.isEmpty() && mappe.Fehler.isEmpty() && !vorhanden)
        ergebnis.Fehler = TabellenkalkulationFehler::KeinTabellenblatt;
    if (ergebnis.Fehler.isEmpty() && !mappe.Fehler.isEmpty())
        ergebnis.Fehler = mappe.Fehler;
    if (!ergebnis.Fehler.isEmpty())
        return ergebnis;

    tTextTabelle tabelle;
    if (!Tabellenblatt(blattXml, {texte, formate, datum1904}, tabelle, ergebnis.Fehler))
        return ergebnis;
    // Tabellenblatt also succeeds when no cell holds text, so emptiness is tested separately.
    if (tabelle.IstLeer()) {
        ergebnis.Fehler = TabellenkalkulationFehler::LeeresTabellenblatt;
        return ergebnis;
    }
    ergebnis.Tabelle = tabelle;
    return ergebnis;
}

tTabellenkalkulationErgebnis LiesXlsx(const QString& Pfad)
{
    // Opened here so that an inaccessible file gets its own message instead of being called an
    // invalid workbook. The file object lives until the other overload has returned.
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        tTabellenkalkulationErgebnis ergebnis;
        ergebnis.Fehler = DateiNichtZuOeffnen(Pfad);
        return ergebnis;
    }
    return LiesXlsx(datei);
}

tTabellenkalkulationErgebnis LiesTabellenkalkulation(const QString& Pfad)
{
    // The suffix alone decides, in either case: Noten.XLS goes to LiesXls. Everything else, even a
    // name without suffix, goes to the zip reader, which reports what is no workbook.
    if (QFileInfo(Pfad).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return LiesXls(Pfad);
    return LiesXlsx(Pfad);
}
