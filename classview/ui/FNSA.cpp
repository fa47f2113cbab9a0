/*
 * Window for bulk changes to the grades of the class table: the user picks one group of actions,
 * sets its options and runs it, and the log at the right shows what happened. The constructor
 * builds the groups and lists them in m_gruppen, on which the choice of a group, the reset in
 * Zeigen() and the reading in Eingabe() all work. Ausfuehren_() gathers the input and passes the
 * window itself to NSAAusfuehren(), which can report through its log and progress methods.
 * Zeigen() has to run before use, as it fills the columns on offer.
 */
#include "classview/ui/FNSA.h"

#include "app/settings/QZ4Dat.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/FormularFenster.h"
#include "export/Farbe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitel = QStringLiteral("Noten - Sammeländerungen");

// Hands the widget back with its own type, so it can be created, given its hint and stored in one
// expression. The status tip is what event() later puts into the title.
template <typename tWidget> tWidget* MitHinweis(tWidget* W, const QString& Hinweis)
{
    W->setToolTip(Hinweis);
    W->setStatusTip(Hinweis);
    return W;
}

} // namespace

TfNSA::TfNSA(tKlassenTabelle& Tabelle, tQZ4Dat& Dat, QWidget* Parent)
    : QMainWindow(Parent, Qt::Window), m_tabelle(Tabelle), m_dat(Dat)
{
    HilfeMitF1(*this, kHilfeThema, Dat);
    setObjectName(QStringLiteral("NSAFenster"));
    setWindowTitle(kTitel);

    auto* mitte = new QWidget;
    auto* spalten = new QHBoxLayout(mitte);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links, 0);

    links->addWidget(BaueVersionsgruppe(tNSABereich::KLW05nach20));
    links->addWidget(BaueVersionsgruppe(tNSABereich::KLW20nach05));

    auto* kopieren = new QGroupBox(QStringLiteral("Kopieren"));
    auto* kopierenLayout = new QGridLayout(kopieren);
    m_quelle = MitHinweis(new QComboBox, QStringLiteral("Quellspalte des Kopiervorgangs"));
    m_ziel = MitHinweis(new QComboBox, QStringLiteral("Zielspalte des Kopiervorgangs"));
    for (QComboBox* auswahl : {m_quelle, m_ziel}) {
        auswahl->setEditable(true);
        // Typed text does not become a list entry on Enter, so the list stays what Zeigen() filled
        // in. The text is checked when editing ends instead.
        auswahl->setInsertPolicy(QComboBox::NoInsert);
        auswahl->setMinimumContentsLength(14);
        connect(auswahl->lineEdit(), &QLineEdit::editingFinished, this,
                [this, auswahl] { SpaltenEintragPruefen(auswahl); });
    }
    m_quelle->setObjectName(QStringLiteral("VonSpalte"));
    m_ziel->setObjectName(QStringLiteral("NachSpalte"));
    kopierenLayout->addWidget(new QLabel(QStringLiteral("von Spalte")), 0, 0);
    kopierenLayout->addWidget(m_quelle, 0, 1);
    kopierenLayout->addWidget(new QLabel(QStringLiteral("nach Spalte")), 1, 0);
    kopierenLayout->addWidget(m_ziel, 1, 1);
    m_gruppen << std::pair{tNSABereich::Kopieren, kopieren};
    links->addWidget(kopieren);

    auto* loeschen = new QGroupBox(QStringLiteral("Löschen"));
    auto* loeschenLayout = new QHBoxLayout(loeschen);
    const QString loeschHinweis =
        QStringLiteral("Spalten die gelöscht werden sollen ( Mehere Spalten durch Komma getrennt)");
    m_loeschen = MitHinweis(new QLineEdit, loeschHinweis);
    m_loeschen->setObjectName(QStringLiteral("Spalten"));
    // The offered columns one click away; typing stays possible.
    auto* anfuegen = MitHinweis(new QToolButton, loeschHinweis);
    SetzeBildname(anfuegen, QStringLiteral("list-add"));
    anfuegen->setText(QStringLiteral("…"));
    anfuegen->setPopupMode(QToolButton::InstantPopup);
    auto* angebot = new QMenu(anfuegen);
    // The menu is filled each time it opens, because Zeigen() may have replaced m_angebot since.
    connect(angebot, &QMenu::aboutToShow, this, [this, angebot] {
        angebot->clear();
        for (const QString& feld : m_angebot)
            angebot->addAction(feld, this, [this, feld] {
                // The typed list is split and trimmed before the comparison, so a column already
                // there is not added twice. "A, B" becomes "A,B,C" when C is picked, and just
                // "A,B" when B is picked.
                QStringList felder = m_loeschen->text().split(u',', Qt::SkipEmptyParts);
                for (QString& f : felder)
                    f = f.trimmed();
                if (!felder.contains(feld))
                    felder << feld;
                m_loeschen->setText(felder.join(u','));
            });
    });
    anfuegen->setMenu(angebot);
    loeschenLayout->addWidget(new QLabel(QStringLiteral("Spalten")));
    loeschenLayout->addWidget(m_loeschen, 1);
    loeschenLayout->addWidget(anfuegen);
    m_gruppen << std::pair{tNSABereich::Loeschen, loeschen};
    links->addWidget(loeschen);

    auto* suchen = new QGroupBox(QStringLiteral("Suchen und Ersetzen"));
    auto* suchenLayout = new QVBoxLayout(suchen);
    suchenLayout->addWidget(new QLabel(QStringLiteral("Öffnet den Dialog „Suchen“ der Klassentabelle.")));
    m_gruppen << std::pair{tNSABereich::SuchenErsetzen, suchen};
    links->addWidget(suchen);

    m_parameter = new QGroupBox(QStringLiteral("Parameter"));
    auto* parameterLayout = new QVBoxLayout(m_parameter);
    m_ueberschreiben = new QCheckBox(QStringLiteral("Zielnote ggf. überschreiben"));
    m_nurMitQuelle = new QCheckBox(QStringLiteral("Nur wenn  Quellnote vorh."));
    parameterLayout->addWidget(m_ueberschreiben);
    parameterLayout->addWidget(m_nurMitQuelle);
    // This group is not in m_gruppen and has no check mark of its own; GruppeGewaehlt() enables it
    // when the chosen action uses the options.
    m_parameter->setEnabled(false);
    links->addWidget(m_parameter);
    links->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    m_ausfuehren =
        MitHinweis(new QPushButton(QStringLiteral("Ausführen")), QStringLiteral("Ausführen der Sammeländerungen"));
    auto* schliessen = MitHinweis(new QPushButton(QStringLiteral("Schließen")), QStringLiteral("Dialog abbrechen!"));
    SetzeBildname(m_ausfuehren, QStringLiteral("qz4-ausfuehren"));
    SetzeBildname(schliessen, QStringLiteral("window-close"));
    knoepfe->addWidget(m_ausfuehren);
    knoepfe->addWidget(schliessen);
    links->addLayout(knoepfe);
    connect(m_ausfuehren, &QPushButton::clicked, this, &TfNSA::Ausfuehren_);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Protokoll")));
    m_protokoll = MitHinweis(new QPlainTextEdit, QStringLiteral("Kopierprotokoll"));
    m_protokoll->setObjectName(QStringLiteral("Protokoll"));
    m_protokoll->setReadOnly(true);
    m_protokoll->setLineWrapMode(QPlainTextEdit::NoWrap);
    rechts->addWidget(m_protokoll, 1);
    spalten->addLayout(rechts, 1);
    setCentralWidget(mitte);

    // Runs after all groups are in m_gruppen; one added later would be neither checkable nor
    // connected. Unchecking comes before connecting, so GruppeGewaehlt() is not called while the
    // window is being built.
    for (const auto& [bereich, gruppe] : m_gruppen) {
        gruppe->setCheckable(true);
        gruppe->setChecked(false);
        connect(gruppe, &QGroupBox::toggled, this, [this, gruppe](bool An) { GruppeGewaehlt(gruppe, An); });
    }

    m_balken = new QProgressBar;
    m_balken->setObjectName(QStringLiteral("NSAFortschritt"));
    // Qt shows a busy indicator for the range 0 to 0, so the idle bar gets 0 to 1.
    m_balken->setRange(0, 1);
    m_balken->setValue(0);
    m_balken->setTextVisible(false);
    m_balken->setMaximumWidth(240);
    statusBar()->addPermanentWidget(m_balken);
}

