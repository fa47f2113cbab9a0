#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's own images, built into it: what every action and button
// shows without "Icons.db3", and again when the first set is chosen.
QByteArray EntworfenesBild(const QString& Bildname);
QStringList EntworfeneBildnamen();
