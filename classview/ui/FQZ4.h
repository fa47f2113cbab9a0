#pragma once

#include <QMainWindow>

// The main window of the desktop program: the class table and every command
// on it live here.
class TFQZ4 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFQZ4(QWidget* Parent = nullptr);
};
