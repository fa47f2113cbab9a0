/*
 * Finds and replaces text in the cells of the class table. Zellen turns range and direction into
 * an ordered list of searchable cells, Passt tests their text, and ErsetzeZelle asks if wanted,
 * builds the new text with Ersetzt, has it checked and writes it. ErsetzeNaechsten handles one
 * match per call and continues after the cell kept in FLetzte, while AlleErsetzen forgets that
 * position and runs through the whole list. Points in these lists hold the column in x and the row
 * in y, whereas the methods take the row first.
 */
#include "classview/SuchenErsetzen.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/KlassenTabelle.h"
#include "classview/ZellSchutz.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QRegularExpression Muster(const tSuchOptionen& O)
{
    QString Text = QRegularExpression::escape(O.Suchbegriff);
    // Look-arounds instead of \b let a term ending in a non-word character match too: "3-" is
    // found in "3- x", where \b would fail after the minus.
    if (O.GanzeWoerter)
        Text = QStringLiteral("(?<!\\w)") + Text + QStringLiteral("(?!\\w)");
    if (O.AbErstemZeichen)
        Text = u'^' + Text;
    // Makes \w cover umlauts, so the whole word "M" is not found in "Mü".
    QRegularExpression::PatternOptions Art = QRegularExpression::UseUnicodePropertiesOption;
    if (!O.GrossKlein)
        Art |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(Text, Art);
}

const QRegularExpression& Tag()
{
    static const QRegularExpression T(QStringLiteral("<[^>]*>"));
    return T;
}

QString OhneTags(const QString& Text)
{
    return QString(Text).remove(Tag());
}

} // namespace

bool tSuchenErsetzen::Passt(const QString& Text, const tSuchOptionen& O)
{
    // An empty pattern would match at every position. Ersetzt has no such test and relies on its
    // callers having run Passt first.
    if (O.Suchbegriff.isEmpty())
        return false;
    return Muster(O).match(O.OhneHTML ? OhneTags(Text) : Text).hasMatch();
}

QString tSuchenErsetzen::Ersetzt(const QString& Text, const tSuchOptionen& O)
{
    const QRegularExpression M = Muster(O);
    const auto Ersetze = [&M, &O](const QString& Teil) {
        QString Ergebnis;
        qsizetype Bis = 0;
        for (auto Treffer = M.globalMatch(Teil); Treffer.hasNext();) {
            const QRegularExpressionMatch T = Treffer.next();
            // The replacement is appended literally, so "\1" in it stays two characters and is no
            // back reference.
            Ergebnis += Teil.mid(Bis, T.capturedStart() - Bis) + O.Ersetzen;
            Bis = T.capturedEnd();
        }
        return Ergebnis + Teil.mid(Bis);
    };
    if (!O.OhneHTML)
        return Ersetze(Text);
    // Only the text between the tags; the tags stay as they are.
    QString Ergebnis;
    qsizetype Bis = 0;
    // The "^" of the pattern would match at the start of every piece between tags, so only pieces
    // up to the first non-empty one are replaced. With "ab" to "x", "<B>ab</B>ab" becomes
    // "<B>x</B>ab".
    bool ErsterText = true;
    const auto Text_ = [&](const QString& Teil) {
        if (O.AbErstemZeichen && !ErsterText)
            return Teil;
        if (!Teil.isEmpty())
            ErsterText = false;
        return Ersetze(Teil);
    };
    for (auto T = Tag().globalMatch(Text); T.hasNext();) {
        const QRegularExpressionMatch Gefunden = T.next();
        Ergebnis += Text_(Text.mid(Bis, Gefunden.capturedStart() - Bis)) + Gefunden.captured();
        Bis = Gefunden.capturedEnd();
    }
    return Ergebnis + Text_(Text.mid(Bis));
}

