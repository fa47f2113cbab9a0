#include "app/settings/EinstellungsSchluessel.h"

#include "app/crypto/EinstellungsChiffre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions NurBesitzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool Lies(const QString& Datei, QByteArray& Schluessel)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = f.read(1024).trimmed();
    const auto roh = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!roh || roh.decoded.size() != EinstellungsChiffre::SchluesselLaenge)
        return false;
    // A key file someone opened up to others is closed again; the settings it
    // protects hold passwords.
    if ((f.permissions() & ~(NurBesitzer | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        f.setPermissions(NurBesitzer);
    Schluessel = roh.decoded;
    return true;
}

// Creates the key file without a window in which it exists half-written or
// readable by others: the key goes into a private temporary file (mode 0600)
// that is then linked to its name. link() fails when another instance was
// faster; its key is then the key.
tEinstellungsSchluessel::tErgebnis Erzeuge(const QString& Datei, QByteArray& Schluessel, bool Ersetzen)
{
    QByteArray neu(EinstellungsChiffre::SchluesselLaenge, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(neu.data()), int(neu.size())) != 1)
        return tEinstellungsSchluessel::tErgebnis::Fehler;
    const QByteArray text = neu.toBase64() + '\n';

    QByteArray vorlage = QFile::encodeName(Datei) + ".XXXXXX";
    const int fd = mkstemp(vorlage.data()); // mkstemp creates with mode 0600
    if (fd < 0)
        return tEinstellungsSchluessel::tErgebnis::Fehler;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
              ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    const QByteArray ziel = QFile::encodeName(Datei);
    bool verloren = false;
    if (ok) {
        if (Ersetzen)
            ok = ::rename(vorlage.constData(), ziel.constData()) == 0;
        else if (::link(vorlage.constData(), ziel.constData()) != 0) {
            verloren = errno == EEXIST;
            ok = false;
        }
    }
    ::unlink(vorlage.constData());
    if (verloren)
        return Lies(Datei, Schluessel) ? tEinstellungsSchluessel::tErgebnis::Geladen
                                       : tEinstellungsSchluessel::tErgebnis::Fehler;
    if (!ok)
        return tEinstellungsSchluessel::tErgebnis::Fehler;
    Schluessel = neu;
    return tEinstellungsSchluessel::tErgebnis::Erzeugt;
}

} // namespace

QString tEinstellungsSchluessel::Datei(const QString& IniPath)
{
    return QDir(IniPath).filePath(DateiName());
}

tEinstellungsSchluessel::tErgebnis tEinstellungsSchluessel::Hole(const QString& IniPath, QByteArray& Schluessel)
{
    if (IniPath.isEmpty() || !QFileInfo(IniPath).isDir())
        return tErgebnis::KeinOrdner;
    const QString datei = Datei(IniPath);
    if (QFileInfo::exists(datei))
        return Lies(datei, Schluessel) ? tErgebnis::Geladen : tErgebnis::Fehler;
    return Erzeuge(datei, Schluessel, false);
}

tEinstellungsSchluessel::tErgebnis tEinstellungsSchluessel::Erneuere(const QString& IniPath, QByteArray& Schluessel)
{
    if (IniPath.isEmpty() || !QFileInfo(IniPath).isDir())
        return tErgebnis::KeinOrdner;
    return Erzeuge(Datei(IniPath), Schluessel, true);
}
