/*
 * Holds the class table as a grid of texts, with the header in row 0 and the students from row 1
 * on. Markers and hidden flags lie in parallel lists, which have to be changed together with the
 * cells. Structural changes open a tKlammer, and the setters for single values emit their signals
 * only while FStrukturTiefe is 0. Columns are found by header text through caches that
 * KopfAktualisieren rebuilds when FKopfGueltig is false.
 */
#include "classview/KlassenTabelle.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/SpaltenKopf.h"
#include "engine/PruefOrdnung.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

// Storage, layout and header lookup of the class table.

namespace {

// Leaves at least one column that is not fixed: five or more columns give 4, two to four give 1, a
// single one gives 0.
int FesteSpaltenFuer(int Spaltenzahl)
{
    if (Spaltenzahl > 4)
        return 4;
    return Spaltenzahl >= 2 ? 1 : 0;
}

const QString& LeererText()
{
    // Zelle() returns a reference even for a position outside the table, so the empty text needs a
    // lifetime beyond the call.
    static const QString Leer;
    return Leer;
}

} // namespace

tKlassenTabelle::tKlassenTabelle(tQZ4Dat& Dat, QObject* Parent) : QObject(Parent), FDat(Dat)
{
    KlasseLeeren();
}

tKlassenTabelle::~tKlassenTabelle() = default;

tProgModus tKlassenTabelle::Modus() const
{
    return Dat().Parameter.Steuerung.AnalyseModus;
}

QString tKlassenTabelle::Suffix() const
{
    return PruefOrdSuffix(FAktPruefOrdID);
}

// ---- Layout ----------------------------------------------------------------------------------------------

void tKlassenTabelle::SetzeFesteSpalten(int Anzahl)
{
    tKlammer K(*this);
    FFesteSpalten = std::clamp(Anzahl, 0, FSpaltenzahl);
}

void tKlassenTabelle::SetzeGroesse(int Zeilen, int Spalten)
{
    tKlammer K(*this);
    // The header row and one column remain in any case, because KopfAktualisieren reads row 0
    // without a check. Added rows start visible and without a marker field.
    Zeilen = std::max(Zeilen, 1);
    Spalten = std::max(Spalten, 1);
    FZellen.resize(Zeilen);
    FMarken.resize(Zeilen, tMarke::Keine);
    FZeileVersteckt.resize(Zeilen, false);
    for (QStringList& Z : FZellen)
        Z.resize(Spalten);
    FSpaltenzahl = Spalten;
    FSpalteVersteckt.resize(Spalten, false);
    FFesteSpalten = std::min(FFesteSpalten, Spalten);
    FFesteZeilen = std::min(FFesteZeilen, Zeilen);
}

// The reference points into the table, so it must not be held across a change of the cells.
const QString& tKlassenTabelle::Zelle(int Zeile, int Spalte) const
{
    if (Zeile < 0 || Zeile >= FZellen.size() || Spalte < 0 || Spalte >= FSpaltenzahl)
        return LeererText();
    return FZellen.at(Zeile).at(Spalte);
}

void tKlassenTabelle::SetzeZelle(int Zeile, int Spalte, const QString& Wert)
{
    if (Zeile < 0 || Zeile >= FZellen.size() || Spalte < 0 || Spalte >= FSpaltenzahl)
        return;
    QString& Ziel = FZellen[Zeile][Spalte];
    // Writing the same text again ends here: no signal is emitted and the header caches stay
    // valid.
    if (Ziel == Wert)
        return;
    Ziel = Wert;
    // The column indexes are built from the raw texts of row 0, so a change there makes them
    // stale.
    if (Zeile == 0)
        KopfGeaendert();
    if (FStrukturTiefe == 0)
        emit ZelleGeaendert(Zeile, Spalte);
}

QString tKlassenTabelle::AnzeigeKopfDerSpalte(int Spalte) const
{
    if (Spalte < 0 || Spalte >= FSpaltenzahl)
        return {};
    return Info(Spalte).Anzeige;
}

tMarke tKlassenTabelle::Marke(int Zeile) const
{
    return (Zeile >= 0 && Zeile < FMarken.size()) ? FMarken.at(Zeile) : tMarke::Keine;
}

