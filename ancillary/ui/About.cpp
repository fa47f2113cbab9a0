/*
 * Shows a modal-style information window whose contents are all set up in the constructor: a
 * title, a read-only text box with the given lines and a row of buttons. The update button runs
 * the callback handed in, OK accepts the dialog, and the size follows from the text. Key presses
 * pass through an override that takes F1 for the help and leaves other keys to QDialog.
 */
#include "ancillary/ui/About.h"

#include "app/ui/FensterBilder.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAbout::TAbout(const QStringList& Zeilen, tHilfeEinstellungen Hilfe, std::function<void()> UpdatePruefen,
               QWidget* Parent)
    : QDialog(Parent), m_hilfe(std::move(Hilfe))
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Informationen"));
    auto* titel = new QLabel(QStringLiteral("QZ4: Prognose- und Abschlussberechnungen"), this);
    QFont titelSchrift = titel->font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.3);
    titel->setFont(titelSchrift);

    m_infos = new QPlainTextEdit(this);
    m_infos->setObjectName(QStringLiteral("Infos"));
    m_infos->setReadOnly(true);
    m_infos->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The lines align their values with blanks.
    m_infos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_infos->setPlainText(Zeilen.join(u'\n'));

    m_update = new QPushButton(QStringLiteral("Update?"), this);
    m_update->setObjectName(QStringLiteral("UpdateButton"));
    m_update->setToolTip(QStringLiteral("Prüfen ob eine neue QZ4-Version verfügbar ist ..."));
    SetzeBildname(m_update, QStringLiteral("system-software-update"));
    // An empty callback hides the button, so the user cannot click through to an empty
    // std::function, whose call would throw.
    m_update->setVisible(bool(UpdatePruefen));
    connect(m_update, &QPushButton::clicked, this, [UpdatePruefen] { UpdatePruefen(); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    SetzeBildname(ok, QStringLiteral("dialog-ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(m_update);
    leiste->addStretch(1);
    leiste->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titel);
    layout->addWidget(m_infos, 1);
    layout->addLayout(leiste);

    // Wide and tall enough for the longest line and every line, within reason.
    const QFontMetrics masse(m_infos->font());
    int breite = 0;
    for (const QString& zeile : Zeilen)
        breite = std::max(breite, masse.horizontalAdvance(zeile));
    // A longest line of 500 pixels gives a width of 580. An empty list gives 80 by 140, which the
    // lower bounds raise to 480 by 360.
    resize(std::clamp(breite + 80, 480, 1000), std::clamp(int(Zeilen.size()) * masse.lineSpacing() + 140, 360, 800));
    WendeFensterBilderAn(this);
}

void TAbout::keyPressEvent(QKeyEvent* Ereignis)
{
    if (Ereignis->key() == Qt::Key_F1) {
        ZeigeHilfe(kHilfeThema, m_hilfe);
        return;
    }
    // Esc reaches the dialog by this call; without it the key would no longer close the window.
    QDialog::keyPressEvent(Ereignis);
}
