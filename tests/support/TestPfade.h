#pragma once

#include <QString>

// The test data the repository carries (tests/data); fixed at configure time.
inline QString DatenPfad(const QString& relativ)
{
    return QStringLiteral(QZ4_DATA_DIR "/") + relativ;
}
