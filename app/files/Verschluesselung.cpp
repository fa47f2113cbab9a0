#include "app/files/Verschluesselung.h"

#include "app/files/OpenPgpSymmetrisch.h"
#include "app/messages/Meldung.h"
#include "engine/Uhr.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    if (datei.error() != QFileDevice::NoError) {
        Fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + datei.errorString();
        Daten.clear();
        return false;
    }
    return true;
}

// Replaces Ziel only after everything was written.
bool SchreibeAtomar(const QString& Ziel, const QByteArray& Daten, const QDateTime& Aenderungszeit, QString& Fehler)
{
    QSaveFile datei(Ziel);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(Daten) != Daten.size() || !datei.commit()) {
        Fehler = QStringLiteral("Die Datei kann nicht geschrieben werden: ") + datei.errorString();
        return false;
    }
    if (Aenderungszeit.isValid()) {
        // A failed time stamp leaves a sound file: not worth an error.
        QFile geschrieben(Ziel);
        if (geschrieben.open(QIODevice::Append))
            geschrieben.setFileTime(Aenderungszeit, QFileDevice::FileModificationTime);
    }
    return true;
}

void MeldeVerschluesselungsfehler(const QString& Name, const QString& Fehler)
{
    ZeigeMeldung(QStringLiteral("Fehler beim Verschlüsseln der Datei"), InHochkommas(Name),
                 QStringLiteral("Fehlermeldung: ") + Fehler, miFehler, MeldungsButton::OK);
}

void MeldeEntschluesselungsfehler(const QString& Name, const QString& Fehler)
{
    ZeigeMeldung(QStringLiteral("Entschlüsseln"), QStringLiteral("Fehler beim Entschlüsseln"),
                 InHochkommas(Name) + QStringLiteral(" konnte nicht entschlüsselt werden!") + QLatin1Char('\r') +
                     QStringLiteral("Fehlermeldung: ") + Fehler,
                 miFehler, MeldungsButton::OK);
}

bool QuelleVorhanden(const QString& Quelle, const QString& Titel, const QString& Anweisung)
{
    if (QFileInfo(Quelle).isFile())
        return true;
    ZeigeMeldung(Titel, Anweisung, InHochkommas(Quelle) + QStringLiteral(" nicht gefunden"), miFehler,
                 MeldungsButton::OK);
    return false;
}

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

// Reads and decrypts Quelle; on failure shows the message.
bool EntschluesseleQuelle(const QString& Quelle, const QString& Passwort, QByteArray& Klartext)
{
    if (!QuelleVorhanden(Quelle, QStringLiteral("Entschlüsseln"),
                         QStringLiteral("Zu entschlüsselende Datei existiert nicht !")))
        return false;
    QByteArray nachricht;
    QString fehler;
    if (!LiesGanz(Quelle, nachricht, fehler)) {
        MeldeEntschluesselungsfehler(Quelle, fehler);
        return false;
    }
    const tOpenPgpErgebnis ergebnis = EntschluesseleMitKennwort(nachricht, Passwort);
    if (!ergebnis.Ok()) {
        MeldeEntschluesselungsfehler(Quelle, ergebnis.Fehlertext);
        return false;
    }
    Klartext = ergebnis.Daten;
    return true;
}

} // namespace

bool VerschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort)
{
    if (!QuelleVorhanden(Quelle, QStringLiteral("Verschlüsseln"),
                         QStringLiteral("Zu verschlüsselende Datei existiert nicht !")))
        return false;
    const QDateTime aenderungszeit = QFileInfo(Quelle).lastModified();
    QByteArray klartext;
    QByteArray nachricht;
    QString fehler;
    if (!LiesGanz(Quelle, klartext, fehler) || !Verschluessele(klartext, Passwort, nachricht, fehler) ||
        !SchreibeAtomar(Ziel, nachricht, aenderungszeit, fehler)) {
        MeldeVerschluesselungsfehler(Quelle, fehler);
        return false;
    }
    return true;
}

bool EntschluesseleDatei(const QString& Quelle, const QString& Ziel, const QString& Passwort)
{
    const QDateTime aenderungszeit = QFileInfo(Quelle).lastModified();
    QByteArray klartext;
    if (!EntschluesseleQuelle(Quelle, Passwort, klartext))
        return false;
    QString fehler;
    if (!SchreibeAtomar(Ziel, klartext, aenderungszeit, fehler)) {
        MeldeEntschluesselungsfehler(Quelle, fehler);
        return false;
    }
    return true;
}

bool EntschluesseleInSpeicher(const QString& Quelle, const QString& Passwort, QByteArray& Klartext)
{
    return EntschluesseleQuelle(Quelle, Passwort, Klartext);
}

bool VerschluesseleInDatei(const QByteArray& Klartext, const QString& Ziel, const QString& Passwort)
{
    QByteArray nachricht;
    QString fehler;
    if (!Verschluessele(Klartext, Passwort, nachricht, fehler) ||
        !SchreibeAtomar(Ziel, nachricht, QDateTime(), fehler)) {
        MeldeVerschluesselungsfehler(Ziel, fehler);
        return false;
    }
    return true;
}
