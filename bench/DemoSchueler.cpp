/*
 * Reads the demo grade files and turns each data row into a calculator of its own. The header row
 * supplies the column positions; names, options and subject grades are then set row by row. A file
 * that cannot be opened is reported on stderr and skipped, so the result may be short or empty,
 * which the benchmarks test for.
 */
#include "DemoSchueler.h"

#include "engine/Note.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// A field of the grade file: ";"-separated, optionally in double quotes.
QStringList Felder(const QString& Zeile)
{
    QStringList Teile = Zeile.split(u';');
    // Quotes are removed only as a pair: "2" in quotes becomes 2, while a lone quote character
    // stays. The line is split first, so a value must not contain a semicolon.
    for (QString& Teil : Teile)
        if (Teil.size() >= 2 && Teil.startsWith(u'"') && Teil.endsWith(u'"'))
            Teil = Teil.mid(1, Teil.size() - 2);
    return Teile;
}

void LadeDatei(const QString& Pfad, int PruefOrdID, std::vector<tPrognoseBerechnung>& Schueler)
{
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Demo-Datei fehlt: %s\n", qPrintable(Pfad));
        return;
    }
    QString Text = QString::fromUtf8(Datei.readAll());
    // A byte order mark left in the text would stick to the first column name, and indexOf() would
    // miss that column.
    if (Text.startsWith(QChar(0xFEFF)))
        Text.remove(0, 1);
    const QStringList Zeilen = Text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (Zeilen.isEmpty())
        return;
    const QString Kopf = Zeilen.first();
    const QStringList Spalten = Felder(Kopf);
    // A missing column gives -1, for which value() below returns an empty string instead of
    // failing.
    const qsizetype SpalteName = Spalten.indexOf(QStringLiteral("Name"));
    const qsizetype SpalteVorname = Spalten.indexOf(QStringLiteral("Vorname"));
    const qsizetype SpalteJG = Spalten.indexOf(QStringLiteral("JG"));

    for (qsizetype z = 1; z < Zeilen.size(); ++z) {
        const QStringList Werte = Felder(Zeilen.at(z));
        tPrognoseBerechnung PB;
        PB.SetFachSpalten(Kopf);
        PB.SetZusaetzlicheFS(tPrognoseBerechnung::StandardZusaetzlicheFS().join(u','));
        PB.ClearFGNoten();
        PB.SetNachname(Werte.value(SpalteName));
        PB.SetVorName(Werte.value(SpalteVorname));
        // "klasse-08a.qz4l" has the base name "klasse-08a"; the part after the first hyphen gives
        // the class "08a".
        PB.SetKlasse(QFileInfo(Pfad).baseName().section(u'-', 1));
        PB.SetASDJahrgang(Werte.value(SpalteJG));
        PB.SetSchuljahr(2024);
        PB.SetAbschnitt(2);
        PB.SetHalbjahr(2);
        PB.SetPruefOrdID(PruefOrdID);
        PB.SetHTMLCodierung(true);
        PB.SetFullDokuMode(true);
        PB.SetNPFullDokuMode(true);
        PB.SetNPAutoCalcMode(true);
        PB.SetLBNotenBerechnen(true);
        PB.SetVorspannAusgeben(true);
        for (int i = 1; i <= PB.AnzahlFaecher(); ++i) {
            // F is a copy, so the changes count only after SetFach() at the end of the loop.
            tPFach F = PB.GetFach(i);
            // Column numbers count from 1.
            if (F.NotenSpalte > 0)
                F.Note = Werte.value(F.NotenSpalte - 1);
            if (F.NivSpalte > 0)
                F.Niveau = Werte.value(F.NivSpalte - 1);
            // An empty cell keeps the subject name that F already has.
            if (F.FachSpalte > 0 && !Werte.value(F.FachSpalte - 1).isEmpty())
                F.Fach = Werte.value(F.FachSpalte - 1);
            // Derived from the grade, so it has to follow the reading of Note.
            F.FGNote = NoteToFGNote(F.Note);
            // The snapshots come last, when grade, FGNote and level have their loaded values.
            F.Org.Note = F.Init.Note = F.Note;
            F.Org.FGNote = F.Init.FGNote = F.FGNote;
            F.Org.Niveau = F.Init.Niveau = F.Niveau;
            PB.SetFach(i, F);
        }
        Schueler.push_back(std::move(PB));
    }
}

} // namespace

std::vector<tPrognoseBerechnung> LadeDemoSchueler(int PruefOrdID)
{
    std::vector<tPrognoseBerechnung> Schueler;
    // QZ4_DEMO_DIR has to be defined by the build as a string literal.
    const QDir Ordner(QStringLiteral(QZ4_DEMO_DIR));
    for (const QString& Name :
         {QStringLiteral("klasse-08a.qz4l"), QStringLiteral("klasse-09a.qz4l"), QStringLiteral("klasse-10a.qz4l")})
        LadeDatei(Ordner.filePath(Name), PruefOrdID, Schueler);
    return Schueler;
}