QGroupBox* TfNSA::BaueVersionsgruppe(tNSABereich Bereich)
{
    const tNSAVersionsgruppe& daten = NSAVersionsgruppe(Bereich);
    auto* gruppe = MitHinweis(new QGroupBox(daten.Titel), daten.Hinweis);
    auto* raster = new QGridLayout(gruppe);
    // The boxes are kept in the list that Posten() returns for the same Bereich, in the order of
    // daten.Posten. They fill two columns row by row: index 3 lands in row 1, column 1.
    QList<QCheckBox*>& posten = Bereich == tNSABereich::KLW05nach20 ? m_posten05 : m_posten20;
    for (qsizetype i = 0; i < daten.Posten.size(); ++i) {
        auto* kasten = MitHinweis(new QCheckBox(daten.Posten[i]), daten.Hinweis);
        posten << kasten;
        raster->addWidget(kasten, int(i / 2), int(i % 2));
    }
    m_gruppen << std::pair{Bereich, gruppe};
    return gruppe;
}

// Null for a Bereich without a group. Callers use the result unchecked, so each value they ask for
// must be entered in m_gruppen by the constructor.
QGroupBox* TfNSA::Gruppe(tNSABereich Bereich) const
{
    for (const auto& [bereich, gruppe] : m_gruppen)
        if (bereich == Bereich)
            return gruppe;
    return nullptr;
}

