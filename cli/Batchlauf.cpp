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
#include "cli/BatchWorker.h"
#include "engine/Schuljahr.h"
#include "printing/ReportHostDienste.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kTitel = QStringLiteral("qz4-prognose");

// Asked both before the computation and when writing, so that both steps agree on whether a
// password is needed. Without an output file the suffix is empty and the answer is false.
bool IstVerschluesselteAusgabe(const tBatchOptionen& Optionen)
{
    return Optionen.Format == tBatchOptionen::tFormat::Notendatei &&
           QFileInfo(Optionen.Ausgabe).suffix().compare(u"qz4c", Qt::CaseInsensitive) == 0;
}

// A block is the share of rows a worker takes at a time: small enough that
// the workers finish together, large enough that its class table's set-up
// does not count.
constexpr int kBlockZeilen = 64;

// The rows of the grade table spread over the workers in blocks, each worker
// with its own class table and calculator; every row is computed as in a
// table of its own, so the output is the same for any number of workers.
// The input's rows are freed by the workers as their blocks are taken over:
// freeing a large table all at once after the last block held up the end.
void BerechneBloecke(const tBatchOptionen& Optionen, tBatchEingabe& Eingabe, QByteArray& Ausgabe,
                     const tAusgabeWeiter& Weiter)
{
    const int Datensaetze = Eingabe.Datensaetze();
    const int Bloecke = std::max(1, (Datensaetze + kBlockZeilen - 1) / kBlockZeilen);
    const int Worker = BatchWorkerZahl(Optionen.Worker, Bloecke);
    std::vector<std::unique_ptr<tBatchKlasse>> Klassen;
    for (int w = 0; w < Worker; ++w)
        Klassen.push_back(std::make_unique<tBatchKlasse>(Optionen, false));

    using tFormat = tBatchOptionen::tFormat;
    const tFormat Format = Optionen.Format;
    const tListenform& Form = Format == tFormat::Json ? BatchJsonForm() : BatchTextForm();
    tGeordneteAusgabe Liste(Ausgabe, Bloecke, Form, Weiter);
    // Table and grade file need every row before the first can be written.
    std::vector<QList<QStringList>> Zeilen(size_t(Format == tFormat::Tabelle ? Bloecke : 0));
    std::vector<tTextTabelle> Tabellen(size_t(Format == tFormat::Notendatei ? Bloecke : 0));

    // Detached here once, so that the workers touch only their own rows.
    QStringList* EingabeZeilen = Eingabe.Datei.Zeilen.data();
    VerteileAufWorker(Bloecke, Worker, [&](int w, int b) {
        tBatchKlasse& K = *Klassen[size_t(w)];
        const int Von = 1 + b * kBlockZeilen;
        const int Bis = std::min(Von + kBlockZeilen, Datensaetze + 1);
        FuelleBatchTabelle(Eingabe, Von, Bis, K.Tabelle());
        for (int R = Von; R < Bis; ++R)
            EingabeZeilen[R] = QStringList();
        K.BerechneAlle();
        switch (Format) {
        case tFormat::Tabelle:
            Zeilen[size_t(b)] = BatchTabellenZeilen(K.Tabelle());
            break;
        case tFormat::Json:
            Liste.Fertig(b, BatchJsonTeil(K));
            break;
        case tFormat::Text:
            Liste.Fertig(b, BatchTextTeil(K));
            break;
        case tFormat::Notendatei:
            Tabellen[size_t(b)] = K.Tabelle().AlsTextTabelle();
            break;
        }
    });

    switch (Format) {
    case tFormat::Tabelle: {
        QList<QStringList> Alle = Zeilen.front();
        for (size_t b = 1; b < Zeilen.size(); ++b)
            Alle.append(Zeilen[b].mid(1)); // each block repeats the headers
        Ausgabe = BatchTabelle(Alle);
        break;
    }
    case tFormat::Json:
    case tFormat::Text:
        Liste.Abschliessen();
        break;
    case tFormat::Notendatei: {
        tTextTabelle Alle = std::move(Tabellen.front());
        for (size_t b = 1; b < Tabellen.size(); ++b)
            Alle.Zeilen.append(Tabellen[b].Zeilen.mid(1));
        Ausgabe = NotendateiInhalt(Alle);
        break;
    }
    }
}

