#include "hostdb/ui/LoginFenster.h"

#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfLogin::TfLogin(tLoginLogik& Logik, QWidget* Eltern, std::function<tHilfeEinstellungen()> Hilfe)
    : QDialog(Eltern, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_logik(Logik), m_aeBN(new QLineEdit(this)), m_aePW(new QLineEdit(this)),
      m_zeige(new QCheckBox(QStringLiteral("Zeige Passwort"), this)),
      m_anmelden(new QPushButton(QStringLiteral("Anmelden"), this)),
      m_abbrechen(new QPushButton(QStringLiteral("Abbrechen"), this)),
      m_ohneVarnik(new QPushButton(QStringLiteral("Ohne Varnik"), this))
{
    setObjectName(QStringLiteral("TfLogin"));
    setWindowTitle(Logik.Fenstertitel());
    m_aeBN->setObjectName(QStringLiteral("aeBN"));
    m_aePW->setObjectName(QStringLiteral("aePW"));
    m_zeige->setObjectName(QStringLiteral("checkZeigePasswort"));
    m_anmelden->setObjectName(QStringLiteral("buttonAnmelden"));
    m_abbrechen->setObjectName(QStringLiteral("buttonAbbrechen"));
    m_ohneVarnik->setObjectName(QStringLiteral("buttonOhneVarnik"));
    SetzeBildname(m_anmelden, QStringLiteral("qz4-anmelden"));
    SetzeBildname(m_abbrechen, QStringLiteral("dialog-cancel"));
    SetzeBildname(m_ohneVarnik, QStringLiteral("qz4-offline"));
    WendeFensterBilderAn(this);
    if (Hilfe)
        HilfeMitF1(*this, QStringLiteral("Anmeldung"), std::move(Hilfe));

    m_aeBN->setMaxLength(tLoginLogik::kMaxLaenge);
    m_aePW->setMaxLength(tLoginLogik::kMaxLaenge);
    m_aePW->setEchoMode(QLineEdit::Password);
    m_aeBN->setText(Logik.Name());
    m_aePW->setText(Logik.Passwort());
    m_aeBN->setReadOnly(Logik.NameNurLesen());
    m_aeBN->setToolTip(QStringLiteral("Benutzerkennung"));
    m_aePW->setToolTip(QStringLiteral("Passwort"));
    m_ohneVarnik->setVisible(Logik.ZeigtOhneVarnik());
    m_ohneVarnik->setToolTip(QStringLiteral("Ohne Zugriff auf die Varnik-Datenbank mit QZ4-Notendateien arbeiten"));
    m_anmelden->setDefault(true);
    m_abbrechen->setAutoDefault(false);
    m_ohneVarnik->setAutoDefault(false);

    auto* felder = new QFormLayout;
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->addRow(QStringLiteral("Benutzerkennung"), m_aeBN);
    felder->addRow(QStringLiteral("Passwort"), m_aePW);
    felder->addRow(QString(), m_zeige);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_ohneVarnik);
    knoepfe->addStretch();
    knoepfe->addWidget(m_anmelden);
    knoepfe->addWidget(m_abbrechen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(felder);
    aufbau->addStretch();
    aufbau->addLayout(knoepfe);

    m_aeBN->installEventFilter(this);
    m_aePW->installEventFilter(this);
    connect(m_aeBN, &QLineEdit::textChanged, this, [this](const QString& Text) { m_logik.SetzeName(Text); });
    connect(m_aePW, &QLineEdit::textChanged, this, [this](const QString& Text) { m_logik.SetzePasswort(Text); });
    connect(m_zeige, &QCheckBox::toggled, this,
            [this](bool Zeigen) { m_aePW->setEchoMode(Zeigen ? QLineEdit::Normal : QLineEdit::Password); });
    connect(m_anmelden, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_abbrechen, &QPushButton::clicked, this, &TfLogin::abbrechen);
    connect(m_ohneVarnik, &QPushButton::clicked, this, [this] { done(kOhneVarnik); });

    // The client area the users know; wide enough for three buttons.
    const QSize noetig = sizeHint();
    resize(std::max(tLoginLogik::kBreite, noetig.width()), std::max(tLoginLogik::kHoehe, noetig.height()));
}

tLoginLogik::tErgebnis TfLogin::Ergebnis() const
{
    switch (result()) {
    case QDialog::Accepted:
        return tLoginLogik::tErgebnis::Anmelden;
    case kOhneVarnik:
        return tLoginLogik::tErgebnis::OhneVarnik;
    default:
        return tLoginLogik::tErgebnis::Abbrechen;
    }
}

void TfLogin::abbrechen()
{
    if (tLoginLogik::BestaetigeAbbrechen())
        QDialog::reject();
}

void TfLogin::reject()
{
    abbrechen();
}

bool TfLogin::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Ereignis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objekt, Ereignis);
    const int taste = static_cast<QKeyEvent*>(Ereignis)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return QDialog::eventFilter(Objekt, Ereignis);
    const tLoginLogik::tReturn was = Objekt == m_aeBN ? m_logik.ReturnImName() : m_logik.ReturnImPasswort();
    switch (was) {
    case tLoginLogik::tReturn::Anmelden:
        accept();
        break;
    case tLoginLogik::tReturn::ZumName:
        m_aeBN->setFocus();
        break;
    case tLoginLogik::tReturn::ZumPasswort:
        m_aePW->setFocus();
        break;
    }
    return true;
}

void TfLogin::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    if (QWidget* eltern = parentWidget())
        move(eltern->frameGeometry().center() - rect().center());
    (m_logik.ErstesFeld() == tLoginLogik::tFeld::Passwort ? m_aePW : m_aeBN)->setFocus();
}

tLoginLogik::tErgebnis tDialogLoginPresenter::Zeige(tLoginLogik& Logik)
{
    TfLogin fenster(Logik, m_hauptfenster ? m_hauptfenster : QApplication::activeWindow(), m_hilfe);
    fenster.exec();
    return fenster.Ergebnis();
}