QList<QCheckBox*> TfNSA::Posten(tNSABereich Bereich) const
{
    return Bereich == tNSABereich::KLW05nach20 ? m_posten05 : m_posten20;
}

void TfNSA::Zeigen()
{
    // Size, position and fonts are set only when the window is hidden, so calling this for an open
    // window leaves it where the user put it.
    if (!isVisible()) {
        if (m_dat.NSAFenster.W > 0 && m_dat.NSAFenster.H > 0)
            FormularAnwenden(this, m_dat.NSAFenster);
        else
            resize(800, 600); // the settings' default, before any were read
        const tAllgProgParameter& a = m_dat.Parameter.Allgemein;
        WendeFensterStilAn(this, {a.BildschirmFont, a.FontSizeBF, a.ErgebnisFont, a.FontSizeEF}, {m_protokoll});
    }
    // Each call starts with no group chosen, even if the window was already open. The blocked
    // signals keep GruppeGewaehlt() from running, which is why m_parameter is disabled by hand
    // below.
    for (const auto& [bereich, gruppe] : m_gruppen) {
        const QSignalBlocker still(gruppe);
        gruppe->setChecked(false);
    }
    m_parameter->setEnabled(false);
    // Each group in the colour of the version it copies to.
    const tFarbProgParameter& farben = m_dat.Parameter.FarbWerte;
    const auto farbe = [](int Wert) {
        return QStringLiteral("QGroupBox { background-color: %1; }").arg(FarbeAlsHTML(quint32(Wert)));
    };
    Gruppe(tNSABereich::KLW05nach20)->setStyleSheet(farbe(farben.P20Farbe));
    Gruppe(tNSABereich::KLW20nach05)->setStyleSheet(farbe(farben.P05Farbe));

    m_angebot = NSASpaltenangebot(m_tabelle);
    // The text is saved first because clear() empties the edit field as well. Filling the list can
    // select its first entry, so the index is set back to -1. The old text returns only if that
    // column is still on offer; otherwise the field is left empty.
    for (QComboBox* auswahl : {m_quelle, m_ziel}) {
        const QString text = auswahl->currentText();
        auswahl->clear();
        auswahl->addItems(m_angebot);
        auswahl->setCurrentIndex(-1);
        auswahl->setEditText(m_angebot.contains(text) ? text : QString());
    }
    show();
    raise();
    activateWindow();
}

