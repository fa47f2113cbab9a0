/*
 * Computes the forecasts of one class table and renders them as json, plain text, an aligned table
 * or data for form printing. A tBatchKlasse chains a data record, the table on it and the class
 * run on that; BerechneAlle fills the table under both versions, and the output methods then
 * choose one version through AusgabeVersion. The active version is state held by the table, so
 * methods that need a certain one set it first and leave it changed. Data rows start at 1; row 0
 * is skipped throughout.
 */
#include "cli/BatchKlasse.h"

#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PrognoseJSON.h"
#include "engine/PruefOrdnung.h"
#include "engine/Schuljahr.h"

// The options are kept by reference and must outlive the object. The callback set below captures
// this, so the object must stay at its address as long as FLauf may call it. FTabelle is built on
// FDat and FLauf on FTabelle, which ties the order of the members in the class.
tBatchKlasse::tBatchKlasse(const tBatchOptionen& Optionen, bool Host)
    : FOptionen(Optionen), FHost(Host), FTabelle(FDat), FLauf(FTabelle)
{
    FDat.Parameter.Steuerung.AnalyseModus = Host ? amVarnik : amDatei;
    FDat.Parameter.Analyse.LBNotenBerechnen = Optionen.LBNoten;
    FDat.Parameter.Analyse.PrognoseReihenfolge = Optionen.Reihenfolge;
    FSchuljahr = Optionen.Schuljahr > 0 ? Optionen.Schuljahr : AktuellesSchuljahr();
    FLauf.SetzeBeratungsModus(Optionen.Beratung);
    if (!Host)
        FLauf.SetzeZeilenErgaenzung([this](int R, tPrognoseBerechnung& PB) { Ergaenze(R, PB); });
}

void tBatchKlasse::BerechneAlle()
{
    QList<int> Zeilen;
    for (int R = 1; R < FTabelle.Zeilenzahl(); ++R)
        Zeilen << R;
    // The table has one active version at a time, hence two full passes; version 1 is still set
    // when they end.
    for (const int Version : {0, 1}) {
        FTabelle.SetzeAktPruefOrdID(Version);
        FLauf.BerechneZeilen(Zeilen);
    }
}

int tBatchKlasse::AusgabeVersion(int R) const
{
    // A value of -1 (auto) falls through to the choice by year group, where an empty year group
    // counts as 0.
    if (FOptionen.PruefOrdID >= 0)
        return FOptionen.PruefOrdID;
    return PruefOrdIDFuerJahrgang(Jahrgang(R).toInt(), FSchuljahr);
}

void tBatchKlasse::SchreibeJsonDokument(int R, QByteArray& Ausgabe)
{
    FTabelle.SetzeAktPruefOrdID(AusgabeVersion(R));
    FLauf.HoleZeile(R);
    // The student leads the document: a night's output is read without the
    // table beside it. The desktop's own export keeps its layout.
    PrognoseJSONAnhaengen(FLauf.Rechner(), Ausgabe, QByteArray("  " + SchuelerJSON(R).toUtf8() + ",\r\n"));
    // The list puts its own line end between two documents.
    Ausgabe.chop(2);
}

QString tBatchKlasse::SchuelerJSON(int R) const
{
    // An empty text is written as null, not as an empty json string.
    const auto Text = [](const QString& T) { return T.isEmpty() ? QStringLiteral("null") : JSONZeichenkette(T); };
    // A host class names its students by the host's id, a table by its "ID" cell.
    QString ID;
    if (FHost) {
        const int SID = FTabelle.GetVarnikSchuelerIDx(FTabelle.GetSI(R));
        ID = SID < 0 ? QStringLiteral("null") : QString::number(SID);
    } else {
        const QString Zelle = FTabelle.GetZeilenID(R).trimmed();
        bool Zahl = false;
        const qlonglong Wert = Zelle.toLongLong(&Zahl);
        // A whole number goes out unquoted and normalised: "007" becomes 7, while "A7" stays a
        // quoted string and an empty cell gives null.
        ID = Zahl ? QString::number(Wert) : Text(Zelle);
    }
    const QString Klasse = FHost ? FDat.Parameter.Steuerung.VarnikKlasse : QString();
    return QStringLiteral("\"schueler\": {\"id\": ") + ID + QStringLiteral(", \"name\": ") +
           Text(FTabelle.GetCellByHeader(R, QStringLiteral("Name"), true)) + QStringLiteral(", \"vorname\": ") +
           Text(FTabelle.GetCellByHeader(R, QStringLiteral("Vorname"), true)) + QStringLiteral(", \"klasse\": ") +
           Text(Klasse) + u'}';
}

