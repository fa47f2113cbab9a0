/*
 * Builds the form for setting a new password and turns each answer of tPasswortEditLogik into a
 * visible reaction. The constructor creates the fields, hides the parts that this use does not
 * need and connects the signals last. Typing in the new field updates the quality bar, while
 * Prüfen and Speichern hand the field texts to m_logik and move the focus according to its answer.
 * The dialog is accepted only when Speichern gets Keiner back, and the caller then fetches the
 * result with NeuesPasswort().
 */
#include "app/ui/PasswortEdit.h"

#include "app/ui/FensterBilder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The hint serves as both tooltip and placeholder, so it also sets the width: a hint 180 pixels
// wide with an average character of 7 gives a minimum of 180 + 4 * 7 = 208 pixels. Eltern owns the
// returned field.
QLineEdit* VerdecktesFeld(const QString& Name, const QString& Hinweis, QWidget* Eltern)
{
    auto* feld = new QLineEdit(Eltern);
    feld->setObjectName(Name);
    feld->setEchoMode(QLineEdit::Password);
    feld->setToolTip(Hinweis);
    feld->setPlaceholderText(Hinweis);
    // Wide enough for its placeholder, which would otherwise be cut.
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(Hinweis) + 4 * feld->fontMetrics().averageCharWidth());
    return feld;
}

QString BalkenStil(tPasswortEditLogik::tBalkenfarbe Farbe)
{
    switch (Farbe) {
    case tPasswortEditLogik::tBalkenfarbe::Rot:
        return QStringLiteral("QProgressBar::chunk { background-color: red; }");
    case tPasswortEditLogik::tBalkenfarbe::Gelb:
        return QStringLiteral("QProgressBar::chunk { background-color: yellow; }");
    case tPasswortEditLogik::tBalkenfarbe::Lime:
        return QStringLiteral("QProgressBar::chunk { background-color: lime; }");
    }
    // Reached only for a value outside the three enumerators; the empty style sheet then leaves
    // the bar in its normal look.
    return {};
}

} // namespace

