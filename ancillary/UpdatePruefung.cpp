/*
 * Runs the update check from the configured address to the message for the user. PruefeAufUpdate
 * builds and checks the address, has Abruf fetch the description, parses it and compares versions;
 * each step needs the result of the one before. Failures leave through fehler, so every outcome
 * writes one log entry and then shows its message. The caller supplies Abruf, so the check itself
 * does not depend on how the data is fetched.
 */
#include "ancillary/UpdatePruefung.h"

#include "ancillary/UpdateAbruf.h"
#include "ancillary/UpdateInfo.h"
#include "app/messages/Meldung.h"
#include "app/messages/UrlOeffner.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStartParameter.h"

#include <QDir>

namespace {

const QString kTitel = QStringLiteral("Update");

void protokolliere(const tUpdateKontext& K, const QUrl& Adresse, int HttpStatus, const QString& Verfuegbar,
                   const QString& Ergebnis)
{
    // User name and password are cut from the address before it reaches the log. A dash stands for
    // a missing HTTP status or an unknown version.
    const QString text =
        QStringLiteral("Update-Prüfung: Adresse ") + Adresse.toString(QUrl::RemoveUserInfo) +
        QStringLiteral(", HTTP-Status ") + (HttpStatus > 0 ? QString::number(HttpStatus) : QStringLiteral("-")) +
        QStringLiteral(", installierte Version ") + K.InstallierteVersion + QStringLiteral(", verfügbare Version ") +
        (Verfuegbar.isEmpty() ? QStringLiteral("-") : Verfuegbar) + QStringLiteral(": ") + Ergebnis;
    SchreibeLog(QDir(K.TempPath).filePath(kUpdateLogDateiname), text);
}

tUpdateErgebnis fehler(const tUpdateKontext& K, const QUrl& Adresse, int HttpStatus, const QString& Grund)
{
    // Logged before the message is shown, so the entry does not depend on the user closing it.
    protokolliere(K, Adresse, HttpStatus, QString(), Grund);
    ZeigeMeldung(kTitel, QStringLiteral("Update-Fehler!\r\rDie Update-Information konnte nicht gelesen werden."),
                 QStringLiteral("~") + MeldungsDaten(Grund), miFehler, MeldungsButton::OK);
    return tUpdateErgebnis::Fehler;
}

} // namespace

QString UpdateInfoAdresse(const QString& UpdateAdresse)
{
    QString basis = UpdateAdresse.trimmed();
    // kUpdateInfoPfad begins with a slash, so a base ending in "/" or "//" would otherwise give an
    // address with doubled slashes.
    while (basis.endsWith(u'/'))
        basis.chop(1);
    return basis + kUpdateInfoPfad;
}

bool IstUpdatePruefungMoeglich(const tModulStartParameter& SP, const QString& UpdateAdresse)
{
    // An address of blanks alone counts as none, matching the trimming in UpdateInfoAdresse.
    return SP.EnableOnlineUpdate && !SP.VarnikzentralModus && !UpdateAdresse.trimmed().isEmpty();
}

tUpdateErgebnis PruefeAufUpdate(const tUpdateKontext& K, tUpdateAbruf& Abruf)
{
    // StrictMode makes a malformed address invalid instead of repairing it, so the check below
    // reports it.
    const QUrl adresse(UpdateInfoAdresse(K.UpdateAdresse), QUrl::StrictMode);
    QString grund;
    // Nothing has been asked yet, hence status 0, which the log shows as a dash.
    if (!IstErlaubteUpdateAdresse(adresse, grund))
        return fehler(K, adresse, 0, grund);
    const tAbrufErgebnis abruf = Abruf.Hole(adresse, K.Proxy);
    if (!abruf.Ok)
        return fehler(K, adresse, abruf.HttpStatus, abruf.Fehler);
    tUpdateInfo info;
    if (!LiesUpdateInfo(abruf.Daten, info, grund))
        return fehler(K, adresse, abruf.HttpStatus, grund);

    const QString versionen = QStringLiteral("Installierte Version: ") + MeldungsDaten(K.InstallierteVersion) +
                              QStringLiteral("\rVerfügbare Version: ") + MeldungsDaten(info.Version);
    if (!IstVersionsnummer(K.InstallierteVersion) || VergleicheVersion(info.Version, K.InstallierteVersion) <= 0) {
        protokolliere(K, adresse, abruf.HttpStatus, info.Version, QStringLiteral("keine neue Programmversion"));
        ZeigeMeldung(kTitel, QStringLiteral("Keine neue Programmversion verfügbar"), versionen, miInformation,
                     MeldungsButton::OK);
        return tUpdateErgebnis::KeineNeueVersion;
    }

    protokolliere(K, adresse, abruf.HttpStatus, info.Version,
                  QStringLiteral("neue Programmversion") +
                      (info.Datum.isEmpty() ? QString() : QStringLiteral(" vom ") + info.Datum));
    QString inhalt = versionen;
    if (!info.Hinweis.isEmpty())
        inhalt += QStringLiteral("\r\r") + MeldungsDaten(info.Hinweis);
    inhalt += QStringLiteral("\r\rDie Aktualisierung erfolgt über die Paketverwaltung des Systems.");
    const QString anweisung = QStringLiteral("Neue Programmversion verfügbar");
    // Without a usable page there is nothing to choose, so a plain message with OK is enough.
    if (info.Info.isEmpty()) {
        ZeigeMeldung(kTitel, anweisung, inhalt, miInformation, MeldungsButton::OK);
    } else {
        // The answers count from ErsteAuswahl in the order of the button texts: "Weitere
        // Informationen" is the first, OK the one after it. Reordering the texts means changing
        // both this value and the comparison below.
        const int ok = MeldungsErgebnis::ErsteAuswahl + 1;
        if (ZeigeAuswahl(kTitel, anweisung, inhalt, ok, 0, QStringLiteral("Weitere Informationen,OK"), miInformation) ==
            MeldungsErgebnis::ErsteAuswahl)
            UrlOeffner()->Oeffne(info.Info);
    }
    // The result says what was found; it is the same whether or not the user opened the page.
    return tUpdateErgebnis::NeueVersion;
}
