#include "Buero.h"

#include "app/files/NotendateiDatei.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenLauf.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/KlassenExportAnsicht.h"
#include "engine/PrognoseBerechnung.h"
#include "export/GridExport.h"
#include "export/ZwischenablageExport.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <memory>

// What the program writes, it reads back: a demo class, computed, exported
// as the grid shows it (CSV, Excel, the clipboard's text) and as LibreOffice
// saves those exports again, then imported by the desktop and by the batch
// tool, gives every student the forecasts, re-examinations and "GP" the
// grade file gave.

namespace {

// A class table with its own data record, as the main window holds it.
struct tGeoeffneteKlasse
{
    tQZ4Dat Dat;
    tModulStartParameter Start;
    std::unique_ptr<tKlassenTabelle> Tabelle = std::make_unique<tKlassenTabelle>(Dat);
    std::unique_ptr<tDateiBefehle> Befehle = std::make_unique<tDateiBefehle>(*Tabelle, Start);

    // Both versions as F5 under each, in a fixed school year.
    void Berechne()
    {
        tKlassenLauf lauf(*Tabelle);
        lauf.SetzeZeilenErgaenzung([](int, tPrognoseBerechnung& PB) { PB.SetSchuljahr(2025); });
        QList<int> zeilen;
        for (int r = 1; r < Tabelle->Zeilenzahl(); ++r)
            zeilen << r;
        const int version = Tabelle->AktPruefOrdID();
        for (const int v : {0, 1}) {
            Tabelle->SetzeAktPruefOrdID(v);
            lauf.BerechneZeilen(zeilen);
        }
        Tabelle->SetzeAktPruefOrdID(version);
    }
};

// The cells compared, by the raw headers a grade file carries.
QStringList Vergleichsspalten(bool Vergleichsansicht, int Version)
{
    if (Vergleichsansicht)
        return {"Name", "Vorname", "Prognose/05", "NP/05", "Prognose/20", "NP/20", "GP"};
    // Without the comparison view the grid hides the other version's subjects:
    // only the version shown can come back.
    return Version == 0 ? QStringList{"Name", "Vorname", "Prognose/05", "NP/05"}
                        : QStringList{"Name", "Vorname", "Prognose/20", "NP/20"};
}

// Student ID -> the compared cells.
using tErgebnisse = QHash<QString, QStringList>;

tErgebnisse Ergebnisse(const tTextTabelle& T, const QStringList& Spalten)
{
    const QStringList kopf = T.Kopf();
    const auto spalte = [&kopf](const QString& K) {
        for (qsizetype i = 0; i < kopf.size(); ++i)
            if (kopf[i].section(QStringLiteral("//"), 0, 0) == K)
                return int(i);
        return -1;
    };
    tErgebnisse e;
    const int id = spalte(QStringLiteral("ID"));
    for (int r = 1; r <= T.AnzahlDatensaetze(); ++r) {
        QStringList zellen;
        for (const QString& s : Spalten)
            zellen << T.Zelle(r, spalte(s)).trimmed();
        e.insert(T.Zelle(r, id), zellen);
    }
    return e;
}

// The students whose cells differ, one line each; empty when none does.
std::string Abweichungen(const tErgebnisse& Ist, const tErgebnisse& Soll, const QStringList& Spalten)
{
    QStringList zeilen;
    if (Ist.size() != Soll.size())
        zeilen << QStringLiteral("%1 statt %2 Schüler").arg(Ist.size()).arg(Soll.size());
    for (auto it = Soll.cbegin(); it != Soll.cend(); ++it) {
        const QStringList ist = Ist.value(it.key());
        for (qsizetype i = 0; i < Spalten.size(); ++i)
            if (ist.value(i) != it.value().value(i))
                zeilen << QStringLiteral("ID %1 %2: %3 '%4' statt '%5'")
                              .arg(it.key(), it.value().value(0), Spalten[i], ist.value(i), it.value().value(i));
    }
    return zeilen.join(u'\n').toStdString();
}

struct tFall
{
    const char* Klasse;
    int Version;
    bool Vergleichsansicht;
    QString Name() const
    {
        return QStringLiteral("%1-%2%3").arg(QString::fromLatin1(Klasse),
                                             Version == 0 ? QStringLiteral("05") : QStringLiteral("20"),
                                             Vergleichsansicht ? QStringLiteral("-vergleich") : QString());
    }
};

// A file the test reads back, and where it came from.
struct tRueckweg
{
    QString Datei;
    QString Herkunft;
};

class Rundreise : public tTestOrdner
{
protected:
    // The demo class opened as the desktop opens a grade file, computed, shown
    // under the case's version and view.
    void Oeffne(tGeoeffneteKlasse& K, const tFall& F)
    {
        tKlassenAnalyseProgParameter& ansicht = K.Dat.Parameter.KlassenAnalyse;
        ansicht.PruefOrdID = F.Version;
        ansicht.VergleichsAnsicht = F.Vergleichsansicht;
        K.Dat.Parameter.Allgemein.GPSpalteEinblenden = true;
        const QString kopie = Pfad(QString::fromLatin1(F.Klasse) + QStringLiteral(".qz4l"));
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-") + QString::fromLatin1(F.Klasse) +
                                    QStringLiteral(".qz4l"),
                                kopie));
        ASSERT_TRUE(K.Befehle->NotendateiOeffnen(kopie));
        K.Berechne();
        // The user switches to the case's version (F12) after opening.
        ansicht.PruefOrdID = F.Version;
        K.Tabelle->SpaltenAnsichtAnwenden();
        ASSERT_EQ(K.Tabelle->AktPruefOrdID(), F.Version);
    }

    // The batch tool on a file: its grade-file output, and its note.
    tTextTabelle Batchlauf(const QString& Datei, QString& Fehlerausgabe)
    {
        QProcess lauf;
        lauf.start(QStringLiteral(QZ4_PROGNOSE_EXE),
                   {QStringLiteral("--schuljahr"), QStringLiteral("2025"), QStringLiteral("--format"),
                    QStringLiteral("notendatei"), QStringLiteral("-o"), Pfad(QStringLiteral("batch.qz4l")), Datei});
        EXPECT_TRUE(lauf.waitForFinished(60000));
        Fehlerausgabe = QString::fromUtf8(lauf.readAllStandardError());
        EXPECT_EQ(lauf.exitCode(), 0) << Fehlerausgabe.toStdString();
        tTextTabelle gelesen;
        EXPECT_TRUE(bool(LiesNotendatei(Pfad(QStringLiteral("batch.qz4l")), QString(), gelesen, u';')));
        return gelesen;
    }

    tSkriptPresenter m_meldungen;
};

} // namespace

