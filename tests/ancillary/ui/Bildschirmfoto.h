#pragma once

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QWidget>

// With QZ4_BILDSCHIRMFOTOS set to a folder, a window is photographed there
// (run under a real display, e.g. Xvfb, for screenshots as the user sees them).
inline void Bildschirmfoto(QWidget* W, const QString& Name)
{
    const QString ordner = qEnvironmentVariable("QZ4_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    QApplication::processEvents();
    W->grab().save(QDir(ordner).filePath(Name + QStringLiteral(".png")));
}

// A menu as it opens over W.
inline void BildschirmfotoDesMenues(QMenu* M, QWidget* W, const QString& Name)
{
    if (qEnvironmentVariable("QZ4_BILDSCHIRMFOTOS").isEmpty())
        return;
    M->popup(W->mapToGlobal(QPoint(60, 60)));
    Bildschirmfoto(M, Name);
    M->hide();
}
