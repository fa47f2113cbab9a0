#pragma once

#include "app/settings/ProgModus.h"
#include "engine/PrognoseBerechnung.h"
#include "single/EinzelAnalyseErgebnisse.h"
#include "single/HostDienste.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class tKlassenTabelle;
struct tQZ4Dat;
struct tStatusStand;
struct tEingabeFehler;

// Columns of the grade grid.
enum tEAGitterSpalte : int {
    esGrp = 0,
    esKen = 1,
    esFach = 2,
    esNiv = 3,
    esNo = 4,
    esD = 5,
    esA = 6,
    esNP = 7,
    esZ = 8,
    esZw = 9,
};
inline constexpr int EAGitterSpalten = 10;

// Texts of the marks a rule check leaves in "D.", "A." and "NP.".
inline const QString DefizitMarke = QStringLiteral("X");
inline const QString AusgleichsMarke = QStringLiteral("A");
inline const QString NachpruefungsMarke = QStringLiteral("NP");

// The switches of the view and control menus.
struct tEASchalter
{
    bool LeerZeilenAusblenden = false;
    bool BeratungsModus = true;
    bool KommentarModus = false;
    bool FarbModus = false;
    bool NotenSchnellEingabe = true;
    bool FullDokuMode = true;
    bool NPFullDokuMode = false;
    bool NPAutoCalcMode = true;
};

// What a quick grade entry asks the grid to do after a change of the editor's text.
struct tSchnellEingabe
{
    bool Ausgeloest = false; // two digits 1..6 were typed
    QString Erste;           // stays in the edited row
    int NaechsteZeile = -1;  // grid row that takes the second digit; -1 = none (last row)
    QString Zweite;
};

// The single analysis of one student, without widgets: the results under
// both versions, the grade grid, the commands. It computes on a calculator of
// its own, so that a class run in the main window cannot mix another
// student's grades into it, and it holds its student by identity, so that a
// sorted or filtered class grid cannot make it write into another row.
class tEinzelAnalyse : public QObject
{
    Q_OBJECT

public:
    tEinzelAnalyse(tQZ4Dat& Dat, tKlassenTabelle& Tabelle, tEinzelAnalyseHostDienste& Host, QObject* Parent = nullptr);

    // ---- Opening -----------------------------------------------------------------------------------------
    // Quelle: the calculator as the caller filled it (a class row, or an empty record).
    void Oeffnen(tProgModus Modus, const tPrognoseBerechnung& Quelle, int KAZeile);
    // The start file, when the start parameters name a ".pea" (at every opening).
    void StartdateiLesen();

    // ---- State -------------------------------------------------------------------------------------------
    tProgModus AnalyseModus() const { return FModus; }
    int KAZeile() const { return FKAZeile; }
    int AngezeigteVersion() const { return FVersion; }
    bool InfoAnsicht() const { return FInfoAnsicht; }
    const TPrognoseErgebnisse& Ergebnisse() const { return FErgebnisse; }
    const tPrognoseBerechnung& Rechner() const { return FPB; }
    tEASchalter& Schalter() { return FSchalter; }
    const tEASchalter& Schalter() const { return FSchalter; }
    QString ErgebnisText() const { return FErgebnisText; }       // markup of the result list
    QString PrognoseAnzeige() const { return FPrognoseAnzeige; } // forecast panel
    QString Fenstertitel() const { return FTitel; }
    QString Kommentar() const { return FKommentar; }
    void SetzeKommentar(const QString& Text); // by the user: counts as a change
    bool KommentarModified() const { return FKommentarModified; }
    // Student panel: surname, and the name line "Nachname, Vorname".
    QString NamensZeile() const;

    // ---- Grade grid --------------------------------------------------------------------------------------
    int Zeilenzahl() const { return int(FZellen.size()); }
    QString Zelle(int Zeile, int Spalte) const { return FZellen.value(Zeile).value(Spalte); }
    bool ZeileVersteckt(int Zeile) const { return FZeileVersteckt.value(Zeile); }
    bool SpalteVersteckt(int Spalte) const { return FSpalteVersteckt[Spalte]; }
    bool IstVeraendert() const { return FGitterVeraendert; }
    bool KannBearbeiten(int Zeile, int Spalte) const;
    // Checks and writes an entry; refused with title and text of the error.
    bool ZelleEingeben(int Zeile, int Spalte, const QString& Wert, tEingabeFehler* Fehler = nullptr);
    tSchnellEingabe SchnellEingabe(int Zeile, int Spalte, const QString& Text);
    // The row below for a quick entry, or -1.
    int NaechsteNotenZeile(int Zeile) const;

