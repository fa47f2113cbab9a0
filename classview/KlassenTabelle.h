#pragma once

#include "app/files/TextTabelle.h"
#include "app/settings/Farbwert.h"
#include "app/settings/ProgModus.h"
#include "engine/PFach.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class tPrognoseBerechnung;
struct tQZ4Dat;
struct taKLeistungsDaten;

// Mark of a data row in column 0.
enum class tMarke : quint8 {
    Keine, // no check box
    Aus,   // unmarked
    An,    // marked: the group commands work on it
};

// How a cell looks, for the screen and for printing.
struct tZellenStil
{
    tFarbwert Hintergrund; // empty: the view's own colour
    tFarbwert Schrift;     // empty: the view's own colour
    bool Fett = false;
};

// A refused entry: the title and text shown at the cell.
struct tEingabeFehler
{
    QString Titel;
    QString Text;
};

// Master data the table reads beside the class data; empty answers when unset.
struct tKlassenStammdaten
{
    std::function<QString(const QString& Kuerzel)> LehrerName;       // teacher's name by abbreviation
    std::function<QString(const QString& Klasse)> JahrgangDerKlasse; // grade code of a catalogue class
};

// The class table: the working model of one class, one row per student and
// one column per data item, columns found by their header texts. Row 0 holds
// the raw headers, column 0 the marks. It reads the settings, the host class
// data and the grade catalogue from the global data record it is given, and
// holds no widget: the window shows it through tKlassenTabellenModell.
//
// A row argument R of -1 means the current row, a column argument -1 the
// current column (SetzeAktuelleZelle).
class tKlassenTabelle : public QObject
{
    Q_OBJECT

public:
    explicit tKlassenTabelle(tQZ4Dat& Dat, QObject* Parent = nullptr);
    ~tKlassenTabelle() override;

    const tQZ4Dat& Dat() const { return FDat; }
    tQZ4Dat& Dat() { return FDat; }
    tProgModus Modus() const;
    void SetzeStammdaten(const tKlassenStammdaten& Stammdaten) { FStammdaten = Stammdaten; }

    // ---- Layout ------------------------------------------------------------------------------------
    int Zeilenzahl() const { return int(FZellen.size()); }
    int Spaltenzahl() const { return FSpaltenzahl; }
    int FesteZeilen() const { return FFesteZeilen; }
    int FesteSpalten() const { return FFesteSpalten; }
    void SetzeFesteSpalten(int Anzahl);
    // Keeps what fits; new cells are empty, new rows have no check box.
    void SetzeGroesse(int Zeilen, int Spalten);

    const QString& Zelle(int Zeile, int Spalte) const;
    void SetzeZelle(int Zeile, int Spalte, const QString& Wert);
    QString RohKopf(int Spalte) const { return Zelle(0, Spalte); }
    QString AnzeigeKopfDerSpalte(int Spalte) const;

    tMarke Marke(int Zeile) const;
    void SetzeMarke(int Zeile, tMarke Marke);
    bool IstMarkiert(int Zeile) const { return Marke(Zeile) == tMarke::An; }
    // Unmarked check boxes for every data row that has none.
    void MarkenfelderErgaenzen();
    QList<int> MarkierteZeilen() const;

    bool SpalteVersteckt(int Spalte) const;
    void SetzeSpalteVersteckt(int Spalte, bool Versteckt);
    bool ZeileVersteckt(int Zeile) const;
    void SetzeZeileVersteckt(int Zeile, bool Versteckt);

    // Structure; Einfuegen before the given index (Zeilenzahl/Spaltenzahl appends).
    void SpalteEinfuegen(int Spalte, const QString& RohKopf);
    void SpalteLoeschen(int Spalte);
    void ZeileEinfuegen(int Zeile);
    void ZeileEntfernen(int Zeile);

    // Sorts the data rows by a column (not 0): column 1 numerically, the
    // others as German text, case-sensitive. Rows keep marks and visibility.
    void Sortiere(int Spalte, bool Aufsteigend);
    void SortiereNachNamen();

    // The cell the user is on (data rows from 1).
    int AktuelleZeile() const { return FAktZeile; }
    int AktuelleSpalte() const { return FAktSpalte; }
    void SetzeAktuelleZelle(int Zeile, int Spalte);

    // Field separator of delimited files; QChar() = detect on the next load.
    QChar Trennzeichen() const { return FTrennzeichen; }
    void SetzeTrennzeichen(QChar Zeichen) { FTrennzeichen = Zeichen; }
    // Whether the user edited since the last load or save.
    bool IstVeraendert() const { return FVeraendert; }
    void SetzeVeraendert(bool Wert) { FVeraendert = Wert; }

    // ---- Plain table form (grade files, imports, the batch tool) ------------------------------------
    // Every row and column as held: row 0 the raw headers ("//FI=" kept),
    // column 0 the mark column with an empty header and empty cells.
    tTextTabelle AlsTextTabelle() const;
    // Replaces the content by the table's cells, raw as they stand (row 0 the
    // headers); rows as wide as the widest, at least one data row, no check
    // boxes, fixed rows and columns as after a set-up.
    void LadeTextTabelle(const tTextTabelle& Tabelle);

