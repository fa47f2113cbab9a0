#pragma once

#include <QString>

// What a file operation of this folder reports: success, or the message the
// user is to see about its failure. The operations show nothing themselves,
// so that the desktop, the batch tool and the tests decide how a failure
// reaches the user; every such message is an error with an OK button.
struct [[nodiscard]] tDateiErgebnis
{
    bool Gelungen = true;
    // The title where the operation itself names it (decrypting, saving a
    // grade file, a conflict); empty where the command that called it does.
    QString Titel;
    QString Anweisung;
    QString Inhalt;
    // The error text of the device or library beneath, for callers that
    // build a message of their own around it.
    QString Grund;
    // A decryption failed for the password alone (another one may open it).
    bool FalschesKennwort = false;

    explicit operator bool() const { return Gelungen; }

    QString TitelOder(const QString& BefehlsTitel) const { return Titel.isEmpty() ? BefehlsTitel : Titel; }

    static tDateiErgebnis Erfolg() { return {}; }
    static tDateiErgebnis Meldung(QString Titel, QString Anweisung, QString Inhalt, QString Grund = {})
    {
        return {false, std::move(Titel), std::move(Anweisung), std::move(Inhalt), std::move(Grund)};
    }
    static tDateiErgebnis Fehlgrund(QString Grund) { return {false, {}, {}, {}, std::move(Grund)}; }
};

// How every reader of this folder says that a file cannot be opened at all.
inline QString DateiNichtZuOeffnen(const QString& Pfad)
{
    return QStringLiteral("Die Datei\r%1\rkann nicht geöffnet werden!").arg(Pfad);
}
