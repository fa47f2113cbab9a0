#include "cli/Batchlauf.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/NotendateiDatei.h"
#include "app/files/NotendateiSchreiber.h"
#include "app/files/Verschluesselung.h"
#include "app/messages/Meldung.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"
#include "cli/BatchBriefe.h"
#include "cli/BatchEingabe.h"
#include "cli/BatchHostlauf.h"
#include "cli/BatchKlasse.h"
#include "engine/Schuljahr.h"
#include "printing/ReportHostDienste.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const QString kTitel = QStringLiteral("qz4-prognose");

bool IstVerschluesselteAusgabe(const tBatchOptionen& Optionen)
{
    return Optionen.Format == tBatchOptionen::tFormat::Notendatei &&
           QFileInfo(Optionen.Ausgabe).suffix().compare(u"qz4c", Qt::CaseInsensitive) == 0;
}

} // namespace

int FuehreBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe)
{
    if (!Optionen.PruefeVorlage.isEmpty())
        return PruefeBatchVorlage(Optionen.PruefeVorlage);
    if (Optionen.HostModus())
        return FuehreHostBatchlaufAus(Optionen, Ausgabe);
    QString Passwort;
    if (!BatchPasswort(Optionen, Passwort))
        return BatchStatus::EingabeNichtLesbar;
    if (IstVerschluesselteAusgabe(Optionen) && Passwort.isEmpty()) {
        ZeigeMeldung(
            kTitel, QStringLiteral("Kein Passwort für die verschlüsselte Ausgabe"),
            QStringLiteral("Geben Sie es mit --passwort-datei oder in der Umgebungsvariablen QZ4_PASSWORT an."),
            miFehler, MeldungsButton::OK);
        return BatchStatus::Aufruffehler;
    }

    auto Klasse = std::make_unique<tBatchKlasse>(Optionen, false);
    if (!LadeBatchEingabe(Optionen, Passwort, Klasse->Tabelle()))
        return BatchStatus::EingabeNichtLesbar;
    Klasse->BerechneAlle();
    if (!Optionen.Vorlage.isEmpty()) {
        tOhneHostDienste ohneHost;
        return SchreibeBatchBriefe(Optionen, Klasse->PrognoseDaten(), ohneHost,
                                   Optionen.Schuljahr > 0 ? Optionen.Schuljahr : AktuellesSchuljahr(),
                                   Optionen.Halbjahr, nullptr);
    }

    switch (Optionen.Format) {
    case tBatchOptionen::tFormat::Tabelle:
        Ausgabe = BatchTabelle(BatchTabellenZeilen(Klasse->Tabelle()));
        break;
    case tBatchOptionen::tFormat::Json:
        Ausgabe = BatchJson(BatchJsonDokumente(*Klasse));
        break;
    case tBatchOptionen::tFormat::Text:
        Ausgabe = BatchText(BatchDokumente(*Klasse));
        break;
    case tBatchOptionen::tFormat::Notendatei:
        Ausgabe = NotendateiInhalt(Klasse->Tabelle().AlsTextTabelle());
        break;
    }
    return BatchStatus::Erfolg;
}

int SchreibeBatchAusgabe(const tBatchOptionen& Optionen, const QByteArray& Ausgabe)
{
    // Letters and checks go to their own files and to standard error.
    if (!Optionen.Vorlage.isEmpty() || !Optionen.PruefeVorlage.isEmpty())
        return BatchStatus::Erfolg;
    if (Optionen.Ausgabe.isEmpty()) {
        QFile Standard;
        if (!Standard.open(stdout, QIODevice::WriteOnly) || Standard.write(Ausgabe) != Ausgabe.size())
            return BatchStatus::AusgabeFehler;
        return BatchStatus::Erfolg;
    }
    if (IstVerschluesselteAusgabe(Optionen)) {
        QString Passwort;
        BatchPasswort(Optionen, Passwort);
        return ErfolgOderMeldung(VerschluesseleInDatei(Ausgabe, Optionen.Ausgabe, Passwort), kTitel)
                   ? BatchStatus::Erfolg
                   : BatchStatus::AusgabeFehler;
    }
    if (const tDateiErgebnis Geschrieben = SchreibeAtomar(Optionen.Ausgabe, Ausgabe); !Geschrieben) {
        ZeigeMeldung(kTitel, QStringLiteral("Ausgabe kann nicht geschrieben werden"),
                     MeldungsDaten(Optionen.Ausgabe) + QStringLiteral("\r") + MeldungsDaten(Geschrieben.Grund),
                     miFehler, MeldungsButton::OK);
        return BatchStatus::AusgabeFehler;
    }
    return BatchStatus::Erfolg;
}
