#include "app/settings/EinstellungsZugriff.h"

#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsSchluessel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString StandardMeldung = QStringLiteral("Fehler beim Zugriff auf ");

} // namespace

tEinstellungsZugriff::tEinstellungsZugriff(QString IniPath, tBelegtPruefung IstInBenutzung)
    : m_iniPath(std::move(IniPath)), m_istInBenutzung(std::move(IstInBenutzung))
{
}

bool tEinstellungsZugriff::IstGueltigerDateiname(const QString& Name)
{
    // A user file is named after the login name, which comes from the host
    // database: a separator or ".." would lead the file out of its folder. The
    // characters Windows refuses are refused too, so a folder can move between
    // systems.
    if (Name.isEmpty() || Name == u"." || Name == u"..")
        return false;
    for (const QChar c : Name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c))
            return false;
    }
    return true;
}

void tEinstellungsZugriff::MeldeFehler(const QString& Meldung, const QString& Datei)
{
    ZeigeKurzMeldung(Meldung + Datei, miFehler, MeldungsButton::OK);
}

bool tEinstellungsZugriff::WacheErlaubt(const QString& Datei, tWache Wache) const
{
    if (Wache != tWache::OhneName) {
        const QFileInfo info(Datei);
        if (!IstGueltigerDateiname(info.fileName()) || !info.dir().exists())
            return false;
    }
    if (Wache != tWache::OhneBelegt && m_istInBenutzung && QFileInfo::exists(Datei) && m_istInBenutzung(Datei))
        return false;
    return true;
}

bool tEinstellungsZugriff::Schluessel(QByteArray& Schluessel)
{
    if (!m_schluessel.isEmpty()) {
        Schluessel = m_schluessel;
        return true;
    }
    switch (tEinstellungsSchluessel::Hole(m_iniPath, m_schluessel)) {
    case tEinstellungsSchluessel::tErgebnis::Geladen:
    case tEinstellungsSchluessel::tErgebnis::Erzeugt:
        break;
    case tEinstellungsSchluessel::tErgebnis::KeinOrdner:
        // Nowhere to keep a key (offline start before the folders exist): the
        // settings are skipped like a file whose folder is missing.
        return false;
    case tEinstellungsSchluessel::tErgebnis::Fehler:
        // A damaged key opens nothing any more; a fresh one lets the next saves
        // work, and the files under the old key are reported one by one.
        if (!m_schluesselFehlerGemeldet) {
            m_schluesselFehlerGemeldet = true;
            MeldeFehler(StandardMeldung, tEinstellungsSchluessel::Datei(m_iniPath));
        }
        if (tEinstellungsSchluessel::Erneuere(m_iniPath, m_schluessel) != tEinstellungsSchluessel::tErgebnis::Erzeugt) {
            m_schluessel.clear();
            return false;
        }
        break;
    }
    Schluessel = m_schluessel;
    return true;
}

std::optional<tVerschluesselteIni> tEinstellungsZugriff::Lies(const QString& Datei, tWache Wache,
                                                              const QString& Meldung)
{
    QByteArray schluessel;
    if (!WacheErlaubt(Datei, Wache) || !Schluessel(schluessel))
        return std::nullopt;
    tVerschluesselteIni ini(Datei, schluessel);
    if (ini.Oeffne())
        return ini;
    MeldeFehler(Meldung, Datei);
    QFile::remove(Datei);
    return std::nullopt;
}

std::optional<tVerschluesselteIni> tEinstellungsZugriff::ZumSchreiben(const QString& Datei, tWache Wache)
{
    QByteArray schluessel;
    if (!WacheErlaubt(Datei, Wache) || !Schluessel(schluessel))
        return std::nullopt;
    tVerschluesselteIni ini(Datei, schluessel);
    if (!ini.Oeffne()) {
        MeldeFehler(StandardMeldung, Datei);
        QFile::remove(Datei);
        ini.Leeren();
    }
    return ini;
}

bool tEinstellungsZugriff::Speichere(const tVerschluesselteIni& Ini)
{
    if (Ini.Speichere())
        return true;
    MeldeFehler(StandardMeldung, Ini.Datei());
    return false;
}
