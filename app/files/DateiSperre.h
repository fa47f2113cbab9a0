#pragma once

#include "app/files/DateiErgebnis.h"

#include <QString>

// Holds an advisory lock on a file for as long as the program keeps it open,
// so that a second instance (or another window of this one) finds the file in
// use. The lock is taken both as an open-file-description record lock and as
// a flock(), which other programs on Linux use in either form.
class tDateiSperre
{
public:
    tDateiSperre() = default;
    explicit tDateiSperre(const QString& Pfad) { Setze(Pfad); }
    ~tDateiSperre() { Freigeben(); }

    tDateiSperre(const tDateiSperre&) = delete;
    tDateiSperre& operator=(const tDateiSperre&) = delete;
    tDateiSperre(tDateiSperre&& Andere) noexcept;
    tDateiSperre& operator=(tDateiSperre&& Andere) noexcept;

    // Locks the existing file; a file we may only read gets a shared lock,
    // which still keeps every writer out. False when the file cannot be
    // opened or someone else holds a lock on it; a lock held before is
    // released first.
    bool Setze(const QString& Pfad);
    void Freigeben();

    bool IstGesetzt() const { return m_fd >= 0; }
    const QString& Pfad() const { return m_pfad; }

private:
    int m_fd = -1;
    QString m_pfad;
};

// True when the file exists and cannot be opened for reading and writing
// under an exclusive lock, i.e. someone holds it open.
bool IstDateiInBenutzung(const QString& Pfad);

// The same as a result: fails with the conflict message (titled "Konflikt")
// when the file is in use.
tDateiErgebnis PruefeDateiFrei(const QString& Pfad);