    // ---- Commands ----------------------------------------------------------------------------------------
    void Action_PrognoseBerechnen();
    void RegelPruefung(tPrognose Q); // Action_Info_ESA .. Action_Info_MSAQ
    void ManuellZuordnen(tPrognose P);
    void Action_PrognoseergebnisLoeschen();
    void Action_ZwischenstandSpeichern();
    void Action_ZwischenstandLaden();
    void Action_AnfangsNotenbildZeigen();
    void Action_ShowBerechnungsergebnis(); // also "Standardansicht"
    void Action_KLWSIEAWechsel(bool VomBenutzer = true);
    bool Action_Save(bool VomBenutzer = true);
    bool Action_SaveAs();
    bool SpeichernMoeglich() const { return FModus != amEinzel; }
    bool SpeichernAlsMoeglich() const { return FModus == amDatei && FKAZeile != -1; }
    void Action_Notenaenderungen2NPFaecher();
    bool Action_EinzelAnalyseSpeichern();
    bool Action_EinzelAnalyseEinlesen(const QString& Startdatei = {});
    bool Action_JSONExport();
    // Help topic for F1: the qualification the selected result line names, else the legal basis.
    static QString HilfethemaFuer(const QString& Zeile);
    static QString HilfethemaDesLinks(const QString& Link);
    // The line of a result paragraph at a position in it: the documentation's
    // lines are line breaks (U+2028) inside one paragraph, not paragraphs.
    static QString ZeileBeiPosition(const QString& Absatz, int Position);
    // What heads the printed grade grid: the result lines that say something, then the comment.
    static QString DruckTitel(const QStringList& Ergebniszeilen, const QString& Kommentar);

    void LeerzeilenUmschalten(bool An);
    void VersionsZeilenAusblenden(int Version);

    // ---- Changes and closing ----------------------------------------------------------------------------
    bool IsPrognoseModified() const;
    bool CheckPrognoseAenderungen();
    bool SchliessenErlaubt() { return !IsPrognoseModified() || CheckPrognoseAenderungen(); }
    // Window state into the settings (the geometry is the window's).
    void GetParameter();
    // The class row that still holds the student, -1 if none does.
    int ZeileDesSchuelers() const;

    // ---- Host ---------------------------------------------------------------------------------------------
    int HostSchuelerID() const; // -1 without host student
    QList<tSchuelerAbschnitt> Historie() const { return FHistorie; }
    QByteArray Foto() const { return FFoto; }
    // "Übersicht": the grade overview of the host student, when the host database is open or opens.
    void Leistungsdatenuebersicht();
    // The status bar under version PruefOrdID: user, role and period of the host user, else "n.d.".
    tStatusStand Statusstand(int PruefOrdID) const;

signals:
    // Grid, result list, forecast panel, comment or title changed.
    void AnzeigeGeaendert();
    void VersionGeaendert(int Version);

private:
    struct tIdentitaet
    {
        QString ID;
        QString Name;
        QString Vorname;
        bool operator==(const tIdentitaet&) const = default;
    };
    tIdentitaet IdentitaetDerZeile(int R) const;

    void ErgebnisseLeeren();
    void SchalterAusEinstellungen();
    void SchalterInEinstellungen();
    void RechnerEinrichten();
    void StudentenPanel();

    void NotenbildAusTabelle();
    void ZeigeRechnerstand(bool Wiederherstellen);
    void ZeigeErgebnis(int Version = -1);
    void LeistungsTextAnzeigen(const QString& Text);
    void GitterAufbauen(bool MitNoten);
    void ErgebnisMerken();
    bool ErgebnisSpeichern(int Version, bool MitFachdaten);
    bool SpeichernAbSchritt2();
    void DateiLesen(const QString& Pfad);

    tQZ4Dat& FDat;
    tKlassenTabelle& FTabelle;
    tEinzelAnalyseHostDienste& FHost;
    tPrognoseBerechnung FPB;
    TPrognoseErgebnisse FErgebnisse;
    tEASchalter FSchalter;
    tProgModus FModus = amND;
    int FKAZeile = -1;
    tIdentitaet FIdentitaet;
    int FVersion = 0;
    bool FInfoAnsicht = false;
    bool FKommentarModified = false;
    bool FKommentarEditiert = false;
    bool FNotenSchnellEingabe = false; // a quick entry is being completed
    int FNSE_RRI = -1;                 // grid row of its first digit
    QString FNSE_V1;
    QString FNSE_V2;
    QString FKommentar;
    QString FErgebnisText;
    QString FPrognoseAnzeige = QStringLiteral("n.d.");
    QString FTitel;
    bool FGitterVeraendert = false;
    QList<QStringList> FZellen;
    QList<bool> FZeileVersteckt;
    std::array<bool, EAGitterSpalten> FSpalteVersteckt{};
    QList<tSchuelerAbschnitt> FHistorie;
    QByteArray FFoto;
};
