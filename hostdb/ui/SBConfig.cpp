#include "hostdb/ui/SBConfig.h"

#include "app/messages/DateiAuswahl.h"
#include "app/ui/FensterBilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit* feld(const QString& Name, bool Verdeckt, QWidget* Eltern)
{
    auto* f = new QLineEdit(Eltern);
    f->setObjectName(Name);
    if (Verdeckt)
        f->setEchoMode(QLineEdit::Password);
    return f;
}

} // namespace

TfSBConfig::TfSBConfig(const tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
                       const QString& Programmverzeichnis, tHilfeEinstellungen Hilfe, QWidget* Eltern)
    : QDialog(Eltern), m_logik(Admin, MitAdminPW, MitIntBen, MitVarnikZugriff, Programmverzeichnis),
      m_hilfe(std::move(Hilfe))
{
    setObjectName(QStringLiteral("TfSBConfig"));
    setWindowTitle(m_logik.Fenstertitel());
    const tAdmindaten& d = m_logik.Daten();

    m_zugriff = new QGroupBox(QStringLiteral("Varnik-Zugriff"), this);
    m_zugriff->setObjectName(QStringLiteral("gbVarnikZugriff"));
    m_art = new QComboBox(m_zugriff);
    m_art->setObjectName(QStringLiteral("cbZugriffsart"));
    m_art->addItems(tSBConfigLogik::Zugriffsarten());
    m_art->setCurrentIndex(m_logik.ArtIndex());
    m_dateiLabel = new QLabel(m_zugriff);
    m_dateiLabel->setObjectName(QStringLiteral("lbDatei"));
    m_datei = feld(QStringLiteral("edDatei"), false, m_zugriff);
    m_datei->setText(d.VarnikZugriff.DBDateiname);
    m_datei->setMinimumWidth(360);
    m_dateiKnopf = new QPushButton(QStringLiteral("..."), m_zugriff);
    m_dateiKnopf->setObjectName(QStringLiteral("btDatei"));
    m_dateiKnopf->setToolTip(QStringLiteral("Datei auswählen"));
    m_dateiKnopf->setAutoDefault(false);
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(m_datei, 1);
    dateiZeile->addWidget(m_dateiKnopf);
    auto* zugriffForm = new QFormLayout(m_zugriff);
    zugriffForm->addRow(QStringLiteral("Zugriffsart:"), m_art);
    zugriffForm->addRow(m_dateiLabel, dateiZeile);

    m_dbBenutzer = new QGroupBox(QStringLiteral("Datenbankbenutzer"), this);
    m_dbBenutzer->setObjectName(QStringLiteral("gbDatenbankbenutzer"));
    m_dbName = feld(QStringLiteral("edDBBenutzer"), false, m_dbBenutzer);
    m_dbName->setText(d.VarnikZugriff.DBUser.B_LoginName);
    m_dbPasswort = feld(QStringLiteral("edDBPasswort"), true, m_dbBenutzer);
    m_dbPasswort->setText(d.VarnikZugriff.DBUser.B_PW);
    auto* dbForm = new QFormLayout(m_dbBenutzer);
    dbForm->addRow(QStringLiteral("Benutzer:"), m_dbName);
    dbForm->addRow(QStringLiteral("Passwort:"), m_dbPasswort);
    m_testen = new QPushButton(QStringLiteral("Verbindung testen"), this);
    m_testen->setObjectName(QStringLiteral("btVerbindungTesten"));
    m_testen->setAutoDefault(false);

    m_benutzerdaten = new QGroupBox(QStringLiteral("Benutzerdaten"), this);
    m_benutzerdaten->setObjectName(QStringLiteral("gbBenutzerdaten"));
    auto* benutzerAufbau = new QVBoxLayout(m_benutzerdaten);
    m_admin = new QGroupBox(QStringLiteral("QZ4Admin"), m_benutzerdaten);
    m_admin->setObjectName(QStringLiteral("gbAdmin"));
    m_adminPasswort = feld(QStringLiteral("edAdminPasswort"), true, m_admin);
    m_adminPasswort->setText(d.AdminPasswort);
    auto* adminForm = new QFormLayout(m_admin);
    adminForm->addRow(QStringLiteral("Passwort:"), m_adminPasswort);
    benutzerAufbau->addWidget(m_admin);
    for (int i = 0; i < int(d.IntBenutzer.size()); ++i) {
        auto* gruppe = new QGroupBox(QStringLiteral("Benutzer ") + QString::number(i + 1), m_benutzerdaten);
        gruppe->setObjectName(QStringLiteral("gbBenutzer") + QString::number(i + 1));
        auto* name = feld(QStringLiteral("edBN") + QString::number(i + 1), false, gruppe);
        name->setText(d.IntBenutzer[size_t(i)].BN);
        auto* pw = feld(QStringLiteral("edPW") + QString::number(i + 1), true, gruppe);
        pw->setText(d.IntBenutzer[size_t(i)].PW);
        // The flag is kept but never offered.
        auto* uv = new QCheckBox(QStringLiteral("UV"), gruppe);
        uv->setObjectName(QStringLiteral("cbUV") + QString::number(i + 1));
        uv->setChecked(d.IntBenutzer[size_t(i)].UV);
        uv->setVisible(false);
        auto* form = new QFormLayout(gruppe);
        form->addRow(QStringLiteral("Name:"), name);
        form->addRow(QStringLiteral("Passwort:"), pw);
        benutzerAufbau->addWidget(gruppe);
        m_intGruppen.append(gruppe);
        m_intNamen.append(name);
        m_intPasswoerter.append(pw);
    }

    m_speichern = new QPushButton(QStringLiteral("Speichern"), this);
    m_speichern->setObjectName(QStringLiteral("btSpeichern"));
    m_speichern->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("btAbbrechen"));
    SetzeBildname(m_dateiKnopf, QStringLiteral("document-open"));
    SetzeBildname(m_testen, QStringLiteral("qz4-verbindung-testen"));
    SetzeBildname(m_speichern, QStringLiteral("document-save"));
    SetzeBildname(m_abbrechen, QStringLiteral("dialog-cancel"));
    WendeFensterBilderAn(this);
    m_abbrechen->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_testen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_speichern);
    knoepfe->addWidget(m_abbrechen);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_zugriff);
    aufbau->addWidget(m_dbBenutzer);
    aufbau->addWidget(m_benutzerdaten);
    aufbau->addStretch();
    aufbau->addLayout(knoepfe);

    m_zugriff->setVisible(m_logik.ZeigtVarnikZugriff());
    m_testen->setVisible(m_logik.ZeigtVarnikZugriff());
    m_benutzerdaten->setVisible(m_logik.ZeigtBenutzerdaten());
    m_admin->setVisible(m_logik.ZeigtAdmin());
    for (QGroupBox* g : std::as_const(m_intGruppen))
        g->setVisible(m_logik.ZeigtIntBenutzer());
    artGewaehlt(m_logik.ArtIndex());
    resize(560, m_logik.Hoehe());

    connect(m_art, &QComboBox::currentIndexChanged, this, &TfSBConfig::artGewaehlt);
    connect(m_dateiKnopf, &QPushButton::clicked, this, &TfSBConfig::dateiWaehlen);
    connect(m_testen, &QPushButton::clicked, this, &TfSBConfig::verbindungTesten);
    connect(m_speichern, &QPushButton::clicked, this, &TfSBConfig::speichern);
    connect(m_abbrechen, &QPushButton::clicked, this, [this] {
        m_durchAbbrechen = true;
        QDialog::reject();
    });
}