void TfNSA::GruppeGewaehlt(QGroupBox* Gewaehlt, bool An)
{
    // Keeps at most one group checked. The blocker stops each unchecking from calling this method
    // again. Switching a group off leaves the others alone, so having none chosen is a valid
    // state.
    if (An)
        for (const auto& [bereich, gruppe] : m_gruppen)
            if (gruppe != Gewaehlt) {
                const QSignalBlocker still(gruppe);
                gruppe->setChecked(false);
            }
    // Asked after the others were unchecked, so the options follow the new choice; deleting and
    // searching leave them disabled.
    const auto an = [this](tNSABereich B) { return Gruppe(B)->isChecked(); };
    m_parameter->setEnabled(an(tNSABereich::KLW05nach20) || an(tNSABereich::KLW20nach05) || an(tNSABereich::Kopieren));
}

void TfNSA::SpaltenEintragPruefen(QComboBox* Auswahl)
{
    // The check may rewrite its text argument. The field is set only if the entry was accepted and
    // its text really changed.
    QString text = Auswahl->currentText();
    if (NSASpaltenEintragPruefen(text, m_angebot) && text != Auswahl->currentText())
        Auswahl->setEditText(text);
}

tNSAEingabe TfNSA::Eingabe() const
{
    tNSAEingabe e;
    // At most one group is checked, so the order of the loop does not matter. With none checked,
    // Bereich keeps the default value of tNSAEingabe.
    for (const auto& [bereich, gruppe] : m_gruppen)
        if (gruppe->isChecked())
            e.Bereich = bereich;
    for (const QCheckBox* kasten : Posten(e.Bereich))
        if (kasten->isChecked())
            e.GewaehltePosten << kasten->text();
    e.Quelle = m_quelle->currentText();
    e.Ziel = m_ziel->currentText();
    // Blank parts are dropped and the rest trimmed: "A, ,B," gives "A" and "B". A name typed twice
    // stays in twice.
    for (const QString& feld : m_loeschen->text().split(u',', Qt::SkipEmptyParts))
        if (!feld.trimmed().isEmpty())
            e.LoeschSpalten << feld.trimmed();
    e.Ueberschreiben = m_ueberschreiben->isChecked();
    e.NurMitQuelle = m_nurMitQuelle->isChecked();
    return e;
}

void TfNSA::Ausfuehren_()
{
    // A negative result means no Ausgefuehrt signal, while 0 still sends it. The search is not
    // opened here; the callback only passes the wish on as a signal.
    if (NSAAusfuehren(Eingabe(), m_tabelle, *this, [this] { emit SuchenUndErsetzenGewuenscht(); }) >= 0)
        emit Ausgefuehrt();
}

void TfNSA::LogNotenAenderung(const QString& Item)
{
    m_protokoll->appendPlainText(Item);
}

void TfNSA::StartProgress(int M)
{
    // A run of 0 steps gets the range 0 to 1, as 0 to 0 would turn the bar into a busy indicator.
    m_balken->setRange(0, qMax(1, M));
    PosProgress(0);
}

void TfNSA::AdvanceProgress()
{
    PosProgress(m_balken->value() + 1);
}

void TfNSA::StopProgress()
{
    PosProgress(0);
}

void TfNSA::PosProgress(int P)
{
    // The value is kept within the range: after StartProgress(5), a sixth step stays at 5.
    // repaint() draws at once, so the bar also moves during a run that does not return to the
    // event loop.
    m_balken->setValue(qBound(m_balken->minimum(), P, m_balken->maximum()));
    m_balken->repaint();
}

bool TfNSA::event(QEvent* Ereignis)
{
    // The hint of the control under the mouse stands in the title.
    if (Ereignis->type() == QEvent::StatusTip) {
        const QString tipp = static_cast<QStatusTipEvent*>(Ereignis)->tip();
        setWindowTitle(tipp.isEmpty() ? kTitel : QStringLiteral("Notensammeländerungen - ") + tipp);
        // Returning true ends the handling here, so QMainWindow does not show the hint in the
        // status bar as well. An empty tip, sent when the mouse leaves a control, brings the plain
        // title back.
        return true;
    }
    return QMainWindow::event(Ereignis);
}

void TfNSA::closeEvent(QCloseEvent* Ereignis)
{
    // Stores the window's placement in the settings data, from which Zeigen() restores it when the
    // window is next opened.
    FormularMerken(this, m_dat.NSAFenster);
    QMainWindow::closeEvent(Ereignis);
}