// The outcome of writing the output file, with its message when it failed.
int MeldeAusgabe(const tBatchOptionen& Optionen, const tDateiErgebnis& Geschrieben)
{
    if (Geschrieben)
        return BatchStatus::Erfolg;
    ZeigeMeldung(kTitel, QStringLiteral("Ausgabe kann nicht geschrieben werden"),
                 MeldungsDaten(Optionen.Ausgabe) + QStringLiteral("\r") + MeldungsDaten(Geschrieben.Grund), miFehler,
                 MeldungsButton::OK);
    return BatchStatus::AusgabeFehler;
}

} // namespace

int FuehreBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe, const tAusgabeWeiter& Weiter)
{
    if (!Optionen.PruefeVorlage.isEmpty())
        return PruefeBatchVorlage(Optionen.PruefeVorlage);
    if (Optionen.HostModus())
        return FuehreHostBatchlaufAus(Optionen, Ausgabe, nullptr, Weiter);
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

    auto Vorlage = std::make_unique<tBatchKlasse>(Optionen, false);
    tBatchEingabe Eingabe;
    if (!LiesBatchEingabe(Optionen, Passwort, Vorlage->Tabelle(), Eingabe))
        return BatchStatus::EingabeNichtLesbar;
    // Letters are rendered for every student of the table in one run of the office program.
    if (!Optionen.Vorlage.isEmpty()) {
        FuelleBatchTabelle(Eingabe, 1, Eingabe.Datensaetze() + 1, Vorlage->Tabelle());
        Vorlage->BerechneAlle();
        tOhneHostDienste ohneHost;
        return SchreibeBatchBriefe(Optionen, Vorlage->PrognoseDaten(), ohneHost,
                                   Optionen.Schuljahr > 0 ? Optionen.Schuljahr : AktuellesSchuljahr(),
                                   Optionen.Halbjahr, nullptr);
    }
    Vorlage.reset();
    BerechneBloecke(Optionen, Eingabe, Ausgabe, Weiter);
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
    return MeldeAusgabe(Optionen, SchreibeAtomar(Optionen.Ausgabe, Ausgabe));
}

int FuehreBatchlaufAusUndSchreibe(const tBatchOptionen& Optionen)
{
    const auto Geschafft = [](int Status) {
        return Status == BatchStatus::Erfolg || Status == BatchStatus::ZurueckschreibFehler;
    };
    // Letters and checks write no output of their own.
    if (Optionen.Ausgabe.isEmpty() || IstVerschluesselteAusgabe(Optionen) || !Optionen.Vorlage.isEmpty() ||
        !Optionen.PruefeVorlage.isEmpty()) {
        QByteArray Ausgabe;
        const int Status = FuehreBatchlaufAus(Optionen, Ausgabe);
        if (!Geschafft(Status))
            return Status;
        const int Geschrieben = SchreibeBatchAusgabe(Optionen, Ausgabe);
        return Geschrieben != BatchStatus::Erfolg ? Geschrieben : Status;
    }
    int Status = BatchStatus::Erfolg;
    const tDateiErgebnis Geschrieben = SchreibeAtomar(Optionen.Ausgabe, [&](QIODevice& Geraet) {
        // Called by the workers one after the other, and at the end for the rest.
        bool Fehlerfrei = true;
        const auto Weiter = [&](QByteArrayView Teil) {
            Fehlerfrei = Fehlerfrei && Geraet.write(Teil.data(), Teil.size()) == Teil.size();
            if (Fehlerfrei)
                SchreibeSchonZurPlatte(Geraet);
        };
        QByteArray Rest;
        Status = FuehreBatchlaufAus(Optionen, Rest, Weiter);
        if (!Geschafft(Status))
            return false;
        Weiter(Rest);
        return Fehlerfrei;
    });
    if (!Geschafft(Status))
        return Status;
    const int Ergebnis = MeldeAusgabe(Optionen, Geschrieben);
    return Ergebnis != BatchStatus::Erfolg ? Ergebnis : Status;
}