    // ---- Setting up ----------------------------------------------------------------------------------
    void KlasseLeeren();
    bool KlasseIstLeer(bool Melden) const;
    void KlassenTabelleEinrichten(const QString& Header, bool LeerspaltenPruefen);
    void PrognoseSpaltenErgaenzen();
    // The fields of the table's own header, columns 1..n cut before "//" and
    // joined by ";": field i is column i, as the calculator's column mapping counts.
    QString SpaltenKopfText() const;

    // ---- Header lookup and cell access -----------------------------------------------------------------
    int CbH(const QString& aHeader, bool UseGridCells) const;
    QString GetCellByHeader(int R, const QString& aHeader, bool HeaderUseGridCells) const;
    void SetzeZelleByHeader(int R, const QString& aHeader, bool UseGridCells, const QString& Value);
    int GetSI(int R) const;
    void GetSIFI(int C, int R, int& SI, int& FI) const;
    int FindeHostNote(int SI, const QString& Code) const;
    QString GetZeilenID(int R) const;
    QString GetSchuelerJG(int R) const;
    int GetVarnikSchuelerIDx(int SI) const;

    // ---- Row <-> calculator ------------------------------------------------------------------------------
    void CopyasgKlasseToPrognoseBerechnung(int R, tPrognoseBerechnung& PB);
    bool CopyPrognoseBerechnungToasgKlasse(int R, tPrognoseBerechnung& PB, bool MitFachdaten);
    // Fills dicPrognoseDaten of the data record from the marked rows, in row order.
    void PrognoseDatenFuellen(tPrognoseBerechnung& PB);

    // ---- Host class ------------------------------------------------------------------------------------
    // Fills the table from KlasseLeistungsdaten of the data record (the caller
    // has switched to host mode, amVarnik); PB is the calculator whose subject
    // replacements map host subjects to rows, and it keeps the column mapping.
    void KlassendatenUebernehmen(tPrognoseBerechnung& PB);

    // ---- Change markers and derived columns ---------------------------------------------------------
    void SetzeAenderungsvermerk(const QString& Text, int R, bool AlleZeilen);
    bool HatAenderungsvermerk(int R) const;
    bool HatAenderungen() const;
    // Anything not yet saved: a marker under either version, an edit, a
    // deleted or inserted row, an import. The save question and the title
    // ask this, so no change is thrown away unasked.
    bool HatUngesicherteAenderungen() const;
    void VergleichsspaltenAktualisieren(int R);

    // ---- Editing ---------------------------------------------------------------------------------------
    bool CanEditCell(int R, int C) const;
    // Why cell (R, C) cannot be edited (editing off, no right, a column the
    // program keeps), or empty when it can.
    QString Bearbeitungssperre(int R, int C) const;
    // Checks an entry; on success Wert holds what the cell is to receive.
    bool CellValidate(int R, int C, QString& Wert, tEingabeFehler* Fehler = nullptr);
    bool NoteGueltig(const QString& Wert, QString* Code = nullptr) const;
    void EditCellDone(int R);
    // The whole edit of one cell: permission, validation, writing, markers.
    bool ZelleEingeben(int R, int C, const QString& Wert, tEingabeFehler* Fehler = nullptr);

    bool CanAddRow() const;
    bool CanInsertRow() const { return CanAddRow(); }
    bool CanDeleteRow() const { return CanAddRow(); }
    // A new row with an unmarked check box and the change marker; returns its index or -1.
    int ZeileAnfuegen();
    int ZeileEinfuegenAn(int R);
    // Asks "Datensatz löschen?" when the settings want it; true when deleted.
    bool ZeileLoeschen(int R);
    bool CanSort(int C) const { return C > 0 && C < FSpaltenzahl; }

    // ---- Display ---------------------------------------------------------------------------------------
    Qt::Alignment Ausrichtung(int R, int C) const;
    tZellenStil ZellenStil(int R, int C) const;
    QString Hinweis(int R, int C) const;
    // The host-mode info line of a cell (mini-HTML), empty when it names no student.
    QString InfoZeile(int C, int R) const;
    void SetzeDunklesDesign(bool Dunkel) { FDunkel = Dunkel; }
    bool DunklesDesign() const { return FDunkel; }

    // ---- Column view -----------------------------------------------------------------------------------
    void SpaltenAnsichtAnwenden();
    bool ZeilenLoeschenMoeglich() const { return Modus() == amDatei; } // menu "Zeilen löschen"
    bool FormulardruckMoeglich() const { return Modus() == amVarnik; } // menu "Formulardruck"

    // ---- Printing and exports ---------------------------------------------------------------------------
    QString Anzeigetext(int Zeile, int Spalte) const;
    tFarbwert Hintergrundfarbe(int Zeile, int Spalte) const;
    tFarbwert Schriftfarbe(int Zeile, int Spalte) const;
    bool Fett(int Zeile, int Spalte) const;
    QString Schriftart() const { return FSchriftart; }
    int Schriftgroesse() const { return FSchriftgroesse; }
    void SetzeSchrift(const QString& Name, int Groesse);

