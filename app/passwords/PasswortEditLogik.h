#pragma once

#include <QString>

// What the new-password dialog decides, free of widgets: the quality bar, the
// "Prüfen" button and the checks of "Speichern", with their messages.
class tPasswortEditLogik
{
public:
    enum class tBalkenfarbe { Rot, Gelb, Lime };
    enum class tSpeichernFehler { Keiner, AltesPasswort, Richtlinie, Bestaetigung };

    tPasswortEditLogik(const QString& AltesPasswort, bool MitPruefung);

    bool HatAltesPasswort() const { return !m_altesPasswort.isEmpty(); }
    bool MitPruefung() const { return m_mitPruefung; }

    // Position of the quality bar (0..100): four times the rounded strength
    // in percent, so a strength of 25 % fills it.
    static int Qualitaetsbalken(const QString& Passwort);
    static tBalkenfarbe Balkenfarbe(int Balken);

    // "Prüfen": shows whether the password rules are met; true when they are.
    bool Pruefen(const QString& NeuesPasswort) const;

    // "Speichern": the checks in their order, each with its message; the
    // dialog may close only on tSpeichernFehler::Keiner.
    tSpeichernFehler Speichern(const QString& EingabeAlt, const QString& NeuesPasswort,
                               const QString& Bestaetigung) const;

private:
    QString m_altesPasswort;
    bool m_mitPruefung;
};