void tKlassenTabelle::SetzeMarke(int Zeile, tMarke Marke)
{
    if (!IstDatenzeile(Zeile) || FMarken.at(Zeile) == Marke)
        return;
    FMarken[Zeile] = Marke;
    if (FStrukturTiefe == 0)
        emit MarkeGeaendert(Zeile);
}

// Gives a marker field, switched off, to the rows that have none; rows already marked keep their
// state.
void tKlassenTabelle::MarkenfelderErgaenzen()
{
    tKlammer K(*this);
    for (int R = 1; R < Zeilenzahl(); ++R)
        if (FMarken.at(R) == tMarke::Keine)
            FMarken[R] = tMarke::Aus;
}

QList<int> tKlassenTabelle::MarkierteZeilen() const
{
    QList<int> Zeilen;
    for (int R = 1; R < Zeilenzahl(); ++R)
        if (FMarken.at(R) == tMarke::An)
            Zeilen.append(R);
    return Zeilen;
}

bool tKlassenTabelle::SpalteVersteckt(int Spalte) const
{
    return Spalte >= 0 && Spalte < FSpalteVersteckt.size() && FSpalteVersteckt.at(Spalte);
}

void tKlassenTabelle::SetzeSpalteVersteckt(int Spalte, bool Versteckt)
{
    if (Spalte < 0 || Spalte >= FSpalteVersteckt.size() || FSpalteVersteckt.at(Spalte) == Versteckt)
        return;
    FSpalteVersteckt[Spalte] = Versteckt;
    if (FStrukturTiefe == 0)
        emit SichtbarkeitGeaendert();
}

bool tKlassenTabelle::ZeileVersteckt(int Zeile) const
{
    return Zeile >= 0 && Zeile < FZeileVersteckt.size() && FZeileVersteckt.at(Zeile);
}

void tKlassenTabelle::SetzeZeileVersteckt(int Zeile, bool Versteckt)
{
    if (!IstDatenzeile(Zeile) || FZeileVersteckt.at(Zeile) == Versteckt)
        return;
    FZeileVersteckt[Zeile] = Versteckt;
    if (FStrukturTiefe == 0)
        emit SichtbarkeitGeaendert();
}

void tKlassenTabelle::SpalteEinfuegen(int Spalte, const QString& RohKopf)
{
    tKlammer K(*this);
    // A position equal to the column count is allowed and appends.
    Spalte = std::clamp(Spalte, 0, FSpaltenzahl);
    for (int R = 0; R < Zeilenzahl(); ++R)
        FZellen[R].insert(Spalte, R == 0 ? RohKopf : QString());
    FSpalteVersteckt.insert(Spalte, false);
    ++FSpaltenzahl;
}

void tKlassenTabelle::SpalteLoeschen(int Spalte)
{
    // The last remaining column cannot be deleted, which keeps FSpaltenzahl at 1 or more.
    if (Spalte < 0 || Spalte >= FSpaltenzahl || FSpaltenzahl <= 1)
        return;
    tKlammer K(*this);
    for (QStringList& Z : FZellen)
        Z.removeAt(Spalte);
    FSpalteVersteckt.removeAt(Spalte);
    --FSpaltenzahl;
    FFesteSpalten = std::min(FFesteSpalten, FSpaltenzahl);
    if (FAktSpalte >= FSpaltenzahl)
        FAktSpalte = FSpaltenzahl - 1;
}

void tKlassenTabelle::ZeileEinfuegen(int Zeile)
{
    tKlammer K(*this);
    // Position 1 is the lowest, so the header stays on top, and the row count appends: with three
    // rows a request for 9 inserts at 3.
    Zeile = std::clamp(Zeile, 1, Zeilenzahl());
    QStringList Leer;
    // The new row needs the full width, since Zelle() checks a column only against FSpaltenzahl,
    // not against the length of the row.
    Leer.resize(FSpaltenzahl);
    FZellen.insert(Zeile, Leer);
    FMarken.insert(Zeile, tMarke::Keine);
    FZeileVersteckt.insert(Zeile, false);
}

