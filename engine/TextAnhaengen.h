#pragma once

#include <QString>

// Joins B to A with the separator, the way every list and message of the
// engine is built. With Trimmen both are trimmed first; an empty side gives
// A + B without separator; with OhneDoppelte, B is not appended when A already
// contains it as a substring (case-sensitive: "E,WPU" already "contains" WP).
QString TextAnhaengen(const QString& A, const QString& B, const QString& Trennzeichen, bool OhneDoppelte, bool Trimmen);
