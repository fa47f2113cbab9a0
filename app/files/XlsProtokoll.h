#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the .xls helper process prints and the program reads back. The old
// binary format is read outside the program because its library crashes on
// malformed files; everything the helper hands over must therefore be checked
// as untrusted input.
//
//   QZ4XLS 1
//   Z <row> <column> <kind> <value>  one line per cell with a value, in
//                                    ascending order of row and column
//   ENDE <number of cells>         only when the whole sheet was read
// or, instead of the cells,
//   FEHLER <code>
//
// The kinds: T text, N number (shortest exact decimal), D date
// (yyyy-MM-dd), S date and time (yyyy-MM-dd HH:mm:ss). Values are UTF-8 with
// "\\", "\n" and "\r" escaped as "\\\\", "\\n", "\\r". The program, not the
// helper, turns numbers and dates into text, so they follow its locale.
namespace XlsProtokoll {

inline constexpr char Kopf[] = "QZ4XLS 1";

enum class tFehler { Keiner, NichtGefunden, KeineXls, Kennwort, KeinTabellenblatt };

QByteArray KopfZeile();
enum class tArt : char { Text = 'T', Zahl = 'N', Datum = 'D', Zeitstempel = 'S' };

struct tZelle
{
    unsigned Zeile = 0;
    unsigned Spalte = 0;
    tArt Art = tArt::Text;
    QString Wert;
};

QByteArray ZellZeile(const tZelle& Zelle);
QByteArray EndZeile(qint64 Zellen);
QByteArray FehlerZeile(tFehler Fehler);

struct tAntwort
{
    QList<tZelle> Zellen;
    tFehler Fehler = tFehler::Keiner; // what the helper reported
    bool Vollstaendig = false;        // header, cells and a matching end line
};

// The cells of a complete answer; Vollstaendig stays false for anything
// malformed, truncated, out of order, of an unknown kind or beyond the
// format's limits (65,536 rows, 256 columns).
tAntwort LiesAntwort(const QByteArray& Ausgabe);

} // namespace XlsProtokoll
