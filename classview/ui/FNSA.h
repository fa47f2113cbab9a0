#pragma once

#include "classview/NSALogik.h"

#include <QList>
#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class tKlassenTabelle;
struct tQZ4Dat;

// "Noten - Sammeländerungen": collects a bulk change and applies it to the
// marked rows of the class, with a log of every cell it touches. Not modal;
// the main window keeps one and shows it again. The logic is tNSALogik's.
class TfNSA : public QMainWindow, public tNSAAnzeige
{
    Q_OBJECT

public:
    // F1 opens this help page.
    static inline const QString kHilfeThema = QStringLiteral("Sammelaenderungen");
    TfNSA(tKlassenTabelle& Tabelle, tQZ4Dat& Dat, QWidget* Parent = nullptr);

    // Shows the window as at every start: stored geometry, no group ticked,
    // the column choosers filled from the grid.
    void Zeigen();
    tNSAEingabe Eingabe() const;

    // The groups and controls, for the tests and the window's own wiring.
    QGroupBox* Gruppe(tNSABereich Bereich) const;
    QList<QCheckBox*> Posten(tNSABereich Bereich) const;
    QComboBox* Quelle() const { return m_quelle; }
    QComboBox* Ziel() const { return m_ziel; }
    QLineEdit* LoeschSpalten() const { return m_loeschen; }
    QGroupBox* Parameter() const { return m_parameter; }
    QCheckBox* Ueberschreiben() const { return m_ueberschreiben; }
    QCheckBox* NurMitQuelle() const { return m_nurMitQuelle; }
    QPushButton* Ausfuehren() const { return m_ausfuehren; }
    QPlainTextEdit* Protokoll() const { return m_protokoll; }
    QProgressBar* Balken() const { return m_balken; }

    void LogNotenAenderung(const QString& Item) override;
    void StartProgress(int M) override;
    void AdvanceProgress() override;
    void StopProgress() override;
    void PosProgress(int P);

signals:
    // A bulk change ran: the grid fits its columns.
    void Ausgefuehrt();
    // The group "Suchen und Ersetzen" asks for the grid's dialog.
    void SuchenUndErsetzenGewuenscht();

protected:
    bool event(QEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    QGroupBox* BaueVersionsgruppe(tNSABereich Bereich);
    void GruppeGewaehlt(QGroupBox* Gewaehlt, bool An);
    void SpaltenEintragPruefen(QComboBox* Auswahl);
    void Ausfuehren_();

    tKlassenTabelle& m_tabelle;
    tQZ4Dat& m_dat;
    QList<std::pair<tNSABereich, QGroupBox*>> m_gruppen;
    QList<QCheckBox*> m_posten05, m_posten20;
    QComboBox* m_quelle = nullptr;
    QComboBox* m_ziel = nullptr;
    QLineEdit* m_loeschen = nullptr;
    QGroupBox* m_parameter = nullptr;
    QCheckBox* m_ueberschreiben = nullptr;
    QCheckBox* m_nurMitQuelle = nullptr;
    QPushButton* m_ausfuehren = nullptr;
    QPlainTextEdit* m_protokoll = nullptr;
    QProgressBar* m_balken = nullptr;
    QStringList m_angebot;
};