QStringList tBatchKlasse::Dokumentation(int R)
{
    // The version is picked through the column name here, not by switching the active version of
    // the table.
    const QString Spalte = QStringLiteral("PE") + PruefOrdSuffix(AusgabeVersion(R));
    const QString Text = ErgebnisAlsText(FTabelle.GetCellByHeader(R, Spalte, false), true);
    QStringList Zeilen = Text.split(u'\r');
    Zeilen.removeIf([](const QString& Z) { return Z.trimmed() == u"Datum"; });
    while (!Zeilen.isEmpty() && Zeilen.last().trimmed().isEmpty())
        Zeilen.removeLast();
    return Zeilen;
}

QList<tPrognoseDaten> tBatchKlasse::PrognoseDaten()
{
    // Row 1 must exist, because its version is used for the whole class.
    if (FTabelle.Zeilenzahl() < 2)
        return {};
    FTabelle.SetzeAktPruefOrdID(AusgabeVersion(1));
    for (int R = 1; R < FTabelle.Zeilenzahl(); ++R)
        FTabelle.SetzeMarke(R, tMarke::An);
    FTabelle.PrognoseDatenFuellen(FLauf.Rechner());
    return FDat.dicPrognoseDaten.values();
}

QString tBatchKlasse::Jahrgang(int R) const
{
    // The row's own entry wins; the option only fills a gap.
    const QString JG = FTabelle.GetSchuelerJG(R);
    return JG.isEmpty() ? FOptionen.Jahrgang : JG;
}

// A grade file knows neither school year nor half-year; the options do.
void tBatchKlasse::Ergaenze(int R, tPrognoseBerechnung& PB) const
{
    PB.SetSchuljahr(FSchuljahr);
    // -1 tells the calculator that no half-year was given.
    PB.SetHalbjahr(FOptionen.Halbjahr > 0 ? FOptionen.Halbjahr : -1);
    if (FTabelle.GetSchuelerJG(R).isEmpty() && !FOptionen.Jahrgang.isEmpty())
        PB.SetASDJahrgang(FOptionen.Jahrgang);
}

QList<QStringList> BatchTabellenZeilen(tKlassenTabelle& T)
{
    const QStringList Spalten = {
        QStringLiteral("ID"),          QStringLiteral("Name"),        QStringLiteral("Vorname"),
        QStringLiteral("JG"),          QStringLiteral("Prognose/05"), QStringLiteral("NP/05"),
        QStringLiteral("Prognose/20"), QStringLiteral("NP/20"),       QStringLiteral("GP")};
    QList<QStringList> Zeilen{Spalten};
    for (int R = 1; R < T.Zeilenzahl(); ++R) {
        // Of each cell only the part before the first "//" is kept: "a//b" gives "a", and a cell
        // without it stays whole.
        QStringList Zeile;
        for (const QString& S : Spalten)
            Zeile << T.GetCellByHeader(R, S, false).section(QStringLiteral("//"), 0, 0);
        Zeilen << Zeile;
    }
    return Zeilen;
}

QByteArray BatchTabelle(const QList<QStringList>& Zeilen)
{
    QList<qsizetype> Breite;
    for (const QStringList& Z : Zeilen) {
        // Rows may differ in length; a longer one adds columns that start at width 0.
        Breite.resize(std::max(Breite.size(), Z.size()), 0);
        for (int i = 0; i < Z.size(); ++i)
            Breite[i] = qMax(Breite[i], Z[i].size());
    }
    QString Text;
    for (const QStringList& Z : Zeilen) {
        QString Zeile;
        // All cells but the last of a row are padded to the column width plus two, so a first
        // column of width 4 puts the second at offset 6.
        for (int i = 0; i < Z.size(); ++i)
            Zeile += i + 1 < Z.size() ? Z[i].leftJustified(Breite[i] + 2) : Z[i];
        Text += Zeile.trimmed() + u'\n';
    }
    return Text.toUtf8();
}

const tListenform& BatchJsonForm()
{
    static const tListenform Form{"[", ",\r\n", "\r\n", "\r\n]\r\n"};
    return Form;
}

const tListenform& BatchTextForm()
{
    static const tListenform Form{"", "\n\n", "", "\n"};
    return Form;
}

QByteArray BatchJsonTeil(tBatchKlasse& K)
{
    QByteArray Teil;
    // Each document, the first included, is led by the separator, so the parts of several classes
    // can be joined end to end; a table without data rows gives an empty part.
    for (int R = 1; R < K.Tabelle().Zeilenzahl(); ++R) {
        Teil += BatchJsonForm().Trenner;
        K.SchreibeJsonDokument(R, Teil);
    }
    return Teil;
}

QByteArray BatchTextTeil(tBatchKlasse& K)
{
    QByteArray Teil;
    for (int R = 1; R < K.Tabelle().Zeilenzahl(); ++R) {
        Teil += BatchTextForm().Trenner;
        Teil += K.Dokumentation(R).join(u'\n').toUtf8();
    }
    return Teil;
}
