#pragma once

#include "app/files/AtomaresSpeichern.h"
#include "support/Eingesetzt.h"

#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <memory>

// A device in front of the temporary file of an atomic save that accepts a
// number of bytes, passes them on, and then fails every further write the
// way a full disk does. A negative limit never fails.
class tFehlerGeraet : public QIODevice
{
public:
    tFehlerGeraet(QIODevice& Ziel, qint64 Grenze) : m_ziel(Ziel), m_grenze(Grenze)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    qint64 Geschrieben() const { return m_geschrieben; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Daten, qint64 Laenge) override
    {
        const qint64 erlaubt = m_grenze < 0 ? Laenge : std::min(Laenge, m_grenze - m_geschrieben);
        if (erlaubt > 0) {
            const qint64 weiter = m_ziel.write(Daten, erlaubt);
            if (weiter != erlaubt) {
                setErrorString(m_ziel.errorString());
                return -1;
            }
            m_geschrieben += weiter;
        }
        if (erlaubt < Laenge) {
            setErrorString(QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar"));
            return -1;
        }
        return Laenge;
    }

private:
    QIODevice& m_ziel;
    qint64 m_grenze;
    qint64 m_geschrieben = 0;
};

// Makes every atomic save within its scope fail: after a number of bytes,
// or only when the written file is to replace its target. Installed for its
// lifetime, so a failing assertion cannot leave it behind for the next test.
class tSpeicherFehler : public tSpeicherEingriff
{
public:
    static constexpr qint64 BeimUebernehmen = -1;

    // NachBytes BeimUebernehmen: every write succeeds, the replacement fails.
    explicit tSpeicherFehler(qint64 NachBytes) : m_nachBytes(NachBytes) {}
    tSpeicherFehler(const tSpeicherFehler&) = delete;
    tSpeicherFehler& operator=(const tSpeicherFehler&) = delete;

    // How many saves came through here: a test whose save never did would
    // prove nothing about a failing device.
    int Speicherungen() const { return m_speicherungen; }
    // Bytes that reached the temporary file of the last save.
    qint64 Geschrieben() const { return m_geraet ? m_geraet->Geschrieben() : 0; }

    QIODevice& Geraet(QSaveFile& Datei) override
    {
        ++m_speicherungen;
        m_geraet = std::make_unique<tFehlerGeraet>(Datei, m_nachBytes);
        return *m_geraet;
    }

    bool Uebernehmen(QSaveFile& Datei) override
    {
        // What the disk refuses at the end is the application's refusal
        // here; either way the save file's own commit reports the failure.
        if (m_nachBytes == BeimUebernehmen)
            Datei.cancelWriting();
        return Datei.commit();
    }

private:
    qint64 m_nachBytes;
    int m_speicherungen = 0;
    std::unique_ptr<tFehlerGeraet> m_geraet;
    tEingesetzt<tSpeicherEingriff> m_eingesetzt{SpeicherEingriff(), *this};
};
