/*
 * Asks for one password and returns it as typed, without checking it. The constructor builds the
 * whole dialog and connects its buttons straight to accept() and reject(), so the caller first
 * looks at the dialog's result and then reads Passwort().
 */
#include "app/ui/PasswortEingabe.h"

#include "app/ui/FensterBilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfPasswortEingabe::TfPasswortEingabe(const QString& Beschriftung, QWidget* Eltern)
    : QDialog(Eltern),
      m_beschriftung(new QLabel(Beschriftung.isEmpty() ? QStringLiteral("Passwort eingeben:") : Beschriftung, this)),
      m_passwort(new QLineEdit(this)), m_zeige(new QCheckBox(QStringLiteral("Zeige Passwort"), this)),
      m_weiter(new QPushButton(QStringLiteral("Weiter"), this)),
      m_abbrechen(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setWindowTitle(QStringLiteral("Passworteingabe"));
    setObjectName(QStringLiteral("TfPasswortEingabe"));
    m_passwort->setObjectName(QStringLiteral("editPasswort"));
    m_zeige->setObjectName(QStringLiteral("checkZeigePasswort"));
    m_weiter->setObjectName(QStringLiteral("buttonWeiter"));
    m_abbrechen->setObjectName(QStringLiteral("buttonAbbrechen"));

    // With a buddy set, an ampersand in Beschriftung marks a shortcut key that moves the focus to
    // the password field.
    m_beschriftung->setBuddy(m_passwort);
    m_passwort->setEchoMode(QLineEdit::Password);
    m_passwort->setToolTip(QStringLiteral("Eingabe des Passwortes"));
    m_passwort->setPlaceholderText(QStringLiteral("Eingabe des Passwortes"));
    // Leaves room for the whole placeholder plus four average characters, so a text of 150 pixels
    // with a 7 pixel average gives 178.
    m_passwort->setMinimumWidth(m_passwort->fontMetrics().horizontalAdvance(m_passwort->placeholderText()) +
                                4 * m_passwort->fontMetrics().averageCharWidth());
    m_weiter->setToolTip(QStringLiteral("Dialog schließen - Übernahme des Passwortes"));
    m_abbrechen->setToolTip(QStringLiteral("Dialog abbrechen!"));
    SetzeBildname(m_weiter, QStringLiteral("go-next"));
    SetzeBildname(m_abbrechen, QStringLiteral("dialog-cancel"));
    WendeFensterBilderAn(this);
    // Enter in the field confirms, as the default button does.
    m_weiter->setDefault(true);
    // Otherwise Abbrechen would become the default button while it has the focus, and Enter would
    // cancel.
    m_abbrechen->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_weiter);
    knoepfe->addWidget(m_abbrechen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_beschriftung);
    aufbau->addWidget(m_passwort);
    aufbau->addWidget(m_zeige);
    aufbau->addLayout(knoepfe);

    // Switches only how the text is drawn; the password itself and what Passwort() returns stay
    // the same.
    connect(m_zeige, &QCheckBox::toggled, this,
            [this](bool Zeigen) { m_passwort->setEchoMode(Zeigen ? QLineEdit::Normal : QLineEdit::Password); });
    connect(m_weiter, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is not visible yet, so Qt gives the field the focus once it is shown.
    m_passwort->setFocus();
}

// Returns the text after a cancel too, and an empty string if nothing was entered, since Weiter
// accepts an empty field as well.
QString TfPasswortEingabe::Passwort() const
{
    return m_passwort->text();
}