    // ---- Window fields ---------------------------------------------------------------------------------
    // The version the table shows and computes: 0 = KLW-SI 05, 1 = KLW-SI 20.
    int AktPruefOrdID() const { return FAktPruefOrdID; }
    // Views follow through PruefOrdGeaendert.
    void SetzeAktPruefOrdID(int PruefOrdID);
    int WartendePruefOrdID = -1; // version to restore after a hand-over, -1 = none
    bool GeaendertZA = false;    // the last validated edit sets its row's change marker
    bool GeaendertRU = false;    // the last validated edit needs "Dif" and "GP" again
    bool UserDarfNotenAendern = false;
    bool UserDarfPrognoseAendern = false;
    QString NVIns; // "Nachname, Vorname" last entered for a new row

signals:
    // Structure (size, columns, row order, everything): the pair frames the change.
    void StrukturWirdGeaendert();
    void StrukturGeaendert();
    void ZelleGeaendert(int Zeile, int Spalte);
    void MarkeGeaendert(int Zeile);
    void SichtbarkeitGeaendert();
    // The info line and the result panes are to be emptied.
    void AnzeigenGeleert();
    // A text for the window's message line; empty clears it.
    void StatusText(const QString& Text);
    // The version in force changed (button and status to refresh).
    void PruefOrdGeaendert(int PruefOrdID);
    // The view settings were applied: panes, filters, fonts and widths follow.
    void AnsichtAngewendet();
    // A host class was taken over: tool bar, title and info line follow.
    void KlassendatenUebernommen();

private:
    // Frames a structural change; nested frames signal once.
    class tKlammer
    {
    public:
        // The header caches are dropped on both sides: a lookup inside the
        // frame must see the columns as they are by then.
        explicit tKlammer(tKlassenTabelle& T) : FT(T)
        {
            FT.KopfGeaendert();
            if (FT.FStrukturTiefe++ == 0)
                emit FT.StrukturWirdGeaendert();
        }
        ~tKlammer()
        {
            FT.KopfGeaendert();
            if (--FT.FStrukturTiefe == 0) {
                emit FT.StrukturGeaendert();
                emit FT.SichtbarkeitGeaendert();
            }
        }
        tKlammer(const tKlammer&) = delete;
        tKlammer& operator=(const tKlammer&) = delete;

    private:
        tKlassenTabelle& FT;
    };

    // What a column is, decided once per layout.
    struct tSpaltenInfo
    {
        QString Anzeige;
        bool Note = false;
        bool Niveau = false;
        bool Fach = false;
        int Version = -1; // 0, 1 or -1
    };
    // The calculator's column mapping for the table's own header.
    struct tFachSpalten
    {
        int FachSpalte = -1;
        int NotenSpalte = -1;
        int NivSpalte = -1;
    };

    void KopfGeaendert() { FKopfGueltig = false; }
    void KopfAktualisieren() const;
    const tSpaltenInfo& Info(int Spalte) const;
    int Zeile(int R) const { return R == -1 ? FAktZeile : R; }
    bool IstDatenzeile(int R) const { return R >= 1 && R < Zeilenzahl(); }
    QString Suffix() const;
    bool IstVersion20() const { return FAktPruefOrdID == 1; }

    // Bildschirm: with focus and dark style; printing and exports go without.
    tZellenStil ZellenStilFuer(int R, int C, bool Bildschirm) const;
    void SchreibeWert(int R, int C, const QString& Wert, bool& Geaendert);
    QString ZellWert(int R, int C) const;
    const std::array<tFachSpalten, MaxFaecher>& FachSpaltenFuer(tPrognoseBerechnung& PB) const;
    QString NPWert(int R) const;
    bool IstKlassenlehrerDerKlasse() const;
    bool ZeigtAktuellenLernabschnitt() const;
    const taKLeistungsDaten* HostSchueler(int SI) const;
    QStringList Notenkatalog() const;

    tQZ4Dat& FDat;
    tKlassenStammdaten FStammdaten;
    QList<QStringList> FZellen;
    int FSpaltenzahl = 0;
    int FAktPruefOrdID = 0;
    QList<tMarke> FMarken;
    QList<bool> FSpalteVersteckt;
    QList<bool> FZeileVersteckt;
    int FFesteZeilen = 1;
    int FFesteSpalten = 0;
    int FAktZeile = 1;
    int FAktSpalte = 1;
    QChar FTrennzeichen;
    bool FVeraendert = false;
    bool FDunkel = false;
    QString FSchriftart;
    int FSchriftgroesse = 0;
    int FStrukturTiefe = 0;

    // Caches of the header row, rebuilt on the first lookup after a change.
    mutable bool FKopfGueltig = false;
    mutable QHash<QString, int> FAnzeigeIndex;
    mutable QHash<QString, int> FRohIndex;
    mutable QList<tSpaltenInfo> FSpaltenInfos;
    mutable QString FKopfText;
    mutable quint64 FKopfStand = 0;
    mutable quint64 FFachSpaltenStand = ~quint64(0);
    mutable QString FFachSpaltenErsetzungen;
    mutable std::array<tFachSpalten, MaxFaecher> FFachSpalten{};
};