void tKlassenTabelle::ZeileEntfernen(int Zeile)
{
    if (!IstDatenzeile(Zeile))
        return;
    tKlammer K(*this);
    if (Zeilenzahl() <= 2) {
        // The table keeps one (then empty) data row below its header.
        for (QString& Z : FZellen[Zeile])
            Z.clear();
        // Only a set marker is switched off; a row without a marker field stays without one.
        if (FMarken.at(Zeile) == tMarke::An)
            FMarken[Zeile] = tMarke::Aus;
        return;
    }
    FZellen.removeAt(Zeile);
    FMarken.removeAt(Zeile);
    FZeileVersteckt.removeAt(Zeile);
    if (FAktZeile >= Zeilenzahl())
        FAktZeile = Zeilenzahl() - 1;
}

void tKlassenTabelle::SetzeAktuelleZelle(int Zeile, int Spalte)
{
    FAktZeile = std::clamp(Zeile, 0, std::max(Zeilenzahl() - 1, 0));
    FAktSpalte = std::clamp(Spalte, 0, std::max(FSpaltenzahl - 1, 0));
}

// ---- Sorting ---------------------------------------------------------------------------------------------

namespace {

const QCollator& DeutscheSortierung()
{
    // A collator prepares itself on first use: one per thread, as the batch
    // tool sorts several tables at once.
    thread_local const QCollator Sortierung = [] {
        QCollator C{QLocale(QLocale::German, QLocale::Germany)};
        C.setCaseSensitivity(Qt::CaseSensitive);
        return C;
    }();
    return Sortierung;
}

// Column 1 holds numbers; a cell that is none goes before them, ordered as text.
int VergleicheZahlen(const QString& A, const QString& B)
{
    bool OkA = false;
    bool OkB = false;
    const double ZA = A.trimmed().toDouble(&OkA);
    const double ZB = B.trimmed().toDouble(&OkB);
    if (OkA && OkB)
        return ZA < ZB ? -1 : (ZA > ZB ? 1 : 0);
    // Just one of the two is a number: "abc" against "12" gives -1, so the text comes first. An
    // empty cell counts as text too.
    if (OkA != OkB)
        return OkA ? 1 : -1;
    return DeutscheSortierung().compare(A, B);
}

} // namespace

void tKlassenTabelle::Sortiere(int Spalte, bool Aufsteigend)
{
    if (!CanSort(Spalte) || Zeilenzahl() <= 2)
        return;
    tKlammer K(*this);
    // Row numbers are sorted instead of the rows, so that cells, markers and hidden flags can
    // follow one order. Surnames Wolf, Adam, Meier in rows 1 to 3 give 2, 3, 1.
    std::vector<int> Reihenfolge(size_t(Zeilenzahl() - 1));
    std::iota(Reihenfolge.begin(), Reihenfolge.end(), 1);
    std::stable_sort(Reihenfolge.begin(), Reihenfolge.end(), [&](int A, int B) {
        const QString& TA = FZellen.at(A).at(Spalte);
        const QString& TB = FZellen.at(B).at(Spalte);
        const int V = Spalte == 1 ? VergleicheZahlen(TA, TB) : DeutscheSortierung().compare(TA, TB);
        // Descending turns the comparison round rather than the finished list, so rows with equal
        // texts keep their order in both directions.
        return Aufsteigend ? V < 0 : V > 0;
    });
    // The new lists start with the header's entries, because row 0 is not among the sorted
    // numbers.
    QList<QStringList> Zellen{FZellen.first()};
    QList<tMarke> Marken{FMarken.first()};
    QList<bool> Versteckt{FZeileVersteckt.first()};
    for (int R : Reihenfolge) {
        Zellen.append(FZellen.at(R));
        Marken.append(FMarken.at(R));
        Versteckt.append(FZeileVersteckt.at(R));
    }
    FZellen = std::move(Zellen);
    FMarken = std::move(Marken);
    FZeileVersteckt = std::move(Versteckt);
}

void tKlassenTabelle::SortiereNachNamen()
{
    // Stable sorts: by first name, then by surname, give surname, first name.
    Sortiere(3, true);
    Sortiere(2, true);
}

// ---- Plain table form ------------------------------------------------------------------------------------

tTextTabelle tKlassenTabelle::AlsTextTabelle() const
{
    tTextTabelle T;
    // Takes over the cells with their raw headers only; markers and hidden rows or columns are not
    // part of this form, and LadeTextTabelle resets them.
    T.Zeilen = FZellen;
    return T;
}