TEST_F(Rundreise, ExporteUndIhreBuerokopienLesenSichGleichZurueck)
{
    // clang-format off
    const tFall faelle[] = {
        {"08a", 0, false}, {"08a", 1, false}, {"08a", 1, true},
        {"09a", 0, false}, {"09a", 1, false}, {"09a", 0, true},
        {"10a", 0, false}, {"10a", 1, false}, {"10a", 1, true},
    };
    // clang-format on

    // Every export first, so that LibreOffice converts them all in a few runs.
    QHash<QString, tErgebnisse> erwartet;
    QHash<QString, QList<tRueckweg>> rueckwege;
    QStringList csv, xlsx, zwischenablage;
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.Name().toStdString());
        tGeoeffneteKlasse k;
        Oeffne(k, f);
        erwartet.insert(f.Name(),
                        Ergebnisse(k.Tabelle->AlsTextTabelle(), Vergleichsspalten(f.Vergleichsansicht, f.Version)));
        // Not everything the grid holds is shown, and what is shown is what goes out.
        ASSERT_FALSE(k.Tabelle->SpalteVersteckt(k.Tabelle->CbH(QStringLiteral("GP"), false)));

        tKlassenExportAnsicht ansicht(*k.Tabelle, false);
        const QString basis = Pfad(f.Name());
        ASSERT_TRUE(ExportiereGrid(ansicht, u'C', basis + QStringLiteral(".csv")));
        ASSERT_TRUE(ExportiereGrid(ansicht, u'E', basis + QStringLiteral(".xlsx")));
        // What the clipboard holds, as a teacher pastes it into a text file.
        Schreibe(basis + QStringLiteral("-zwischenablage.csv"), ErzeugeTabText(ansicht).toUtf8());
        csv << basis + QStringLiteral(".csv");
        xlsx << basis + QStringLiteral(".xlsx");
        zwischenablage << basis + QStringLiteral("-zwischenablage.csv");
        rueckwege[f.Name()] = {{basis + QStringLiteral(".csv"), QStringLiteral("CSV-Export")},
                               {basis + QStringLiteral(".xlsx"), QStringLiteral("Excel-Export")},
                               {basis + QStringLiteral("-zwischenablage.csv"), QStringLiteral("Zwischenablage")}};
    }

    tBuero buero;
    const QStringList xls = buero.Konvertiere(xlsx, QStringLiteral("xls"), Pfad(QStringLiteral("lo-xls")));
    // Saved as CSV in UTF-8: the default character set, Windows-1252, has no "ć" for Petrović.
    const QStringList csvAusXlsx = buero.Konvertiere(xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                     Pfad(QStringLiteral("lo-csv")));
    const QStringList xlsxAusCsv = buero.Konvertiere(csv, QStringLiteral("xlsx"), Pfad(QStringLiteral("lo-xlsx")),
                                                     QStringLiteral("CSV:59,34,76,1"));
    const QStringList xlsxAusText = buero.Konvertiere(zwischenablage, QStringLiteral("xlsx"),
                                                      Pfad(QStringLiteral("lo-text")), QStringLiteral("CSV:9,34,76,1"));
    for (int i = 0; i < int(std::size(faelle)); ++i) {
        QList<tRueckweg>& r = rueckwege[faelle[i].Name()];
        r << tRueckweg{xls.value(i), QStringLiteral("LibreOffice .xls aus dem Excel-Export")}
          << tRueckweg{csvAusXlsx.value(i), QStringLiteral("LibreOffice .csv aus dem Excel-Export")}
          << tRueckweg{xlsxAusCsv.value(i), QStringLiteral("LibreOffice .xlsx aus dem CSV-Export")}
          << tRueckweg{xlsxAusText.value(i), QStringLiteral("LibreOffice .xlsx aus der Zwischenablage")};
    }

    for (const tFall& f : faelle) {
        const QStringList spalten = Vergleichsspalten(f.Vergleichsansicht, f.Version);
        const tErgebnisse& soll = erwartet.value(f.Name());
        ASSERT_FALSE(soll.isEmpty());
        for (const tRueckweg& weg : rueckwege.value(f.Name())) {
            SCOPED_TRACE((f.Name() + QStringLiteral(", ") + weg.Herkunft).toStdString());

            // The desktop's "Import", then F5 under both versions.
            tGeoeffneteKlasse k;
            m_meldungen.Leeren();
            ASSERT_TRUE(k.Befehle->LeistungsdatenImportieren(-2, weg.Datei));
            const QString hinweis = m_meldungen.Letzte().Inhalt;
            EXPECT_FALSE(hinweis.contains(QStringLiteral("ohne Zuordnung"))) << hinweis.toStdString();
            k.Berechne();
            EXPECT_EQ(Abweichungen(Ergebnisse(k.Tabelle->AlsTextTabelle(), spalten), soll, spalten), "");

            // The batch tool: the same forecasts, and its note names no column it could not read.
            QString fehler;
            EXPECT_EQ(Abweichungen(Ergebnisse(Batchlauf(weg.Datei, fehler), spalten), soll, spalten), "");
            EXPECT_TRUE(fehler.contains(QStringLiteral("Spalten konnten zugeordnet werden."))) << fehler.toStdString();
            EXPECT_FALSE(fehler.contains(QStringLiteral("ohne Zuordnung"))) << fehler.toStdString();
        }
    }
}

