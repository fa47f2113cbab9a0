#pragma once

#include "classview/SuchenErsetzen.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class tKlassenTabelle;

// "Suchen": find and replace over the class grid. Not modal, so the user
// can watch the grid while stepping with "Ok"; the logic is tSuchenErsetzen's.
class TFSuchenErsetzen : public QDialog
{
    Q_OBJECT

public:
    // F1 opens this help page.
    static inline const QString kHilfeThema = QStringLiteral("SuchenErsetzen");
    TFSuchenErsetzen(tKlassenTabelle& Tabelle, QTableView& Gitter, QWidget* Parent = nullptr);

    tSuchOptionen Optionen() const;
    // Where the cells not replaced are reported; without one a message lists them.
    void SetzeProtokoll(std::function<void(const QString&)> Protokoll) { m_protokoll = std::move(Protokoll); }

    QLineEdit* Suchbegriff() const { return m_such; }
    QLineEdit* ErsetzenDurch() const { return m_ersetzen; }
    QRadioButton* Richtung(tSuchRichtung R) const { return m_richtung[size_t(R)]; }
    QRadioButton* Bereich(tSuchBereich B) const { return m_bereich[size_t(B)]; }
    // "&Groß-/Kleinschrift beachten", ... in the order of tSuchOptionen.
    QCheckBox* Option(int Nummer) const { return m_optionen[size_t(Nummer)]; }
    QPushButton* Ok() const { return m_ok; }
    QPushButton* AlleErsetzen() const { return m_alle; }

signals:
    void Ersetzt();

private:
    void Melden();

    tKlassenTabelle& m_tabelle;
    QTableView& m_gitter;
    tSuchenErsetzen m_logik;
    std::function<void(const QString&)> m_protokoll;
    QLineEdit* m_such;
    QLineEdit* m_ersetzen;
    std::array<QRadioButton*, 4> m_richtung{};
    std::array<QRadioButton*, 4> m_bereich{};
    std::array<QCheckBox*, 6> m_optionen{};
    QPushButton* m_ok;
    QPushButton* m_alle;
};