void TfSBConfig::uebernimmFelder()
{
    m_logik.SetzeDatei(m_datei->text());
    m_logik.SetzeDatenbankbenutzer(m_dbName->text(), m_dbPasswort->text());
    m_logik.SetzeAdminPasswort(m_adminPasswort->text());
    for (int i = 0; i < m_intNamen.size(); ++i)
        m_logik.SetzeIntBenutzer(i + 1, m_intNamen.at(i)->text(), m_intPasswoerter.at(i)->text());
}

void TfSBConfig::artGewaehlt(int Index)
{
    m_logik.SetzeDatei(m_datei->text());
    m_logik.SetzeArt(Index);
    m_datei->setText(m_logik.Daten().VarnikZugriff.DBDateiname);
    m_dateiLabel->setText(m_logik.DateiFeld().Beschriftung);
    m_dbBenutzer->setVisible(m_logik.ZeigtDatenbankbenutzer());
}

void TfSBConfig::dateiWaehlen()
{
    const tSBConfigLogik::tDateiFeld f = m_logik.DateiFeld();
    const QString start = m_datei->text().isEmpty() ? f.Anfangsordner : m_datei->text();
    const QString datei = DateiAuswahl()->Oeffnen({f.Titel, start, f.Filter, QString()});
    if (!datei.isEmpty())
        m_datei->setText(datei);
}

void TfSBConfig::verbindungTesten()
{
    uebernimmFelder();
    m_logik.VerbindungTesten();
}

void TfSBConfig::speichern()
{
    uebernimmFelder();
    if (!m_logik.PruefeSpeichern()) {
        m_adminPasswort->setFocus();
        return;
    }
    m_gespeichert = true;
    accept();
}

void TfSBConfig::reject()
{
    if (m_durchAbbrechen) {
        QDialog::reject();
        return;
    }
    uebernimmFelder();
    switch (m_logik.SchliessenOhneKnopf()) {
    case tSBConfigLogik::tSchliessen::Speichern:
        m_gespeichert = true;
        accept();
        return;
    case tSBConfigLogik::tSchliessen::Verwerfen:
        QDialog::reject();
        return;
    case tSBConfigLogik::tSchliessen::Offen:
        m_adminPasswort->setFocus();
        return;
    }
}

void TfSBConfig::showEvent(QShowEvent* Ereignis)
{
    QDialog::showEvent(Ereignis);
    if (m_hinweisGezeigt)
        return;
    m_hinweisGezeigt = true;
    // After the window is on screen, so the hint stands over it.
    QTimer::singleShot(0, this, [this] {
        if (m_logik.ZeigeSicherheitshinweis())
            m_adminPasswort->setFocus();
    });
}

void TfSBConfig::keyPressEvent(QKeyEvent* Ereignis)
{
    if (Ereignis->key() == Qt::Key_F1) {
        ZeigeHilfe(kSBConfigHilfeThema, m_hilfe);
        return;
    }
    if (Ereignis->key() == Qt::Key_F11) {
        speichern();
        return;
    }
    QDialog::keyPressEvent(Ereignis);
}

bool TfSBConfig::Konfiguriere(tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
                              const QString& Programmverzeichnis, const tHilfeEinstellungen& Hilfe, QWidget* Eltern)
{
    TfSBConfig fenster(Admin, MitAdminPW, MitIntBen, MitVarnikZugriff, Programmverzeichnis, Hilfe, Eltern);
    fenster.exec();
    if (!fenster.Gespeichert())
        return false;
    fenster.Logik().UebernimmNach(Admin);
    return true;
}