// Empty Fenstertitel and BeschriftungAlt are replaced by default texts. AltesPasswort goes only to
// m_logik and never into a field, so the user has to type it.
TfPasswortEdit::TfPasswortEdit(const QString& AltesPasswort, const QString& Fenstertitel,
                               const QString& BeschriftungAlt, bool MitPruefung, QWidget* Eltern)
    : QDialog(Eltern), m_logik(AltesPasswort, MitPruefung)
{
    setObjectName(QStringLiteral("TfPasswortEdit"));
    setWindowTitle(Fenstertitel.isEmpty() ? QStringLiteral("Passworteingabe") : Fenstertitel);
    const QString altText = BeschriftungAlt.isEmpty() ? QStringLiteral("Altes Passwort eingeben") : BeschriftungAlt;

    m_alt = VerdecktesFeld(QStringLiteral("editAlt"), altText, this);
    m_neu = VerdecktesFeld(QStringLiteral("editNeu"), QStringLiteral("Eingabe des Passwortes"), this);
    m_bestaetigung =
        VerdecktesFeld(QStringLiteral("editBestaetigung"), QStringLiteral("Bestätigung des Passwortes"), this);
    m_zeige = new QCheckBox(QStringLiteral("Zeige Passwörter"), this);
    m_zeige->setObjectName(QStringLiteral("checkZeigePasswoerter"));
    m_qualitaet = new QProgressBar(this);
    m_qualitaet->setObjectName(QStringLiteral("balkenQualitaet"));
    m_qualitaet->setRange(0, 100);
    m_qualitaet->setValue(0);
    m_qualitaet->setTextVisible(false);
    m_qualitaet->setToolTip(QStringLiteral("Passphrasequalität"));
    m_pruefen = new QPushButton(QStringLiteral("Prüfen"), this);
    m_pruefen->setObjectName(QStringLiteral("buttonPruefen"));
    m_pruefen->setToolTip(QStringLiteral("Passwort-Richtlinie: Passwort prüfen"));
    // Push buttons in a dialog are auto-default unless told otherwise and would take over Enter
    // while focused. Switching this off here and for Abbrechen keeps Enter on Speichern.
    m_pruefen->setAutoDefault(false);
    m_speichern = new QPushButton(QStringLiteral("Speichern"), this);
    m_speichern->setObjectName(QStringLiteral("buttonSpeichern"));
    m_speichern->setToolTip(QStringLiteral("Passwortvergabe bestätigen - Dialog schließen"));
    m_speichern->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("buttonAbbrechen"));
    m_abbrechen->setToolTip(QStringLiteral("Dialog abbrechen"));
    m_abbrechen->setAutoDefault(false);
    SetzeBildname(m_pruefen, QStringLiteral("dialog-ok"));
    SetzeBildname(m_speichern, QStringLiteral("document-save"));
    SetzeBildname(m_abbrechen, QStringLiteral("dialog-cancel"));
    WendeFensterBilderAn(this);

    auto* felder = new QFormLayout;
    felder->addRow(altText, m_alt);
    felder->addRow(QStringLiteral("Passwort eingeben:"), m_neu);
    felder->addRow(QStringLiteral("Passwort bestätigen:"), m_bestaetigung);
    auto* qualitaet = new QHBoxLayout;
    qualitaet->addWidget(m_qualitaet, 1);
    qualitaet->addWidget(m_pruefen);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_speichern);
    knoepfe->addWidget(m_abbrechen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(felder);
    aufbau->addWidget(m_zeige);
    aufbau->addLayout(qualitaet);
    aufbau->addLayout(knoepfe);

    // Bar and check button belong together: without the password rules neither is shown, and
    // NeuesPasswortGeaendert returns early.
    m_qualitaet->setVisible(MitPruefung);
    m_pruefen->setVisible(MitPruefung);
    // A new password has no old one to enter: the row would only be a riddle.
    felder->setRowVisible(m_alt, m_logik.HatAltesPasswort());
    // Called by hand because textChanged does not fire for a field that starts out empty; this
    // gives the bar its value and colour for an empty password.
    NeuesPasswortGeaendert(QString());

    // Only the echo mode of the two new fields changes, their text stays as it is. The field for
    // the old password remains hidden even when the box is ticked.
    connect(m_zeige, &QCheckBox::toggled, this, [this](bool Zeigen) {
        const QLineEdit::EchoMode modus = Zeigen ? QLineEdit::Normal : QLineEdit::Password;
        m_neu->setEchoMode(modus);
        m_bestaetigung->setEchoMode(modus);
    });
    connect(m_neu, &QLineEdit::textChanged, this, &TfPasswortEdit::NeuesPasswortGeaendert);
    connect(m_pruefen, &QPushButton::clicked, this, &TfPasswortEdit::Pruefen);
    connect(m_speichern, &QPushButton::clicked, this, &TfPasswortEdit::Speichern);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the field whatever the outcome of the dialog, so the text counts as confirmed only after
// the dialog was accepted; after a cancel it is merely what was typed last.
QString TfPasswortEdit::NeuesPasswort() const
{
    return m_neu->text();
}

// The focus is set at each showing, on the first field the user has to fill in. It must follow the
// same condition as the row visibility in the constructor, because a hidden m_alt could not take
// the focus.
void TfPasswortEdit::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    (m_logik.HatAltesPasswort() ? m_alt : m_neu)->setFocus();
}

void TfPasswortEdit::NeuesPasswortGeaendert(const QString& Text)
{
    if (!m_logik.MitPruefung())
        return;
    const int balken = tPasswortEditLogik::Qualitaetsbalken(Text);
    // QProgressBar ignores a value outside its range, here 0 to 100. The colour is derived from
    // the same number, so length and colour match as long as that number stays in the range.
    m_qualitaet->setValue(balken);
    m_qualitaet->setStyleSheet(BalkenStil(tPasswortEditLogik::Balkenfarbe(balken)));
}

// Checks the new password alone, without the old one or the confirmation, and never closes the
// dialog. A failed check puts the cursor back into the field to be corrected.
void TfPasswortEdit::Pruefen()
{
    if (!m_logik.Pruefen(m_neu->text()))
        m_neu->setFocus();
}

// Every result except Keiner leaves the dialog open with the typed texts intact and focuses the
// field at fault; a wrong confirmation, for instance, leads to m_bestaetigung. If there is no old
// password, m_alt is hidden and its empty text is passed on. The switch has no default, so a new
// enumerator needs its own case here or the button would do nothing visible.
void TfPasswortEdit::Speichern()
{
    switch (m_logik.Speichern(m_alt->text(), m_neu->text(), m_bestaetigung->text())) {
    case tPasswortEditLogik::tSpeichernFehler::Keiner:
        accept();
        return;
    case tPasswortEditLogik::tSpeichernFehler::AltesPasswort:
        m_alt->setFocus();
        return;
    case tPasswortEditLogik::tSpeichernFehler::Richtlinie:
        m_neu->setFocus();
        return;
    case tPasswortEditLogik::tSpeichernFehler::Bestaetigung:
        m_bestaetigung->setFocus();
        return;
    }
}