void tKlassenTabelle::LadeTextTabelle(const tTextTabelle& Tabelle)
{
    tKlammer K(*this);
    const int Spalten = std::max(Tabelle.AnzahlSpalten(), 1);
    // Two rows are the minimum: a table with just a header gets an empty data row below it.
    const int Zeilen = std::max(int(Tabelle.Zeilen.size()), 2);
    FZellen.clear();
    for (int R = 0; R < Zeilen; ++R) {
        QStringList Z = R < Tabelle.Zeilen.size() ? Tabelle.Zeilen.at(R) : QStringList();
        // Brings each row to the common width: a shorter one is filled with empty cells, a longer
        // one is cut.
        Z.resize(Spalten);
        FZellen.append(Z);
    }
    FSpaltenzahl = Spalten;
    FMarken = QList<tMarke>(Zeilen, tMarke::Keine);
    FZeileVersteckt = QList<bool>(Zeilen, false);
    FSpalteVersteckt = QList<bool>(Spalten, false);
    FFesteZeilen = 1;
    FFesteSpalten = FesteSpaltenFuer(Spalten);
    FAktZeile = 1;
    // Column 1 is the current one, except in a table with a single column, where only column 0
    // exists.
    FAktSpalte = std::min(1, Spalten - 1);
}

// ---- Clearing --------------------------------------------------------------------------------------------

void tKlassenTabelle::KlasseLeeren()
{
    tKlammer K(*this);
    // A header and one data row with two empty columns: the form KlasseIstLeer recognises as an
    // empty class.
    FZellen = {QStringList(2), QStringList(2)};
    FSpaltenzahl = 2;
    FMarken = {tMarke::Keine, tMarke::Keine};
    FZeileVersteckt = {false, false};
    FSpalteVersteckt = {false, false};
    FFesteZeilen = 1;
    FFesteSpalten = 0;
    FTrennzeichen = QChar();
    FAktZeile = 1;
    FAktSpalte = 1;
    FVeraendert = false;
    // Emitted without a look at FStrukturTiefe and while K still exists, so directly connected
    // receivers run inside the bracket.
    emit AnzeigenGeleert();
}

bool tKlassenTabelle::KlasseIstLeer(bool Melden) const
{
    // Looks only at column 1 of a single data row. Two data rows are not an empty class even when
    // their cells are, nor is a table with one column.
    const bool Leer = Zeilenzahl() == 2 && Spaltenzahl() > 1 && Zelle(1, 1).isEmpty();
    if (Leer && Melden)
        ZeigeKurzMeldung(QStringLiteral("Keine Notenbilder vorhanden"), miInformation, MeldungsButton::OK);
    return Leer;
}

// ---- Header caches and lookup ----------------------------------------------------------------------------

void tKlassenTabelle::KopfAktualisieren() const
{
    if (FKopfGueltig)
        return;
    FAnzeigeIndex.clear();
    FRohIndex.clear();
    FSpaltenInfos.clear();
    FSpaltenInfos.reserve(FSpaltenzahl);
    QStringList Felder;
    for (int C = 0; C < FSpaltenzahl; ++C) {
        const QString& Roh = FZellen.at(0).at(C);
        tSpaltenInfo I;
        I.Anzeige = AnzeigeKopf(Roh);
        I.Note = IstNotenSpalte(Roh);
        I.Niveau = IstNiveauSpalte(Roh);
        I.Fach = IstFachSpalte(Roh);
        // Works on the displayed header, so Anzeige has to be set before.
        I.Version = PruefOrdIDDerSpalte(I.Anzeige);
        FSpaltenInfos.append(I);
        // Column 0 is left out; the joined header text begins with column 1.
        if (C >= 1)
            Felder.append(KopfOhneZusatz(Roh));
    }
    // The first column of a header wins, as a scan from the left finds it.
    for (int C = FSpaltenzahl - 1; C >= 0; --C) {
        // insert() replaces an existing entry: with the same header in columns 3 and 7, 7 goes in
        // first and 3 then overwrites it.
        FAnzeigeIndex.insert(FSpaltenInfos.at(C).Anzeige, C);
        FRohIndex.insert(FZellen.at(0).at(C), C);
    }
    FKopfText = Felder.join(u';');
    // Goes up by one with each rebuild, so a remembered value shows whether the header was read
    // anew since.
    ++FKopfStand;
    FKopfGueltig = true;
}