void tSuchenErsetzen::Zuruecksetzen()
{
    // A negative x tells ErsetzeNaechsten to start at the head of the list.
    FLetzte = QPoint(-1, -1);
    FTreffer = 0;
}

bool tSuchenErsetzen::Durchsuchbar(int R, int C, const tSuchOptionen& O) const
{
    // Row 0 is the header. The row bounds are tested here because marked cells arrive from
    // FAuswahl without a range check.
    if (R < 1 || R >= FTabelle.Zeilenzahl() || FTabelle.ZeileVersteckt(R) || FTabelle.SpalteVersteckt(C))
        return false;
    if (SpalteGeschuetzt(FTabelle, C, O.FesteZellen))
        return false;
    if (FTabelle.Modus() != amVarnik)
        return true;
    // A host class: what its user could enter with editing on.
    bool& Bearbeiten = const_cast<tKlassenTabelle&>(FTabelle).Dat().Parameter.KlassenAnalyse.EditMode;
    // Edit mode is on only for the CanEditCell query and then put back; a return in between would
    // leave it on for the whole program.
    const bool Vorher = Bearbeiten;
    Bearbeiten = true;
    const bool Darf = FTabelle.CanEditCell(R, C);
    Bearbeiten = Vorher;
    return Darf;
}

QList<QPoint> tSuchenErsetzen::Zellen(const tSuchOptionen& O) const
{
    QList<QPoint> Liste;
    const int Zeilen = FTabelle.Zeilenzahl();
    const int Spalten = FTabelle.Spaltenzahl();
    const bool Spaltenweise =
        O.Richtung == tSuchRichtung::VorwaertsObenUnten || O.Richtung == tSuchRichtung::RueckwaertsUntenOben;
    if (O.Bereich == tSuchBereich::MarkierteZellen) {
        // FAuswahl holds the row in x and the column in y; the swap brings it to the order used by
        // the rest of the search.
        Liste = FAuswahl;
        for (QPoint& P : Liste)
            P = QPoint(P.y(), P.x());
    } else {
        // -1 stands for no limit on that axis.
        const int NurZeile = O.Bereich == tSuchBereich::MarkierteZeile ? FTabelle.AktuelleZeile() : -1;
        const int NurSpalte = O.Bereich == tSuchBereich::MarkierteSpalte ? FTabelle.AktuelleSpalte() : -1;
        for (int R = 1; R < Zeilen; ++R)
            for (int C = 1; C < Spalten; ++C)
                if ((NurZeile < 0 || R == NurZeile) && (NurSpalte < 0 || C == NurSpalte))
                    Liste << QPoint(C, R);
    }
    // Comparing pairs orders by the first axis and breaks ties by the second: column by column,
    // row 5 of column 1 comes before row 1 of column 2.
    std::sort(Liste.begin(), Liste.end(), [Spaltenweise](const QPoint& A, const QPoint& B) {
        return Spaltenweise ? std::pair(A.x(), A.y()) < std::pair(B.x(), B.y())
                            : std::pair(A.y(), A.x()) < std::pair(B.y(), B.x());
    });
    if (O.Richtung == tSuchRichtung::RueckwaertsUntenOben || O.Richtung == tSuchRichtung::RueckwaertsRechtsLinks)
        std::reverse(Liste.begin(), Liste.end());
    QList<QPoint> Durchsucht;
    for (const QPoint& P : Liste)
        if (Durchsuchbar(P.y(), P.x(), O))
            Durchsucht << P;
    return Durchsucht;
}

