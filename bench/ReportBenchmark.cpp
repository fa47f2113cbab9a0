// Letters of one class through the shipped "Prognosebrief": 28 students (two
// parents each for every third) into one PDF and into 28 PDFs. Each run pays
// the office program's start with a fresh profile, as every run of the
// program does.
#include "engine/Prognose.h"
#include "printing/ReportErzeugung.h"

#include <benchmark/benchmark.h>

namespace {

// The student keys run from 1 to this number in both klasse() and lauf(), so the two loops stay in
// step only while they share it.
constexpr int kSchueler = 28;

// Answers the report's questions from code alone. The student and address answers depend on
// nothing but SID, so every run prints the same data.
class tBenchHost : public tReportHostDienste
{
public:
    tVarnikdaten Schule() override
    {
        tVarnikdaten d;
        d.Schulbezeichnung1 = QStringLiteral("Gesamtschule am Lindenhof");
        d.Schulbezeichnung2 = QStringLiteral("Sekundarstufen I und II");
        d.SchulOrt = QStringLiteral("Emsbühren");
        return d;
    }
    QByteArray SchulLogo() override { return {}; }
    std::optional<tVarnikSchueler> Schueler(int SID) override
    {
        tVarnikSchueler s;
        s.ID = SID;
        // Odd keys get 3 and even keys 4, which splits the 28 students into 14 of each.
        s.Geschlecht = SID % 2 ? 3 : 4;
        s.ASDJahrgang = QStringLiteral("10");
        s.Geburtsdatum = QStringLiteral("13.10.2009");
        return s;
    }
    bool LADaten(int, int, int, tVarnikLADaten&) override { return false; }
    QStringList ErzAdressen(int SID) override
    {
        QStringList l{QStringLiteral("Frau —  — Muster%1 — Eva —  —  —  —  — Weg %1 — 48999").arg(SID)};
        // Keys 3, 6 up to 27 get a second address: nine students, so 37 addresses for the class.
        if (SID % 3 == 0)
            l << QStringLiteral("Herr —  — Muster%1 — Jan —  —  —  —  — Gasse %1 — 48999").arg(SID);
        return l;
    }
};

QList<tPrognoseDaten> klasse()
{
    QList<tPrognoseDaten> k;
    for (int i = 1; i <= kSchueler; ++i) {
        tPrognoseDaten p;
        p.Nachname = QStringLiteral("Muster%1").arg(i);
        p.Vorname = QStringLiteral("Kind%1").arg(i);
        p.Klasse = QStringLiteral("10a");
        // Cycles through the values 1 to 5: i = 4 gives 5, i = 5 gives 1.
        p.Prognose = PrognoseToText(tPrognose(1 + i % 5));
        p.VarnikSchuelerIDx = i;
        p.AnzahlFaecher = 20;
        // Subjects are filled from index 1 to 20, matching AnzahlFaecher; index 0 stays as
        // constructed.
        for (int f = 1; f <= 20; ++f) {
            p.Faecher[f].Kuerzel = QStringLiteral("F%1").arg(f);
            // Every third subject has no grade, six of the twenty. The others get 1 to 5, for
            // example 5 for f = 4 and 1 for f = 5.
            p.Faecher[f].Note = f % 3 ? QString::number(1 + f % 5) : QString();
        }
        k << p;
    }
    return k;
}

// Template, host and class are prepared before the loop and stay out of the measured time; the
// loop holds the generator's construction and the PDF output.
void lauf(benchmark::State& State, bool Einzeln)
{
    tReportVorlage vorlage;
    QString fehler;
    // QZ4_VORLAGEN_DIR must expand to a string literal, because it is joined to the file name at
    // compile time.
    if (!vorlage.Lade(QStringLiteral(QZ4_VORLAGEN_DIR "/Prognosebrief.odt"), fehler)) {
        State.SkipWithError(fehler.toUtf8().constData());
        return;
    }
    tBenchHost host;
    const QList<tPrognoseDaten> schueler = klasse();
    QList<int> schluessel;
    // Position i - 1 holds key i, the same order as the students in the list handed over with it.
    for (int i = 1; i <= kSchueler; ++i)
        schluessel << i;
    for (auto _ : State) {
        tReportErzeugung erzeugung(vorlage, tReportAuftrag{2024, 2, true, false}, host);
        QByteArray pdf;
        QList<QByteArray> pdfs;
        const bool ok = Einzeln ? erzeugung.Einzeldokumente(schueler, schluessel, pdfs, fehler)
                                : erzeugung.Sammeldokument(schueler, pdf, fehler);
        if (!ok) {
            // SkipWithError does not leave the loop by itself, so the return has to follow.
            State.SkipWithError(fehler.toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(pdf);
        benchmark::DoNotOptimize(pdfs);
    }
}

void BM_KlasseInEinePdf(benchmark::State& State)
{
    lauf(State, false);
}
void BM_KlasseJeSchuelerEinePdf(benchmark::State& State)
{
    lauf(State, true);
}

} // namespace

// One iteration per benchmark, as a run is slow. Wall-clock time is reported because work done in
// the office program's own process would not show up in this process's CPU time.
BENCHMARK(BM_KlasseInEinePdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_KlasseJeSchuelerEinePdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
