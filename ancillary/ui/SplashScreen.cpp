/*
 * Builds the start-up window in its constructor: a bordered frame with the program name, its
 * purpose, the module line and the version text, sized and centred on the primary screen. The
 * version label is kept as a member so that callers can reach it later.
 */
#include "ancillary/ui/SplashScreen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TSplashScreen::TSplashScreen(const QString& VersionsText, QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("QZ4"));
    auto* rahmen = new QFrame(this);
    // The style sheet selects by this name. Labels are QFrames too, so a bare QFrame rule would
    // draw a border around each of them.
    rahmen->setObjectName(QStringLiteral("Rahmen"));
    // A frameless window needs an edge of its own against the desktop behind it.
    rahmen->setStyleSheet(QStringLiteral("QFrame#Rahmen { border: 1px solid palette(shadow); }"));
    auto* name = new QLabel(QStringLiteral("QZ4"), rahmen);
    QFont gross = name->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 3);
    name->setFont(gross);
    name->setAlignment(Qt::AlignCenter);
    auto* zweck = new QLabel(QStringLiteral("Prognose- und Abschlussberechnungen"), rahmen);
    QFont mittel = zweck->font();
    mittel.setPointSizeF(mittel.pointSizeF() * 1.4);
    zweck->setFont(mittel);
    zweck->setAlignment(Qt::AlignCenter);
    auto* modul = new QLabel(QStringLiteral("QZ4-Prognosemodul für Varnik"), rahmen);
    modul->setAlignment(Qt::AlignCenter);
    m_version = new QLabel(VersionsText, rahmen);
    m_version->setObjectName(QStringLiteral("Versionszeile"));
    m_version->setAlignment(Qt::AlignCenter);

    auto* innen = new QVBoxLayout(rahmen);
    innen->setContentsMargins(40, 30, 40, 20);
    innen->setSpacing(10);
    innen->addWidget(name);
    innen->addWidget(zweck);
    innen->addWidget(modul);
    // Takes up the spare height, which keeps the version line at the bottom edge.
    innen->addStretch(1);
    innen->addWidget(m_version);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);

    resize(std::max(520, sizeHint().width()), 260);
    // Needs the final size set above. With 1920 x 1040 available from (0, 0), the centres (959,
    // 519) and (259, 129) put a 520 x 260 window at (700, 390).
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}
