#include "hostdb/ui/FSZLogin.h"

#include "app/ui/FensterBilder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfSZLogin::TfSZLogin(QWidget* Eltern)
    : QDialog(Eltern, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_bn(new QLineEdit(this)),
      m_pw(new QLineEdit(this)), m_anmelden(new QPushButton(QStringLiteral("Anmelden"), this))
{
    setWindowTitle(QStringLiteral("Varnikzentral -  Zugangskontrolle"));
    setModal(true);
    m_bn->setObjectName(QStringLiteral("aeBN"));
    m_pw->setObjectName(QStringLiteral("aePW"));
    m_bn->setMaxLength(tSZLoginLogik::kMaxLaenge);
    m_pw->setMaxLength(tSZLoginLogik::kMaxLaenge);
    m_pw->setEchoMode(QLineEdit::Password);
    m_bn->setMinimumWidth(200);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Benutzerkennung"), m_bn);
    formular->addRow(QStringLiteral("Passwort"), m_pw);

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    SetzeBildname(m_anmelden, QStringLiteral("qz4-anmelden"));
    SetzeBildname(abbrechen, QStringLiteral("dialog-cancel"));
    WendeFensterBilderAn(this);
    m_anmelden->setDefault(true);
    m_anmelden->setAutoDefault(true);
    abbrechen->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_anmelden, QDialogButtonBox::AcceptRole);
    buttons->addButton(abbrechen, QDialogButtonBox::RejectRole);
    connect(m_anmelden, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &TfSZLogin::reject);

    // Return in a field decides itself instead of pressing the default button.
    m_bn->installEventFilter(this);
    m_pw->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfSZLogin::Fuelle(const QString& BN, const QString& PW)
{
    m_bn->setText(BN);
    m_pw->setText(PW);
}

tSZLoginEingabe TfSZLogin::Eingabe() const
{
    return {result() == QDialog::Accepted, m_bn->text(), m_pw->text()};
}

tSZLoginEingabe TfSZLogin::Zeige(const QString& BN, const QString& PW)
{
    Fuelle(BN, PW);
    exec();
    return Eingabe();
}

void TfSZLogin::reject()
{
    if (tSZLoginLogik::AbbrechenBestaetigt())
        QDialog::reject();
}

void TfSZLogin::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    adjustSize();
    const QRect bezug = parentWidget() ? parentWidget()->window()->frameGeometry()
                                       : (screen() ? screen()->availableGeometry() : QRect());
    if (bezug.isValid())
        move(bezug.center() - rect().center());
    m_bn->setFocus();
}

void TfSZLogin::folge(tSZLoginLogik::tReturn Ziel)
{
    switch (Ziel) {
    case tSZLoginLogik::tReturn::Anmelden:
        accept();
        break;
    case tSZLoginLogik::tReturn::ZumPasswort:
        m_pw->setFocus();
        break;
    case tSZLoginLogik::tReturn::ZumNamen:
        m_bn->setFocus();
        break;
    }
}

void TfSZLogin::returnImNamen()
{
    folge(tSZLoginLogik::ReturnImNamen(m_pw->text()));
}

void TfSZLogin::returnImPasswort()
{
    folge(tSZLoginLogik::ReturnImPasswort(m_bn->text()));
}

bool TfSZLogin::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::KeyPress && (Objekt == m_bn || Objekt == m_pw)) {
        const int taste = static_cast<QKeyEvent*>(Ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (Objekt == m_bn)
                returnImNamen();
            else
                returnImPasswort();
            return true;
        }
    }
    return QDialog::eventFilter(Objekt, Ereignis);
}
