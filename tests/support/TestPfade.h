#pragma once

#include <QString>

// Folders the tests read from; fixed at configure time.
inline QString SharedPfad(const QString& relativ)
{
    return QStringLiteral(QZ4_SHARED_DIR "/") + relativ;
}

inline QString FixturePfad(const QString& relativ)
{
    return QStringLiteral(QZ4_FIXTURES_DIR "/") + relativ;
}
