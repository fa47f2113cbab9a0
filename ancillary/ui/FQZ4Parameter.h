#pragma once

#include "ancillary/EinstellungsDialog.h"

#include <QDialog>
#include <QHash>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class tEinstellungsHost;
class tEinstellungsSpeicher;
struct tIconDat;

// "Prognose-/Abschlussberechnungen: Einstellungen": every setting of the
// program on its pages. The window binds the controls to the dialog's logic;
// what they hold goes in and out as one plain value.
class TFQZ4Parameter : public QDialog
{
    Q_OBJECT

public:
    TFQZ4Parameter(tEinstellungsDialog& Logik, tEinstellungsSpeicher* Speicher, tIconDat& Icons,
                   QWidget* Parent = nullptr);

    tEinstellungsEingaben Eingaben() const;
    void Zeige(const tEinstellungsEingaben& E);
    QTabWidget* Seiten() const { return FSeiten; }

    // The whole dialog: true when the user saved; the caller's settings then
    // hold the controls. DesignGewechselt: the style was switched in it.
    static bool Ausfuehren(tProgParameter& Parameter, const tPrognoseBerechnung& PB, bool& DesignGewechselt,
                           bool& VarnikDBOpen, tEinstellungsHost& Host, tEinstellungsSpeicher* Speicher,
                           tIconDat& Icons, QWidget* Parent = nullptr);

    // The two toggle switches.
    bool tsZielDifferentesLernenChecked() const;
    void tsZielDifferentesLernenSetState(bool An);
    bool tsGPSpalteEinblendenChecked() const;
    void tsGPSpalteEinblendenSetState(bool An);

    void done(int Ergebnis) override;

protected:
    bool event(QEvent* Ereignis) override;

private:
    QWidget* BaueAllgemein();
    QWidget* BaueFachersetzungen();
    QWidget* BaueFarben();
    QWidget* BaueAnalyse();
    QWidget* BaueAbteilungen();
    QPushButton* Farbfeld(const QString& Name);
    QCheckBox* Pruefkasten(const QString& Text, const QString& Name);
    void SymboleGewaehlt(int Satz);
    void FachersetzungenZeigen(const QList<tFachersetzungsZeile>& Zeilen);
    void AbteilungenZeigen(const QList<tAbteilungsZeile>& Zeilen);
    void ProfilLaden();
    void ProfilSpeichern();

    tEinstellungsDialog& FLogik;
    tEinstellungsSpeicher* FSpeicher;
    tIconDat& FIcons;
    QTabWidget* FSeiten = nullptr;
    QFontComboBox* FBildschirmFont = nullptr;
    QSpinBox* FFontSizeBF = nullptr;
    QFontComboBox* FErgebnisFont = nullptr;
    QSpinBox* FFontSizeEF = nullptr;
    QComboBox* FDesign = nullptr;
    QButtonGroup* FErgebnisCodierung1 = nullptr;
    QButtonGroup* FErgebnisCodierung2 = nullptr;
    QButtonGroup* FHelpModus = nullptr;
    QButtonGroup* FIconset = nullptr;
    QButtonGroup* FPrognoseReihenfolge = nullptr;
    QButtonGroup* FStartModus = nullptr;
    QButtonGroup* FEingabeReihenfolge = nullptr;
    QCheckBox* FZielDifferent = nullptr;
    QCheckBox* FGPSpalte = nullptr;
    QGroupBox* FColorMode = nullptr;
    QHash<QString, QPushButton*> FFarben; // by the field's name
    QHash<QString, QCheckBox*> FSchalter; // by the field's name
    QListWidget* FZusaetzlicheFS = nullptr;
    QLabel* FVarnikFremdsprachen = nullptr;
    QTableWidget* FFachersetzungen = nullptr;
    QTableWidget* FAbteilungen = nullptr;
    QWidget* FAbteilungsSeite = nullptr;
    QList<tFachersetzungsZeile> FErsetzungsZeilen;
    QList<tAbteilungsZeile> FAbteilungsZeilen;
    QString FTitel;
    // A font the desktop lacks shows as its stand-in; untouched, the setting keeps its name.
    std::pair<QString, QString> FBildschirmFontGezeigt; // family shown, name stored
    std::pair<QString, QString> FErgebnisFontGezeigt;
    bool FZeigt = false; // the controls are being filled: no reaction to their signals
    int FIconsetVorher = 0;
};
