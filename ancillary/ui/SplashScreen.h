#pragma once

#include <QWidget>

class QLabel;

// Shown while the program starts: its name and "Programmversion: ... -
// Erstellt am ...". It is not kept on top, so the start-up's messages and the
// login window appear above it.
class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashScreen(const QString& VersionsText, QWidget* Parent = nullptr);

    QLabel* Versionszeile() const { return m_version; }

private:
    QLabel* m_version;
};
