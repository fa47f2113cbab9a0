/*
 * Marks a file as in use by keeping a descriptor open that carries two advisory locks, and finds
 * out about other users by briefly trying to take the same locks. The descriptor is the state that
 * counts: Setze stores it only once both locks are held, and Freigeben closes it. Both locks
 * belong to the open file description, so a second open within the same process conflicts too.
 */
#include "app/files/DateiSperre.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int oeffne(const QString& Pfad, int Modus)
{
    const QByteArray name = QFile::encodeName(Pfad);
    int fd;
    // A signal may interrupt open(), which is then simply repeated. O_CLOEXEC keeps a started
    // program from inheriting the descriptor and holding the lock on.
    do {
        fd = ::open(name.constData(), Modus | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Both lock kinds, without waiting; false when another holder is in the way.
bool sperre(int Fd, bool Exklusiv)
{
    // F_OFD_SETLK demands that l_pid is 0, which the empty initialiser ensures.
    struct flock satz = {};
    satz.l_type = Exklusiv ? F_WRLCK : F_RDLCK;
    satz.l_whence = SEEK_SET;
    satz.l_start = 0;
    satz.l_len = 0; // the whole file, however it grows
    if (::fcntl(Fd, F_OFD_SETLK, &satz) != 0)
        return false;
    return ::flock(Fd, (Exklusiv ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

} // namespace

tDateiSperre::tDateiSperre(tDateiSperre&& Andere) noexcept : m_fd(Andere.m_fd), m_pfad(std::move(Andere.m_pfad))
{
    // Otherwise the destructor of the moved-from object would close the descriptor and drop the
    // lock held here.
    Andere.m_fd = -1;
}

tDateiSperre& tDateiSperre::operator=(tDateiSperre&& Andere) noexcept
{
    if (this != &Andere) {
        Freigeben();
        m_fd = Andere.m_fd;
        m_pfad = std::move(Andere.m_pfad);
        Andere.m_fd = -1;
    }
    return *this;
}

bool tDateiSperre::Setze(const QString& Pfad)
{
    Freigeben();
    bool exklusiv = true;
    int fd = oeffne(Pfad, O_RDWR);
    // An exclusive record lock needs a writable descriptor, hence the shared one after a read-only
    // open. Other errors, such as a missing file, fail at once.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        exklusiv = false;
        fd = oeffne(Pfad, O_RDONLY);
    }
    if (fd < 0)
        return false;
    if (!sperre(fd, exklusiv)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_pfad = Pfad;
    return true;
}

void tDateiSperre::Freigeben()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the description drops both locks
    m_fd = -1;
    m_pfad.clear();
}

bool IstDateiInBenutzung(const QString& Pfad)
{
    if (!QFileInfo(Pfad).isFile())
        return false;
    bool inBenutzung = true;
    const int fd = oeffne(Pfad, O_RDWR);
    if (fd >= 0) {
        inBenutzung = !sperre(fd, true);
        ::close(fd);
    }
    return inBenutzung;
}

tDateiErgebnis PruefeDateiFrei(const QString& Pfad)
{
    if (!IstDateiInBenutzung(Pfad))
        return tDateiErgebnis::Erfolg();
    return tDateiErgebnis::Meldung(QStringLiteral("Konflikt"), QStringLiteral("Fehler: Gemeinsamer Dateizugriff!"),
                                   QStringLiteral("Die Datei '%1' wird bereits verwendet!").arg(Pfad));
}
