/*
 * Collects a search question from text fields, radio buttons and check boxes and hands it to
 * m_logik, which does the searching and replacing. On each click the grid's current cell and
 * selection are passed on first, then Optionen reads the controls, and Melden reports the outcome.
 * The position of a button in its array is also its meaning, so captions, arrays and the enums of
 * tSuchOptionen have to keep the same order.
 */
#include "classview/ui/FSuchenErsetzen.h"

#include "app/messages/Meldung.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "classview/KlassenTabelle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// The dialog keeps references to the table and the grid, so both have to outlive it.
TFSuchenErsetzen::TFSuchenErsetzen(tKlassenTabelle& Tabelle, QTableView& Gitter, QWidget* Parent)
    : QDialog(Parent), m_tabelle(Tabelle), m_gitter(Gitter), m_logik(Tabelle)
{
    setObjectName(QStringLiteral("SuchenErsetzen"));
    setWindowTitle(QStringLiteral("Suchen"));
    HilfeMitF1(*this, kHilfeThema, Tabelle.Dat());
    setModal(false);

    m_such = new QLineEdit;
    m_such->setObjectName(QStringLiteral("Suchbegriff"));
    m_ersetzen = new QLineEdit;
    m_ersetzen->setObjectName(QStringLiteral("ErsetzenDurch"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Suchbegriff"), m_such);
    felder->addRow(QStringLiteral("Ersetzen durch"), m_ersetzen);

    // Makes one framed group and fills the given array; the button type comes from the array's
    // element type, so the same code serves radio buttons and check boxes. Texte needs at least as
    // many captions as the array has places. Radio buttons exclude each other within one parent,
    // so the separate frames keep direction and range independent.
    const auto gruppe = [](const QString& Titel, const QStringList& Texte, auto& Knoepfe) {
        auto* kasten = new QGroupBox(Titel);
        auto* layout = new QVBoxLayout(kasten);
        for (size_t i = 0; i < Knoepfe.size(); ++i) {
            using tKnopf = std::remove_pointer_t<std::decay_t<decltype(Knoepfe[i])>>;
            Knoepfe[i] = new tKnopf(Texte[qsizetype(i)]);
            layout->addWidget(Knoepfe[i]);
        }
        return kasten;
    };
    QGroupBox* richtung =
        gruppe(QStringLiteral("Richtung"),
               {QStringLiteral("Vorwärts (oben -> unten)"), QStringLiteral("Vorwärts (links -> rechts)"),
                QStringLiteral("Rückwärts (unten -> oben)"), QStringLiteral("Rückwärts (rechts -> links)")},
               m_richtung);
    QGroupBox* bereich =
        gruppe(QStringLiteral("Bereich"),
               {QStringLiteral("alle Zellen"), QStringLiteral("nur in markierter Zeile"),
                QStringLiteral("nur in markierter Spalte"), QStringLiteral("nur in markierten Zellen")},
               m_bereich);
    QGroupBox* optionen =
        gruppe(QStringLiteral("Optionen"),
               {QStringLiteral("&Groß-/Kleinschrift beachten"), QStringLiteral("&Ganze Wörter vergleichen"),
                QStringLiteral("&ab dem 1. Zeichen vergl."), QStringLiteral("&Ignoriere HTML tags"),
                QStringLiteral("&In fixierten Zellen suchen"), QStringLiteral("&Mit Bestätigung")},
               m_optionen);
    // Each radio group starts with one button checked, so Optionen finds a choice in both. This
    // happens before the toggled signals are connected.
    m_richtung[0]->setChecked(true);
    m_bereich[0]->setChecked(true);

    auto* raster = new QGridLayout;
    raster->addWidget(richtung, 0, 0);
    raster->addWidget(bereich, 0, 1);
    raster->addWidget(optionen, 1, 0, 1, 2);

    m_ok = new QPushButton(QStringLiteral("Ok"));
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"));
    m_alle = new QPushButton(QStringLiteral("Alle ersetzen"));
    m_ok->setDefault(true);
    SetzeBildname(m_ok, QStringLiteral("dialog-ok"));
    SetzeBildname(abbruch, QStringLiteral("dialog-cancel"));
    SetzeBildname(m_alle, QStringLiteral("edit-find-replace"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(m_alle);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(raster);
    layout->addLayout(knoepfe);
    WendeFensterBilderAn(this);

    // A changed question starts the search anew.
    for (QLineEdit* feld : {m_such, m_ersetzen})
        connect(feld, &QLineEdit::textChanged, this, [this] { m_logik.Zuruecksetzen(); });
    // Changing the choice toggles two buttons, the old one off and the new one on, so the reset
    // runs twice.
    for (auto* knopf : m_richtung)
        connect(knopf, &QRadioButton::toggled, this, [this] { m_logik.Zuruecksetzen(); });
    for (auto* knopf : m_bereich)
        connect(knopf, &QRadioButton::toggled, this, [this] { m_logik.Zuruecksetzen(); });
    for (auto* kasten : m_optionen)
        connect(kasten, &QCheckBox::toggled, this, [this] { m_logik.Zuruecksetzen(); });

    // The table counts its header as row 0, the grid's model does not: table row 5 is model row 4.
    // The columns are the same in both.
    m_logik.ZelleZeigen = [this](int Zeile, int Spalte) {
        const QModelIndex zelle = m_gitter.model()->index(Zeile - 1, Spalte);
        m_gitter.setCurrentIndex(zelle);
        m_gitter.scrollTo(zelle);
    };
    // Run at each click, because the dialog is not modal and the user may have selected something
    // else in the grid since the last one.
    const auto auswahl = [this] {
        // The row and column ranges start from the grid's current cell.
        const QModelIndex aktuell = m_gitter.currentIndex();
        if (aktuell.isValid())
            m_tabelle.SetzeAktuelleZelle(aktuell.row() + 1, aktuell.column());
        // The points hold the table's row as x and the column as y: model row 4, column 3 becomes
        // (5, 3).
        QList<QPoint> zellen;
        for (const QModelIndex& i : m_gitter.selectionModel()->selectedIndexes())
            zellen << QPoint(i.row() + 1, i.column());
        m_logik.SetzeAuswahl(zellen);
    };
    connect(m_ok, &QPushButton::clicked, this, [this, auswahl] {
        auswahl();
        m_logik.ErsetzeNaechsten(Optionen());
        Melden();
    });
    connect(m_alle, &QPushButton::clicked, this, [this, auswahl] {
        auswahl();
        m_logik.AlleErsetzen(Optionen());
        Melden();
    });
    // Only hides the dialog; Action_FindAndReplace shows the same object again, with its texts and
    // options kept.
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

// The index of the checked radio button is cast to the enum: "Rückwärts (unten -> oben)" has index
// 2 and gives tSuchRichtung(2).
tSuchOptionen TFSuchenErsetzen::Optionen() const
{
    tSuchOptionen o;
    o.Suchbegriff = m_such->text();
    o.Ersetzen = m_ersetzen->text();
    for (size_t i = 0; i < m_richtung.size(); ++i)
        if (m_richtung[i]->isChecked())
            o.Richtung = tSuchRichtung(i);
    for (size_t i = 0; i < m_bereich.size(); ++i)
        if (m_bereich[i]->isChecked())
            o.Bereich = tSuchBereich(i);
    // Fixed places in m_optionen; moving a caption in the constructor means moving its index here
    // as well.
    o.GrossKlein = m_optionen[0]->isChecked();
    o.GanzeWoerter = m_optionen[1]->isChecked();
    o.AbErstemZeichen = m_optionen[2]->isChecked();
    o.OhneHTML = m_optionen[3]->isChecked();
    o.FesteZellen = m_optionen[4]->isChecked();
    o.MitBestaetigung = m_optionen[5]->isChecked();
    return o;
}

// Ersetzt goes out first, even if nothing was replaced, so the main window has refreshed its
// results before a message appears.
void TFSuchenErsetzen::Melden()
{
    emit Ersetzt();
    const QStringList& uebersprungen = m_logik.Uebersprungen();
    if (uebersprungen.isEmpty())
        return;
    // With a log set, the skipped cells go there line by line and no message appears.
    // Action_FindAndReplace clears the log on each call, so the bulk-change window sets its own
    // again afterwards.
    if (m_protokoll) {
        for (const QString& zeile : uebersprungen)
            m_protokoll(QStringLiteral("  - ") + zeile);
        return;
    }
    ZeigeMeldung(QStringLiteral("Suchen"), QStringLiteral("Nicht alle Treffer wurden ersetzt"),
                 MeldungsDaten(uebersprungen.join(u'\r')), miWarnung, MeldungsButton::OK);
}
