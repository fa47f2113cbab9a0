#pragma once

#include <QString>
#include <QStringView>

// Joins B to A with the separator, the way every list and message of the
// engine is built. With Trimmen both are trimmed first; an empty side gives
// A + B without separator; with OhneDoppelte, B is not appended when A already
// contains it as a substring (case-sensitive: "E,WPU" already "contains" WP).
QString TextAnhaengen(const QString& A, const QString& B, const QString& Trennzeichen, bool OhneDoppelte, bool Trimmen);

// The same join written into A itself: A becomes what TextAnhaengen(A, B, ...)
// returns, without a new text for every step of a growing message. B must not
// point into A.
void TextAnhaengenAn(QString& A, QStringView B, QStringView Trennzeichen, bool OhneDoppelte, bool Trimmen);
