#include "hostdb/PasswortPruefung.h"

#include "app/start/LogDatei.h"
#include "hostdb/Abfrage.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace {

bool gleichInKonstanterZeit(const QByteArray& a, const QByteArray& b)
{
    // The length of a bcrypt string is no secret; its content is.
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return unterschied == 0;
}

bool IstGueltigeMaske(int Maske)
{
    return Maske >= 0 && Maske <= 15;
}

} // namespace

bool PruefeBcrypt(const QString& Passwort, const QString& Hash)
{
    const QByteArray hash = Hash.trimmed().toLatin1();
    if (!hash.startsWith("$2"))
        return false;
    QByteArray passwort = Passwort.toUtf8();
    auto daten = std::make_unique<crypt_data>();
    std::memset(daten.get(), 0, sizeof(crypt_data));
    const char* ergebnis = crypt_rn(passwort.constData(), hash.constData(), daten.get(), int(sizeof(crypt_data)));
    bool ok = false;
    if (ergebnis && ergebnis[0] != '*')
        ok = gleichInKonstanterZeit(QByteArray(ergebnis), hash);
    // Nothing of the password stays behind in our buffers.
    std::memset(daten.get(), 0, sizeof(crypt_data));
    passwort.fill('\0');
    return ok;
}

QString VarnikPasswortUmkehren(const QString& Text, int Maske)
{
    QString ergebnis = Text;
    for (QChar& c : ergebnis)
        if (c.unicode() >= 32)
            c = QChar(char16_t(c.unicode() ^ char16_t(Maske & 0x0f)));
    return ergebnis;
}

bool PruefePasswort(const QString& Passwort, const tAbfrage& Zeile, int Maske)
{
    if (Zeile.HatFeld(QStringLiteral("US_PasswordHash"))) {
        const QString hash = Zeile.Text(QStringLiteral("US_PasswordHash"));
        if (hash.isEmpty())
            return Passwort.isEmpty();
        return PruefeBcrypt(Passwort, hash);
    }
    if (!IstGueltigeMaske(Maske)) {
        SchreibeLog(QStringLiteral("Anmeldung abgelehnt: Die Varnik-Benutzertabelle enthält nur das alte "
                                   "Passwortfeld \"US_Password\", und für diese Installation ist keine "
                                   "Passwortmaske eingerichtet (QZ4.INI, Abschnitt [Varnik], \"PasswortMaske\")."));
        return false;
    }
    const QString gespeichert = Zeile.Text(QStringLiteral("US_Password"));
    const QByteArray a = VarnikPasswortUmkehren(gespeichert, Maske).toUtf8();
    const QByteArray b = Passwort.toUtf8();
    return gleichInKonstanterZeit(a, b);
}

namespace {

struct tBcryptGeheimnis
{
    QString Passwort;
    QString Hash;
    ~tBcryptGeheimnis() { Passwort.fill(u'\0'); }
};

} // namespace

std::function<bool()> PasswortPruefungFuer(const QString& Passwort, const tAbfrage& Zeile, int Maske)
{
    if (Zeile.HatFeld(QStringLiteral("US_PasswordHash"))) {
        QString hash = Zeile.Text(QStringLiteral("US_PasswordHash"));
        if (!hash.isEmpty()) {
            // A detached copy, so that clearing it cannot touch the caller's text.
            auto geheimnis = std::make_shared<tBcryptGeheimnis>();
            geheimnis->Passwort = QString(Passwort.constData(), Passwort.size());
            geheimnis->Hash = std::move(hash);
            return [geheimnis] { return PruefeBcrypt(geheimnis->Passwort, geheimnis->Hash); };
        }
    }
    // The legacy form costs nothing worth deferring.
    const bool richtig = PruefePasswort(Passwort, Zeile, Maske);
    return [richtig] { return richtig; };
}

bool PruefungBestanden(const std::shared_future<bool>& Pruefung)
{
    try {
        return Pruefung.get();
    } catch (...) {
        return false;
    }
}