TEST_F(Rundreise, WordRtfUndPdfDerKlasse10aInLibreOffice)
{
    // 10a as the grid shows it after F5, exported as a teacher would and
    // opened by LibreOffice: Word and RTF fit the page as the PDF export does,
    // every name stays whole, and the PDF's text is the text written.
    tGeoeffneteKlasse k;
    Oeffne(k, {"10a", 1, false});
    tKlassenExportAnsicht ansicht(*k.Tabelle, false, QStringLiteral("Leistungsübersicht: klasse-10a.qz4l - KLW-SI 20"));
    for (const QChar format : {u'W', u'R', u'P', u'H'})
        ASSERT_TRUE(ExportiereGrid(ansicht, format, Pfad(QStringLiteral("10a"))));

    tBuero buero;
    const QStringList pdf = buero.Konvertiere({Pfad(QStringLiteral("10a.docx")), Pfad(QStringLiteral("10a.rtf"))},
                                              QStringLiteral("pdf"), Pfad(QStringLiteral("lo-pdf")));
    const auto lies = [](const QString& Programm, const QStringList& Argumente) {
        QProcess p;
        p.start(Programm, Argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << Programm.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const auto seiten = [&lies](const QString& Datei) {
        const QString info = lies(QStringLiteral("pdfinfo"), {Datei});
        return info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
    };
    const int pdfSeiten = seiten(Pfad(QStringLiteral("10a.pdf")));
    ASSERT_GE(pdfSeiten, 1);

    QStringList namen;
    for (int r = 1; r < k.Tabelle->Zeilenzahl(); ++r)
        namen << k.Tabelle->GetCellByHeader(r, QStringLiteral("Name"), true)
              << k.Tabelle->GetCellByHeader(r, QStringLiteral("Vorname"), true);
    struct tDokument
    {
        QString Name;
        QString Pdf;
    };
    for (const tDokument& d :
         {tDokument{QStringLiteral("Word"), pdf.value(0)}, tDokument{QStringLiteral("RTF"), pdf.value(1)},
          tDokument{QStringLiteral("PDF-Export"), Pfad(QStringLiteral("10a.pdf"))}}) {
        SCOPED_TRACE(d.Name.toStdString());
        EXPECT_LE(seiten(d.Pdf), pdfSeiten);
        const QString text = lies(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), d.Pdf, QStringLiteral("-")});
        const QStringList woerter = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& n : namen)
            EXPECT_TRUE(woerter.contains(n)) << n.toStdString() << " nicht als ganzes Wort gefunden";
        EXPECT_TRUE(text.contains(QStringLiteral("Leistungsübersicht: klasse-10a.qz4l - KLW-SI 20")));
    }
    const QString exportText =
        lies(QStringLiteral("pdftotext"), {Pfad(QStringLiteral("10a.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(exportText.contains(QStringLiteral("Pfeiffer")));
    EXPECT_TRUE(exportText.contains(QStringLiteral("Zofia")));

    // The HTML names a font family browsers and office programs know.
    const QString html = QString::fromUtf8(Inhalt(Pfad(QStringLiteral("10a.htm"))));
    EXPECT_FALSE(html.contains(QStringLiteral("'Sans Serif'")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p style=\"font-weight:bold;"))) << html.left(400).toStdString();
}
