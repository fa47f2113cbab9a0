#include "engine/TextAnhaengen.h"

#include "engine/ZeichenSuche.h"

#include <algorithm>
#include <cstring>

QString TextAnhaengen(const QString& A, const QString& B, const QString& Trennzeichen, bool OhneDoppelte, bool Trimmen)
{
    QString Ergebnis = A;
    TextAnhaengenAn(Ergebnis, B, Trennzeichen, OhneDoppelte, Trimmen);
    return Ergebnis;
}

void TextAnhaengenAn(QString& A, QStringView B, QStringView Trennzeichen, bool OhneDoppelte, bool Trimmen)
{
    if (Trimmen) {
        // Texts of the engine rarely carry blanks at their ends; only then is
        // the library asked and A rewritten.
        const auto MitRand = [](QStringView T) { return !T.isEmpty() && (T.front().isSpace() || T.back().isSpace()); };
        if (MitRand(A))
            A = QStringView(A).trimmed().toString();
        if (MitRand(B))
            B = B.trimmed();
    }
    if (B.isEmpty())
        return;
    if (A.isEmpty()) {
        // Room for the further parts of the message it starts.
        A.reserve(std::max<qsizetype>(B.size(), 240));
        A.append(B);
        return;
    }
    if (OhneDoppelte && FindeText(A, 0, B) >= 0)
        return;
    const qsizetype Alt = A.size();
    A.resize(Alt + Trennzeichen.size() + B.size());
    QChar* z = A.data() + Alt;
    if (!Trennzeichen.isEmpty())
        std::memcpy(static_cast<void*>(z), Trennzeichen.data(), Trennzeichen.size() * sizeof(QChar));
    std::memcpy(static_cast<void*>(z + Trennzeichen.size()), B.data(), B.size() * sizeof(QChar));
}