tSuchenErsetzen::tErgebnis tSuchenErsetzen::ErsetzeZelle(int R, int C, const tSuchOptionen& O, bool Fragen)
{
    // Before the question, so the user can see which cell it is about.
    if (ZelleZeigen)
        ZelleZeigen(R, C);
    if (Fragen) {
        const int Antwort = ZeigeKurzMeldung(QStringLiteral("Ersetzen ?"), miFrage,
                                             MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        // Cancel is kept apart from No because AlleErsetzen ends its run on it, while No only
        // passes over this cell.
        if (Antwort == MeldungsErgebnis::Abbrechen)
            return tErgebnis::Abbruch;
        if (Antwort != MeldungsErgebnis::Ja)
            return tErgebnis::NichtErsetzt;
    }
    const QString Alt = FTabelle.Zelle(R, C);
    QString Neu = Ersetzt(Alt, O);
    QString Grund;
    // The log line works out the replacement again from Alt, as Neu has been through the check.
    if (!ZielwertPruefen(FTabelle, R, C, Neu, Grund)) {
        FUebersprungen << FTabelle.GetCellByHeader(R, QStringLiteral("Name"), false) + QStringLiteral(", ") +
                              FTabelle.GetCellByHeader(R, QStringLiteral("Vorname"), false) + QStringLiteral(", ") +
                              FTabelle.AnzeigeKopfDerSpalte(C) + QStringLiteral(": '") + Ersetzt(Alt, O) +
                              QStringLiteral("' nicht ersetzt, ") + Grund;
        return tErgebnis::NichtErsetzt;
    }
    // An unchanged text is neither written nor counted, and the row gets no change mark.
    if (Neu == Alt)
        return tErgebnis::NichtErsetzt;
    ZielwertSchreiben(FTabelle, R, C, Neu);
    FTabelle.SetzeAenderungsvermerk(QStringLiteral("X"), R, false);
    return tErgebnis::Ersetzt;
}

bool tSuchenErsetzen::ErsetzeNaechsten(const tSuchOptionen& O)
{
    FUebersprungen.clear();
    const QList<QPoint> Liste = Zellen(O);
    qsizetype Ab = 0;
    if (FLetzte.x() >= 0) {
        // The list is built anew on each call, so the last cell is looked up: found at index 3,
        // the search goes on at 4. If it has left the list, for example because its row is now
        // hidden, the search ends with the closing message.
        const qsizetype Letzte = Liste.indexOf(FLetzte);
        Ab = Letzte < 0 ? Liste.size() : Letzte + 1;
    }
    for (qsizetype i = Ab; i < Liste.size(); ++i) {
        const QPoint P = Liste[i];
        if (!Passt(FTabelle.Zelle(P.y(), P.x()), O))
            continue;
        // Remembered before the replacement, so a cell answered with No or refused by the check is
        // not offered again on the next call.
        FLetzte = P;
        ++FTreffer;
        ErsetzeZelle(P.y(), P.x(), O, O.MitBestaetigung);
        // True means that a match was handled, not that the cell was changed.
        return true;
    }
    ZeigeKurzMeldung(FTreffer == 0 ? QStringLiteral("Suchbegriff konnte nicht gefunden werden")
                                   : QStringLiteral("keine weiteren Übereinstimmungen"),
                     miInformation, MeldungsButton::OK);
    // The next call starts again from the first cell.
    Zuruecksetzen();
    return false;
}

int tSuchenErsetzen::AlleErsetzen(const tSuchOptionen& O)
{
    FUebersprungen.clear();
    Zuruecksetzen();
    int Anzahl = 0;
    bool Gefunden = false;
    // The list is fixed before the first replacement and each match is handled once, even when the
    // new text contains the search term again.
    for (const QPoint& P : Zellen(O)) {
        if (!Passt(FTabelle.Zelle(P.y(), P.x()), O))
            continue;
        Gefunden = true;
        const tErgebnis E = ErsetzeZelle(P.y(), P.x(), O, O.MitBestaetigung);
        if (E == tErgebnis::Abbruch)
            break;
        Anzahl += E == tErgebnis::Ersetzt;
    }
    if (!Gefunden)
        ZeigeKurzMeldung(QStringLiteral("Suchbegriff konnte nicht gefunden werden"), miInformation, MeldungsButton::OK);
    return Anzahl;
}
