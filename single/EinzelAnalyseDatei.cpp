/*
 * Turns a single analysis into the bytes of its file and builds it again from the file's lines.
 * The head holds one field per line, followed by a block of documentation and a block of comment.
 * The reader moves through these three parts only forwards, so the order in which the writer puts
 * them matters.
 */
#include "single/EinzelAnalyseDatei.h"

#include "app/files/Windows1252.h"

#include <QFileInfo>

namespace {

// The closing colon keeps "~Prognose:" from matching a line that starts with "~Prognoseergebnis:".
const QString kNachname = QStringLiteral("~Nachname:");
const QString kVorname = QStringLiteral("~Vorname:");
const QString kKLWID = QStringLiteral("~KLWID:");
const QString kLeistungsdaten = QStringLiteral("~Leistungsdaten:");
const QString kPrognose = QStringLiteral("~Prognose:");
const QString kPrognoseergebnis = QStringLiteral("~Prognoseergebnis:");
const QString kKommentar = QStringLiteral("~Kommentar:");

// Empty lines are dropped, and what was gathered is trimmed before each join.
void Anhaengen(QString& Text, const QString& Zeile)
{
    if (Zeile.isEmpty())
        return;
    // The lines "a", "" and "b" become "a", CR, "b"; only the line added last keeps its outer
    // spaces.
    Text = Text.isEmpty() ? Zeile : Text.trimmed() + u'\r' + Zeile;
}

} // namespace

QByteArray EinzelAnalyseDateiInhalt(const tEinzelAnalyseDatei& D)
{
    const QString Text = kNachname + D.Nachname + QStringLiteral("\r\n") + kVorname + D.Vorname +
                         QStringLiteral("\r\n") + kKLWID + QString::number(D.KLWID) + QStringLiteral("\r\n") +
                         kLeistungsdaten + D.Leistungsdaten + QStringLiteral("\r\n") + kPrognose +
                         PrognoseToText(D.Prognose) + QStringLiteral("\r\n") + kPrognoseergebnis +
                         QStringLiteral("\r\n") + D.Doku + QStringLiteral("\r\n") + kKommentar +
                         QStringLiteral("\r\n") + D.Kommentar + QStringLiteral("\r\n");
    // Decoding the encoded bytes again shows whether a character was lost on the way; only an
    // exact match may go out as Windows-1252.
    const QByteArray Cp1252 = KodiereWindows1252(Text);
    if (DekodiereWindows1252(Cp1252) == Text)
        return Cp1252;
    return QByteArrayLiteral("\xEF\xBB\xBF") + Text.toUtf8();
}

tEinzelAnalyseDatei LiesEinzelAnalyseZeilen(const QStringList& Zeilen, int AngezeigteVersion)
{
    tEinzelAnalyseDatei D;
    D.KLWID = AngezeigteVersion;
    enum { Kopf, Doku, Kommentar } Teil = Kopf;
    for (const QString& Zeile : Zeilen) {
        const QString Getrimmt = Zeile.trimmed();
        // The comment may also follow the head directly. Once it has begun, a line equal to a
        // marker is kept as its text.
        if (Teil != Kommentar && Getrimmt == kKommentar) {
            Teil = Kommentar;
            continue;
        }
        if (Teil == Kopf && Getrimmt == kPrognoseergebnis) {
            Teil = Doku;
            continue;
        }
        if (Teil == Doku) {
            Anhaengen(D.Doku, Zeile);
            continue;
        }
        if (Teil == Kommentar) {
            Anhaengen(D.Kommentar, Zeile);
            continue;
        }
        if (Zeile.startsWith(kNachname)) {
            D.Nachname = Zeile.mid(kNachname.size());
        } else if (Zeile.startsWith(kVorname)) {
            D.Vorname = Zeile.mid(kVorname.size());
        } else if (Zeile.startsWith(kKLWID)) {
            bool Zahl = false;
            const int v = Zeile.mid(kKLWID.size()).trimmed().toInt(&Zahl);
            // With version 1 shown, "0" gives 0, "7" gives 1 and "x" gives 0. Callers use the
            // result as an index into two stored results.
            D.KLWID = !Zahl ? 0 : (v == 0 || v == 1) ? v : AngezeigteVersion;
        } else if (Zeile.startsWith(kLeistungsdaten)) {
            D.Leistungsdaten = Zeile.mid(kLeistungsdaten.size());
        } else if (Zeile.startsWith(kPrognose)) {
            D.Prognose = TextToPrognose(Zeile.mid(kPrognose.size()));
        }
    }
    return D;
}

bool IstEinzelAnalyseDatei(const QString& Pfad)
{
    // Only the part behind the last dot counts: "a.b.PEA" matches, "a.pea.txt" does not.
    return QFileInfo(Pfad).suffix().compare(QLatin1String("pea"), Qt::CaseInsensitive) == 0;
}
