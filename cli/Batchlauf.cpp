#include "cli/Batchlauf.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/files/NotendateiDatei.h"
#include "app/files/NotendateiSchreiber.h"
#include "app/files/Verschluesselung.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenLauf.h"
#include "classview/KlassenTabelle.h"
#include "cli/BatchEingabe.h"
#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PrognoseJSON.h"
#include "engine/PruefOrdnung.h"
#include "engine/Schuljahr.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const QString kTitel = QStringLiteral("qz4-prognose");

// The table of one batch run and the class run that computes it, set up from the options.
class tBatchKlasse
{
public:
    explicit tBatchKlasse(const tBatchOptionen& Optionen) : FOptionen(Optionen), FTabelle(FDat), FLauf(FTabelle)
    {
        FDat.Parameter.Steuerung.AnalyseModus = amDatei;
        FDat.Parameter.Analyse.LBNotenBerechnen = Optionen.LBNoten;
        FDat.Parameter.Analyse.PrognoseReihenfolge = Optionen.Reihenfolge;
        FSchuljahr = Optionen.Schuljahr > 0 ? Optionen.Schuljahr : AktuellesSchuljahr();
        FLauf.SetzeBeratungsModus(Optionen.Beratung);
        FLauf.SetzeZeilenErgaenzung([this](int R, tPrognoseBerechnung& PB) { Ergaenze(R, PB); });
    }

    tKlassenTabelle& Tabelle() { return FTabelle; }

    // Every row under both versions, as the comparison view shows them.
    void BerechneAlle()
    {
        QList<int> Zeilen;
        for (int R = 1; R < FTabelle.Zeilenzahl(); ++R)
            Zeilen << R;
        for (const int Version : {0, 1}) {
            FTabelle.SetzeAktPruefOrdID(Version);
            FLauf.BerechneZeilen(Zeilen);
        }
    }

    // The version of the json and text output for a row.
    int AusgabeVersion(int R) const
    {
        if (FOptionen.PruefOrdID >= 0)
            return FOptionen.PruefOrdID;
        return PruefOrdIDFuerJahrgang(Jahrgang(R).toInt(), FSchuljahr);
    }

    QByteArray JsonDokument(int R)
    {
        FTabelle.SetzeAktPruefOrdID(AusgabeVersion(R));
        FLauf.HoleZeile(R);
        return PrognoseJSON(FLauf.Rechner());
    }

    // The plain documentation as lines; the header line "Datum" is left out,
    // so that two runs can be compared.
    QStringList Dokumentation(int R)
    {
        const QString Spalte = QStringLiteral("PE") + PruefOrdSuffix(AusgabeVersion(R));
        const QString Text = ErgebnisAlsText(FTabelle.GetCellByHeader(R, Spalte, false), true);
        QStringList Zeilen = Text.split(u'\r');
        Zeilen.removeIf([](const QString& Z) { return Z.trimmed() == u"Datum"; });
        while (!Zeilen.isEmpty() && Zeilen.last().trimmed().isEmpty())
            Zeilen.removeLast();
        return Zeilen;
    }

private:
    QString Jahrgang(int R) const
    {
        const QString JG = FTabelle.GetSchuelerJG(R);
        return JG.isEmpty() ? FOptionen.Jahrgang : JG;
    }

    // A grade file knows neither school year nor half-year; the options do.
    void Ergaenze(int R, tPrognoseBerechnung& PB) const
    {
        PB.SetSchuljahr(FSchuljahr);
        PB.SetHalbjahr(FOptionen.Halbjahr > 0 ? FOptionen.Halbjahr : -1);
        if (FTabelle.GetSchuelerJG(R).isEmpty() && !FOptionen.Jahrgang.isEmpty())
            PB.SetASDJahrgang(FOptionen.Jahrgang);
    }

    const tBatchOptionen& FOptionen;
    tQZ4Dat FDat;
    tKlassenTabelle FTabelle;
    tKlassenLauf FLauf;
    int FSchuljahr = 0;
};

QByteArray AlsTabelle(tKlassenTabelle& T)
{
    const QStringList Spalten = {
        QStringLiteral("ID"),          QStringLiteral("Name"),        QStringLiteral("Vorname"),
        QStringLiteral("JG"),          QStringLiteral("Prognose/05"), QStringLiteral("NP/05"),
        QStringLiteral("Prognose/20"), QStringLiteral("NP/20"),       QStringLiteral("GP")};
    QList<QStringList> Zeilen{Spalten};
    for (int R = 1; R < T.Zeilenzahl(); ++R) {
        QStringList Zeile;
        for (const QString& S : Spalten)
            Zeile << T.GetCellByHeader(R, S, false).section(QStringLiteral("//"), 0, 0);
        Zeilen << Zeile;
    }
    QList<qsizetype> Breite(Spalten.size(), 0);
    for (const QStringList& Z : Zeilen)
        for (int i = 0; i < Z.size(); ++i)
            Breite[i] = qMax(Breite[i], Z[i].size());
    QString Text;
    for (const QStringList& Z : Zeilen) {
        QString Zeile;
        for (int i = 0; i < Z.size(); ++i)
            Zeile += i + 1 < Z.size() ? Z[i].leftJustified(Breite[i] + 2) : Z[i];
        Text += Zeile.trimmed() + u'\n';
    }
    return Text.toUtf8();
}

QByteArray AlsJson(tBatchKlasse& K)
{
    QByteArray Text = "[";
    for (int R = 1; R < K.Tabelle().Zeilenzahl(); ++R) {
        Text += R == 1 ? "\r\n" : ",\r\n";
        Text += K.JsonDokument(R).trimmed();
    }
    Text += "\r\n]\r\n";
    return Text;
}

QByteArray AlsText(tBatchKlasse& K)
{
    QStringList Dokumente;
    for (int R = 1; R < K.Tabelle().Zeilenzahl(); ++R)
        Dokumente << K.Dokumentation(R).join(u'\n');
    return (Dokumente.join(QStringLiteral("\n\n")) + u'\n').toUtf8();
}

bool IstVerschluesselteAusgabe(const tBatchOptionen& Optionen)
{
    return Optionen.Format == tBatchOptionen::tFormat::Notendatei &&
           QFileInfo(Optionen.Ausgabe).suffix().compare(u"qz4c", Qt::CaseInsensitive) == 0;
}

} // namespace

int FuehreBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe)
{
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

    auto Klasse = std::make_unique<tBatchKlasse>(Optionen);
    if (!LadeBatchEingabe(Optionen, Passwort, Klasse->Tabelle()))
        return BatchStatus::EingabeNichtLesbar;
    Klasse->BerechneAlle();

    switch (Optionen.Format) {
    case tBatchOptionen::tFormat::Tabelle:
        Ausgabe = AlsTabelle(Klasse->Tabelle());
        break;
    case tBatchOptionen::tFormat::Json:
        Ausgabe = AlsJson(*Klasse);
        break;
    case tBatchOptionen::tFormat::Text:
        Ausgabe = AlsText(*Klasse);
        break;
    case tBatchOptionen::tFormat::Notendatei:
        Ausgabe = NotendateiInhalt(Klasse->Tabelle().AlsTextTabelle());
        break;
    }
    return BatchStatus::Erfolg;
}

int SchreibeBatchAusgabe(const tBatchOptionen& Optionen, const QByteArray& Ausgabe)
{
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