const tKlassenTabelle::tSpaltenInfo& tKlassenTabelle::Info(int Spalte) const
{
    KopfAktualisieren();
    // The column is not checked here and has to lie inside the table; the reference ends with the
    // next rebuild.
    return FSpaltenInfos.at(Spalte);
}

QString tKlassenTabelle::SpaltenKopfText() const
{
    KopfAktualisieren();
    return FKopfText;
}

int tKlassenTabelle::CbH(const QString& aHeader, bool UseGridCells) const
{
    KopfAktualisieren();
    // The key is formed with the suffix of the version in force, so the same name can lead to
    // another column once FAktPruefOrdID changes.
    const QString Schluessel = KopfSchluessel(aHeader, Suffix());
    const QHash<QString, int>& Index = UseGridCells ? FRohIndex : FAnzeigeIndex;
    // An unknown header gives -1, which the methods below turn into an empty text, a "-1" or a
    // write that does not take place.
    return Index.value(Schluessel, -1);
}

QString tKlassenTabelle::GetCellByHeader(int R, const QString& aHeader, bool HeaderUseGridCells) const
{
    const int C = CbH(aHeader, HeaderUseGridCells);
    return C < 0 ? QString() : Zelle(Zeile(R), C);
}

void tKlassenTabelle::SetzeZelleByHeader(int R, const QString& aHeader, bool UseGridCells, const QString& Value)
{
    const int C = CbH(aHeader, UseGridCells);
    if (C < 0)
        return;
    R = Zeile(R);
    SetzeZelle(R, C, Value);
    // The forecast as loaded is also what the host database holds.
    const QString& Anzeige = Info(C).Anzeige;
    if (Anzeige == u"Prognose/05" || Anzeige == u"Prognose/20") {
        // This column is looked up by its raw header; a table without it skips the second write.
        if (const int V = CbH(QStringLiteral("Varnik"), true); V >= 0)
            SetzeZelle(R, V, Value);
    }
}

int tKlassenTabelle::GetSI(int R) const
{
    bool Ok = false;
    const int SI = Zelle(Zeile(R), 1).trimmed().toInt(&Ok);
    // Text that is no whole number gives -1, as does an empty cell: " 12 " gives 12, "12a" gives
    // -1.
    return Ok ? SI : -1;
}

QString tKlassenTabelle::GetZeilenID(int R) const
{
    const int C = CbH(QStringLiteral("ID"), false);
    // Only a missing column gives "-1"; an empty cell in an existing column comes back as an empty
    // text.
    return C < 0 ? QStringLiteral("-1") : Zelle(Zeile(R), C);
}

QString tKlassenTabelle::GetSchuelerJG(int R) const
{
    const int C = CbH(QStringLiteral("JG"), false);
    return C < 0 ? QStringLiteral("-1") : Zelle(Zeile(R), C);
}

const taKLeistungsDaten* tKlassenTabelle::HostSchueler(int SI) const
{
    return Dat().KlasseLeistungsdaten.Schueler(SI);
}

int tKlassenTabelle::GetVarnikSchuelerIDx(int SI) const
{
    const taKLeistungsDaten* S = HostSchueler(SI);
    // A student not found arrives as a null pointer and becomes -1.
    return S ? S->SID : -1;
}

// ---- Export view -----------------------------------------------------------------------------------------

QString tKlassenTabelle::Anzeigetext(int Zeile, int Spalte) const
{
    // Row 0 stores raw headers, so the export gets their displayed form instead; data cells go out
    // unchanged.
    if (Zeile == 0)
        return AnzeigeKopfDerSpalte(Spalte);
    return Zelle(Zeile, Spalte);
}

void tKlassenTabelle::SetzeSchrift(const QString& Name, int Groesse)
{
    // Just stored: no signal is emitted, unlike with the setters for cells and markers.
    FSchriftart = Name;
    FSchriftgroesse = Groesse;
}
