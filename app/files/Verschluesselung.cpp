/*
 * Encrypts and decrypts whole files with a password: the source is read into memory, its bytes
 * pass through the OpenPGP functions, and the result is written atomically. The internal steps
 * return bool and put a plain error text into Fehler, which the functions at the end turn into a
 * message about the file concerned. Decrypting to a file goes through the in-memory decryption, so
 * both ways check and report the source alike. No state is kept between calls.
 */
#include "app/files/Verschluesselung.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/OpenPgpSymmetrisch.h"
#include "app/messages/Meldung.h"
#include "engine/Uhr.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

QString InHochkommas(const QString& Text)
{
    return QLatin1Char('\'') + Text + QLatin1Char('\'');
}

bool LiesGanz(const QString& Pfad, QByteArray& Daten, QString& Fehler)
{
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + datei.errorString();
        return false;
    }
    Daten = datei.readAll();
    // readAll() returns whatever it got before an error, so only error() tells a complete file
    // from a cut-off one; the partial bytes are dropped.
    if (datei.error() != QFileDevice::NoError) {
        Fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + datei.errorString();
        Daten.clear();
        return false;
    }
    return true;
}

// An invalid Aenderungszeit means that the file keeps the time of writing.
bool SchreibeZiel(const QString& Ziel, const QByteArray& Daten, const QDateTime& Aenderungszeit, QString& Fehler)
{
    if (const tDateiErgebnis geschrieben = SchreibeAtomar(Ziel, Daten); !geschrieben) {
        Fehler = QStringLiteral("Die Datei kann nicht geschrieben werden: ") + geschrieben.Grund;
        return false;
    }
    if (Aenderungszeit.isValid()) {
        // A failed time stamp leaves a sound file: not worth an error.
        QFile geschrieben(Ziel);
        // Setting the time needs an open file, and Append opens it without truncating; WriteOnly
        // alone would empty what was just written.
        if (geschrieben.open(QIODevice::Append))
            geschrieben.setFileTime(Aenderungszeit, QFileDevice::FileModificationTime);
    }
    return true;
}

tDateiErgebnis Verschluesselungsfehler(const QString& Name, const QString& Fehler)
{
    return tDateiErgebnis::Meldung(QStringLiteral("Fehler beim Verschlüsseln der Datei"), InHochkommas(Name),
                                   QStringLiteral("Fehlermeldung: ") + Fehler, Fehler);
}

tDateiErgebnis Entschluesselungsfehler(const QString& Name, const QString& Fehler)
{
    return tDateiErgebnis::Meldung(QStringLiteral("Entschlüsseln"), QStringLiteral("Fehler beim Entschlüsseln"),
                                   MeldungsDaten(InHochkommas(Name)) + QStringLiteral(" konnte nicht entschlüsselt werden!") +
                                       QLatin1Char('\r') + QStringLiteral("Fehlermeldung: ") + Fehler,
                                   Fehler);
}

// A folder is reported as not found too, because isFile() is false for it. Titel and Anweisung let
// each caller word the message for its own operation.
tDateiErgebnis QuelleVorhanden(const QString& Quelle, const QString& Titel, const QString& Anweisung)
{
    if (QFileInfo(Quelle).isFile())
        return tDateiErgebnis::Erfolg();
    return tDateiErgebnis::Meldung(Titel, Anweisung, InHochkommas(Quelle) + QStringLiteral(" nicht gefunden"));
}

// Nachricht is only assigned on success; otherwise Fehler takes the text of the OpenPGP result.
bool Verschluessele(const QByteArray& Klartext, const QString& Passwort, QByteArray& Nachricht, QString& Fehler)
{
    const tOpenPgpErgebnis ergebnis = VerschluesseleMitKennwort(Klartext, Passwort, tUhr::Jetzt());
    if (!ergebnis.Ok()) {
        Fehler = ergebnis.Fehlertext;
        return false;
    }
    Nachricht = ergebnis.Daten;
    return true;
}

} // namespace

tDateiErgebnis VerschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort)
{
    if (tDateiErgebnis vorhanden = QuelleVorhanden(Quelle, QStringLiteral("Verschlüsseln"),
                                                   QStringLiteral("Zu verschlüsselende Datei existiert nicht !"));
        !vorhanden)
        return vorhanden;
    // Taken before writing: when Ziel is the same file as Quelle, the old time is gone afterwards.
    const QDateTime aenderungszeit = QFileInfo(Quelle).lastModified();
    QByteArray klartext;
    QByteArray nachricht;
    QString fehler;
    // The chain stops at the first step that fails, so nothing is written unless reading and
    // encrypting succeeded, and fehler holds the text of that step.
    if (!LiesGanz(Quelle, klartext, fehler) || !Verschluessele(klartext, Passwort, nachricht, fehler) ||
        !SchreibeZiel(Ziel, nachricht, aenderungszeit, fehler))
        return Verschluesselungsfehler(Quelle, fehler);
    return tDateiErgebnis::Erfolg();
}

tDateiErgebnis EntschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort)
{
    // Must be read before Ziel is written, as both may be one file. For a missing source the time
    // is merely invalid, and the decryption returns its error before it is used.
    const QDateTime aenderungszeit = QFileInfo(Quelle).lastModified();
    QByteArray klartext;
    if (tDateiErgebnis gelesen = EntschluesseleInSpeicher(Quelle, Passwort, klartext); !gelesen)
        return gelesen;
    QString fehler;
    if (!SchreibeZiel(Ziel, klartext, aenderungszeit, fehler))
        return Entschluesselungsfehler(Quelle, fehler);
    return tDateiErgebnis::Erfolg();
}

tDateiErgebnis EntschluesseleInSpeicher(const QString& Quelle, const QString& Passwort, QByteArray& Klartext)
{
    if (tDateiErgebnis vorhanden = QuelleVorhanden(Quelle, QStringLiteral("Entschlüsseln"),
                                                   QStringLiteral("Zu entschlüsselende Datei existiert nicht !"));
        !vorhanden)
        return vorhanden;
    QByteArray nachricht;
    QString fehler;
    if (!LiesGanz(Quelle, nachricht, fehler))
        return Entschluesselungsfehler(Quelle, fehler);
    const tOpenPgpErgebnis ergebnis = EntschluesseleMitKennwort(nachricht, Passwort);
    if (!ergebnis.Ok()) {
        tDateiErgebnis fehler = Entschluesselungsfehler(Quelle, ergebnis.Fehlertext);
        // This mark lets IstFalschesKennwort() tell a wrong password from the other decryption
        // errors. The fehler here is the result to return and hides the QString above.
        fehler.FalschesKennwort = ergebnis.Fehler == tOpenPgpFehler::KennwortFalsch;
        return fehler;
    }
    Klartext = ergebnis.Daten;
    return tDateiErgebnis::Erfolg();
}

bool IstFalschesKennwort(const tDateiErgebnis& Ergebnis)
{
    return !Ergebnis && Ergebnis.FalschesKennwort;
}

// There is no source file here, so the message names Ziel, and the invalid QDateTime leaves the
// time stamp as written.
tDateiErgebnis VerschluesseleInDatei(const QByteArray& Klartext, const QString& Ziel, const QString& Passwort)
{
    QByteArray nachricht;
    QString fehler;
    if (!Verschluessele(Klartext, Passwort, nachricht, fehler) || !SchreibeZiel(Ziel, nachricht, QDateTime(), fehler))
        return Verschluesselungsfehler(Ziel, fehler);
    return tDateiErgebnis::Erfolg();
}
