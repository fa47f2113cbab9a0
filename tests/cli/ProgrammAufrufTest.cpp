/*
 * Starts the built executables as child processes and judges them by exit status, standard output
 * and standard error. Most tests go through Starte and take their input from the demo folder, from
 * the regression data or from files that Schreibe puts into a temporary folder. The exit statuses
 * expected here are 0 for success, 2 for a wrong call, 3 for input that cannot be used and 4 for
 * output that cannot be written. The paths of programs and data come from macros that the build
 * has to define.
 */
#include "support/TestPfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The batch tool as a user runs it: the real executable on real files.
namespace {

// What a finished run leaves behind. Ausgabe stays raw bytes, so that tests can check line ends, a
// byte order mark or two runs for equality; Fehler is decoded because it is searched for German
// texts.
struct tLauf
{
    int Status = -1;
    QByteArray Ausgabe;
    QString Fehler;
};

// Runs the batch tool to its end and returns both streams apart from each other. The password
// travels in the environment, not in the arguments, so that it does not mix with the options under
// test.
tLauf Starte(const QStringList& Argumente, const QString& Passwort = {})
{
    QProcess Prozess;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    // A variable set in the shell that runs the tests would otherwise reach the child, and the
    // case without a password could not be tested.
    Umgebung.remove(QStringLiteral("QZ4_PASSWORT"));
    if (!Passwort.isEmpty())
        Umgebung.insert(QStringLiteral("QZ4_PASSWORT"), Passwort);
    Prozess.setProcessEnvironment(Umgebung);
    Prozess.start(QStringLiteral(QZ4_PROGNOSE_EXE), Argumente);
    // ASSERT cannot be used in a function that returns a value. After a failure or the 60 seconds
    // the test is marked as failed, but the caller still gets a result and carries on.
    EXPECT_TRUE(Prozess.waitForFinished(60000));
    return {Prozess.exitCode(), Prozess.readAllStandardOutput(), QString::fromUtf8(Prozess.readAllStandardError())};
}

// The macro must be a string literal, as it is joined with "/demo/" at compile time.
QString Demo(const QString& Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + Name;
}

// Writes the bytes unchanged and returns the full path. An existing file of that name is replaced.
// The QFile closes on return, so the content is on its way to the file system before a child
// process opens it; the folder object must live until that process has ended.
QString Schreibe(const QTemporaryDir& Ordner, const QString& Name, const QByteArray& Inhalt)
{
    const QString Pfad = Ordner.filePath(Name);
    QFile Datei(Pfad);
    EXPECT_TRUE(Datei.open(QIODevice::WriteOnly));
    Datei.write(Inhalt);
    return Pfad;
}

} // namespace

TEST(Programmaufruf, TabelleDerDemoklasse)
{
    const tLauf Lauf = Starte({QStringLiteral("--beratung"), Demo(QStringLiteral("klasse-10a.qz4l"))});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    // The text ends with a line feed, which would add an empty last piece; skipping empty parts
    // makes the count below a count of printed lines.
    const QStringList Zeilen = QString::fromUtf8(Lauf.Ausgabe).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(Zeilen.size(), 27); // header and 26 students
    EXPECT_TRUE(Zeilen[0].startsWith(u"ID  Name"));
    EXPECT_TRUE(Zeilen[0].endsWith(u"GP"));
    // A student whose forecast differs between the versions is marked in "GP".
    int Unterschiede = 0;
    // The comparison counts as 0 or 1. The header is left out with mid(1).
    for (const QString& Z : Zeilen.mid(1))
        Unterschiede += Z.endsWith(u" X");
    EXPECT_GE(Unterschiede, 1);
    // A re-examination possibility appears with its subject.
    EXPECT_TRUE(QString::fromUtf8(Lauf.Ausgabe).contains(u"EESA: LBNW"));
}

TEST(Programmaufruf, JsonEinDokumentJeSchueler)
{
    const tLauf Lauf = Starte({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--pruefordnung"),
                               QStringLiteral("20"), Demo(QStringLiteral("klasse-09a.qz4l"))});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    QJsonParseError Fehler;
    const QJsonDocument Dokument = QJsonDocument::fromJson(Lauf.Ausgabe, &Fehler);
    ASSERT_EQ(Fehler.error, QJsonParseError::NoError) << Fehler.errorString().toStdString();
    ASSERT_TRUE(Dokument.isArray());
    const QJsonArray Schueler = Dokument.array();
    ASSERT_EQ(Schueler.size(), 28);
    // The number from the command line must reach each of the documents: "20" shows up as "KLW-SI
    // 20".
    for (const QJsonValue& S : Schueler) {
        const QJsonObject Eingabe = S.toObject().value(u"input").toObject();
        EXPECT_EQ(Eingabe.value(u"klw-s1").toString(), u"KLW-SI 20");
        EXPECT_EQ(Eingabe.value(u"jahrgang").toString(), u"09");
    }
    // The student leads each document; a grade table knows no class.
    EXPECT_TRUE(Lauf.Ausgabe.startsWith("[\r\n{\r\n  \"schueler\": {\"id\": 1, \"name\": "));
    // The check above works on raw bytes because line ends and the order of the keys are lost in
    // parsing; from here on the parsed values are enough.
    const QJsonObject Erster = Schueler.first().toObject().value(u"schueler").toObject();
    EXPECT_EQ(Erster.value(u"id").toInt(), 1);
    EXPECT_FALSE(Erster.value(u"name").toString().isEmpty());
    EXPECT_FALSE(Erster.value(u"vorname").toString().isEmpty());
    // A missing key would give an undefined value, for which isNull() is false. The key must
    // therefore be present and hold null.
    EXPECT_TRUE(Erster.value(u"klasse").isNull());
    // Id 1 first, id 28 last and 28 documents in all: the documents keep the order of the
    // students.
    EXPECT_EQ(Schueler.last().toObject().value(u"schueler").toObject().value(u"id").toInt(), 28);
}

TEST(Programmaufruf, TextOhneDatum)
{
    const tLauf Lauf = Starte({QStringLiteral("--format=text"), Demo(QStringLiteral("klasse-08a.qz4l"))});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    const QString Text = QString::fromUtf8(Lauf.Ausgabe);
    // The label stands once in the text of each student, so its count is the number of students.
    EXPECT_EQ(Text.count(QStringLiteral("Name     : ")), 24);
    EXPECT_FALSE(Text.contains(u"Datum"));
    EXPECT_TRUE(Text.contains(u"\n\nName     : "));
    // Unlike the JSON output, which ends its lines with CR LF, the text has plain line feeds.
    EXPECT_FALSE(Text.contains(u'\r'));
}

TEST(Programmaufruf, NotendateiUndVerschluesselteNotendatei)
{
    QTemporaryDir Ordner;
    // This file serves three times: as the result of the first run, as the input for the encrypted
    // one, and as the plain text to compare with.
    const QString Klar = Ordner.filePath(QStringLiteral("ergebnis.qz4l"));
    tLauf Lauf = Starte({QStringLiteral("--format"), QStringLiteral("notendatei"), QStringLiteral("-o"), Klar,
                         Demo(QStringLiteral("klasse-10a.qz4l"))});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    QFile Datei(Klar);
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = Datei.readAll();
    // The three bytes are the UTF-8 byte order mark. The last escape ends at "I" because that is
    // no hex digit; a header starting with a letter from A to F would be swallowed by it and need
    // a split literal.
    EXPECT_TRUE(Inhalt.startsWith("\xEF\xBB\xBFID;Name;Vorname;"));
    EXPECT_TRUE(Inhalt.contains("MSAQ"));

    // Written encrypted with the password file, read back with the environment.
    const QString PasswortDatei = Schreibe(Ordner, QStringLiteral("pw.txt"), "Geheim#2024\n");
    // The password file ends with a line feed, the variable used for reading back does not. Both
    // must lead to the same password, so the line end may not become part of it.
    const QString Verschluesselt = Ordner.filePath(QStringLiteral("ergebnis.qz4c"));
    Lauf = Starte({QStringLiteral("--format"), QStringLiteral("notendatei"), QStringLiteral("--passwort-datei"),
                   PasswortDatei, QStringLiteral("-o"), Verschluesselt, Klar});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    QFile Chiffrat(Verschluesselt);
    ASSERT_TRUE(Chiffrat.open(QIODevice::ReadOnly));
    // The column names open the plain file, so finding them here would mean that the content was
    // stored readable.
    EXPECT_FALSE(Chiffrat.readAll().contains("Name;Vorname"));

    const tLauf Klartext = Starte({Klar});
    const tLauf AusChiffrat = Starte({Verschluesselt}, QStringLiteral("Geheim#2024"));
    ASSERT_EQ(AusChiffrat.Status, 0) << AusChiffrat.Fehler.toStdString();
    // Compared byte for byte: the detour through the encrypted file may not change the table at
    // all.
    EXPECT_EQ(AusChiffrat.Ausgabe, Klartext.Ausgabe);

    // A wrong and a missing password both give status 3, but for the missing one the message must
    // say so.
    const tLauf Falsch = Starte({Verschluesselt}, QStringLiteral("falsch"));
    EXPECT_EQ(Falsch.Status, 3);
    EXPECT_FALSE(Falsch.Fehler.isEmpty());
    const tLauf Ohne = Starte({Verschluesselt});
    EXPECT_EQ(Ohne.Status, 3);
    EXPECT_TRUE(Ohne.Fehler.contains(u"Kein Passwort"));
}

TEST(Programmaufruf, CsvMitFachkuerzeln)
{
    QTemporaryDir Ordner;
    const QString Csv = Schreibe(Ordner, QStringLiteral("klasse.csv"),
                                 "ID;Name;Vorname;JG;D-Niv;D;E-Niv;E;M-Niv;M;WPU-Fach;WPU-Note;LBNW;GL;SP\r\n"
                                 "1;Muster;Mia;10;E;2;E;2;E;2;F6;2;2;2;2\r\n"
                                 "2;Beispiel;Ben;10;G;5;G;5;G;6;AL;5;5;5;4\r\n");
    const tLauf Lauf = Starte({QStringLiteral("--pruefordnung"), QStringLiteral("05"), Csv});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    const QStringList Zeilen = QString::fromUtf8(Lauf.Ausgabe).split(u'\n', Qt::SkipEmptyParts);
    // One header line and two students.
    ASSERT_EQ(Zeilen.size(), 3);
    EXPECT_TRUE(Zeilen[1].contains(u"Muster"));
    // The bare codes filled the grade columns: the strong student gets more than
    // the first qualification that every grade-10 student holds.
    EXPECT_TRUE(Zeilen[1].contains(u"EESA")) << Zeilen[1].toStdString();
    // "EESA" contains "ESA", so a plain search would also accept the higher qualification. The two
    // spaces on each side pin the cell to exactly "ESA".
    EXPECT_TRUE(Zeilen[2].contains(u"  ESA  ")) << Zeilen[2].toStdString();
}

TEST(Programmaufruf, ImporthinweisAufDerFehlerausgabe)
{
    // A table not in the default layout: what could not be read is said on
    // standard error, the forecasts still go to standard output.
    QTemporaryDir Ordner;
    const QString Csv = Schreibe(Ordner, QStringLiteral("klasse.csv"),
                                 "ID;Name;Vorname;JG;Niv.;D;XY-Note;Bemerkung\r\n"
                                 "1;Muster;Mia;10;E;2;3;fleißig\r\n");
    const tLauf Lauf = Starte({Csv});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    EXPECT_TRUE(QString::fromUtf8(Lauf.Ausgabe).contains(u"Muster"));
    // The file has 8 columns, two of which find no place, which leaves the 6 in the message.
    // "Niv." is among the 6: the list of columns without data starts only with E-Niv, so the level
    // in front of D was taken as D's. Only the start of that list is compared.
    EXPECT_TRUE(Lauf.Fehler.contains(u"Datenimport: Daten wurden importiert !: 6 von 52 Spalten konnten zugeordnet "
                                     u"werden.\nNicht zugeordnete Spalten: E-Niv, E, M-Niv"))
        << Lauf.Fehler.toStdString();
    EXPECT_TRUE(
        Lauf.Fehler.contains(u"\nSpalten der Datei ohne Zuordnung: XY-Note (Noten ohne passendes Fach), Bemerkung\n"))
        << Lauf.Fehler.toStdString();

    // The program's own grade file says nothing.
    const tLauf Eigene = Starte({Demo(QStringLiteral("klasse-10a.qz4l"))});
    ASSERT_EQ(Eigene.Status, 0);
    EXPECT_TRUE(Eigene.Fehler.isEmpty()) << Eigene.Fehler.toStdString();
}

TEST(Programmaufruf, ZusaetzlicheFremdspracheOhneKatalogZaehltNicht)
{
    // Without a subject catalogue F6, L6, L8, S8 and N8 are additional foreign
    // languages: ignored for the first qualification, whichever row holds them.
    const QByteArray Kopf =
        "ID;Name;Vorname;JG;D-Niv;D-Note;E-Niv;E-Note;M-Niv;M-Note;WPU-Fach;WPU-Note;LBNW-Note;BI-Note;CH-Niv;"
        "CH-Note;PH-Niv;PH-Note;GL-Note;EK-Note;GE-Note;PK-Note;WP-Note;LBAL-Note;AT-Note;AW-Note;AH-Note;TC-Note;"
        "HW-Note;RePP-Note;SP-Note;KU-Note;MU-Note;EGSN-Fach;EGSN-Note;EF1-Fach;EF1-Note;EF2-Fach;EF2-Note;EF3-Fach;"
        "EF3-Note\r\n";
    // clang-format off
    struct Fall { const char* name; QByteArray zeile; const char* kuerzel; };
    // The cells belong to the columns of Kopf by position, so a column added there shifts both
    // rows. Each row has 4 in D and M and three 5s: BI, EK and the additional language. Ignoring
    // the language leaves two 5s. The kuerzel names the subject to look up in the JSON input;
    // nullptr skips that step.
    const Fall faelle[] = {
        {"F6 im Wahlpflichtfach", "1;Test;A;09;;4;;;;4;F6;5;;5;;;;;;5;;;;;;;;;;;;;;;;;;;;;", "WP1"},
        {"S8 als Ergänzungsfach", "3;Test;C;09;;4;;;;4;;;;5;;;;;;5;;;;;;;;;;;;;;;;S8;5;;;;;;", nullptr},
    };
    // clang-format on
    QTemporaryDir Ordner;
    // Each row runs under both regulations, four runs in all. They reuse one file name, which
    // works because each run has ended before the file is written again.
    for (const Fall& f : faelle) {
        for (const char* Version : {"05", "20"}) {
            SCOPED_TRACE(std::string(f.name) + ", KLW-SI " + Version);
            const QString Csv = Schreibe(Ordner, QStringLiteral("a.csv"), Kopf + f.zeile + "\r\n");
            const tLauf Lauf =
                Starte({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--pruefordnung"),
                        QString::fromLatin1(Version), QStringLiteral("--schuljahr"), QStringLiteral("2023"), Csv});
            ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
            const QJsonObject Dokument = QJsonDocument::fromJson(Lauf.Ausgabe).array().at(0).toObject();
            const QJsonObject Prognose = Dokument.value("Prognose").toObject();
            EXPECT_EQ(Prognose.value("abschluss").toString(), "ESA");
            // As with the class above, the key must be there and hold null; a missing key would
            // fail.
            EXPECT_TRUE(Prognose.value("npFaecher").isNull());
            EXPECT_TRUE(Dokument.value("ESA").toObject().value("erworben").toBool());
            if (!f.kuerzel)
                continue;
            // The loop checks only the subject it is looking for. Without this flag a list that
            // lacks the subject would pass unnoticed.
            bool Gefunden = false;
            for (const QJsonValue Fach : Dokument.value("input").toObject().value("faecher").toArray()) {
                if (Fach.toObject().value("kuerzel").toString() != QLatin1String(f.kuerzel))
                    continue;
                Gefunden = true;
                // The subject is ignored for the qualification but must still be marked as a
                // foreign language: it is listed under WP1, the elective, and not under its own
                // code F6.
                EXPECT_TRUE(Fach.toObject().value("istFremdsprache").toBool());
            }
            EXPECT_TRUE(Gefunden);
        }
    }
}

TEST(Programmaufruf, DatumJenseitsDesKalenders)
{
    // A date cell the spreadsheet cannot show stays its number; the rest is read.
    const tLauf Lauf = Starte({QStringLiteral(QZ4_DATA_DIR "/fuzz-regress/xlsx-grosses-datum.xlsx")});
    // One unreadable date must not fail the whole file, so the run has to succeed.
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    const QStringList Zeilen = QString::fromUtf8(Lauf.Ausgabe).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(Zeilen.size(), 2);
    // The line starts with the ID column, so this is the cell that held the date, printed as the
    // bare number.
    EXPECT_TRUE(Zeilen[1].startsWith(u"1e+300 ")) << Zeilen[1].toStdString();
}

TEST(Programmaufruf, UebergrosseAberHarmloseTabellen)
{
    // Absurd, but nothing wrong with them: each is read whole. A grade is
    // its first character, however long the text behind it.
    QTemporaryDir Ordner;
    const QByteArray Kopf = "ID;Name;Vorname;JG;D-Note;E-Note;M-Note";
    // 1 << 20 is 1,048,576 bytes in a single cell.
    const QByteArray Megabyte(1 << 20, 'x');
    QByteArray Spalten = Kopf;
    QByteArray Werte = "1;Muster;Eva;09;3;3;3";
    // Header and values grow together, one cell each per pass, so that the columns S0 to S99999
    // stay in line with their values.
    for (int i = 0; i < 100000; ++i) {
        Spalten += ";S" + QByteArray::number(i);
        Werte += ";1";
    }
    // clang-format off
    struct Fall { const char* name; QByteArray inhalt; QStringList namen; QStringList mathe; };
    // The second student's maths grade in the first case is a megabyte of the digit 4 and must be
    // read as 4, not as an overflowing number. The lists give the expected name and maths grade
    // for each student in file order.
    const Fall faelle[] = {
        {"Zelle von 1 MB",    Kopf + "\r\n1;" + Megabyte + ";Eva;09;3;3;3\r\n2;Muster;Udo;09;2;2;" + QByteArray(1 << 20, '4') + "\r\n",
         {QString::fromLatin1(Megabyte), "Muster"}, {"3", "4"}},
        {"100.000 Spalten",   Spalten + "\r\n" + Werte + "\r\n", {"Muster"}, {"3"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString Datei = Schreibe(Ordner, QStringLiteral("gross.csv"), f.inhalt);
        const tLauf Lauf = Starte({QStringLiteral("--format"), QStringLiteral("json"), Datei});
        ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
        const QJsonArray Schueler = QJsonDocument::fromJson(Lauf.Ausgabe).array();
        // Has to stop the test on failure, since the loop uses the same index for namen and mathe.
        ASSERT_EQ(Schueler.size(), f.namen.size());
        for (qsizetype i = 0; i < Schueler.size(); ++i) {
            const QJsonObject Eingabe = Schueler[i].toObject()[QStringLiteral("input")].toObject();
            const QJsonArray Faecher = Eingabe[QStringLiteral("faecher")].toArray();
            // Only D, E and M count as subjects, even with 100,000 more columns filled. The size
            // also guards the access to Faecher[2], which is maths, the third grade in the header.
            ASSERT_EQ(Faecher.size(), 3);
            EXPECT_EQ(Faecher[2].toObject()[QStringLiteral("note")].toInt(), f.mathe[i].toInt());
            // The name is looked for in the first entry of the forecast's log.
            EXPECT_TRUE(Schueler[i].toObject()[QStringLiteral("Prognose")].toObject()[QStringLiteral("log")].toArray()[0]
                            .toString().contains(f.namen[i]));
        }
    }
}

// The output file is written while the workers compute, but only a finished
// run replaces it: a failed run or an unwritable target keeps what was there.
TEST(Programmaufruf, AusgabedateiNurNachGelungenemLauf)
{
    QTemporaryDir Ordner;
    // The target exists beforehand with a known content, so that a run that touches it can be told
    // from one that does not.
    const QString Ziel = Schreibe(Ordner, QStringLiteral("ergebnis.json"), "vorher");
    // Opens the file anew on each call, because a successful run may have put another file in its
    // place. A file that is gone gives empty bytes, which do not pass for "vorher".
    const auto Inhalt = [&Ziel] {
        QFile Datei(Ziel);
        return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
    };
    const QStringList Json = {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--worker"),
                              QStringLiteral("3")};

    // The input is missing, so the run fails with 3 after the target has been named, and the old
    // content must still be there.
    tLauf Lauf = Starte(Json + QStringList{QStringLiteral("-o"), Ziel, Ordner.filePath(QStringLiteral("fehlt.qz4l"))});
    EXPECT_EQ(Lauf.Status, 3);
    EXPECT_EQ(Inhalt(), "vorher");

    // Here the input is good and the folder of the target does not exist: the fault lies with the
    // output, hence 4 and not 3.
    Lauf = Starte(Json + QStringList{QStringLiteral("-o"), Ordner.filePath(QStringLiteral("gibtsnicht/x.json")),
                                     Demo(QStringLiteral("klasse-09a.qz4l"))});
    EXPECT_EQ(Lauf.Status, 4);
    EXPECT_TRUE(Lauf.Fehler.contains(u"Ausgabe kann nicht geschrieben werden")) << Lauf.Fehler.toStdString();

    // The reference: the same class and the same options, written to standard output.
    const tLauf AufStandard = Starte(Json + QStringList{Demo(QStringLiteral("klasse-09a.qz4l"))});
    Lauf = Starte(Json + QStringList{QStringLiteral("-o"), Ziel, Demo(QStringLiteral("klasse-09a.qz4l"))});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler.toStdString();
    EXPECT_TRUE(Lauf.Ausgabe.isEmpty());
    // The two runs happen at different moments and their output may carry the time, such as
    // 01.02.2024 10:20:30. These stamps are cut from both sides; everything else must agree.
    static const QRegularExpression Zeit(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    EXPECT_EQ(QString::fromUtf8(Inhalt()).replace(Zeit, QString()),
              QString::fromUtf8(AufStandard.Ausgabe).replace(Zeit, QString()));
}

TEST(Programmaufruf, FehlerUndRueckgabewerte)
{
    QTemporaryDir Ordner;
    const QString Fremd = Schreibe(Ordner, QStringLiteral("fremd.csv"), "Artikel;Preis\r\nApfel;1\r\n");
    const QString Leer = Schreibe(Ordner, QStringLiteral("leer.csv"), "");
    const QString Geheim = Schreibe(Ordner, QStringLiteral("geheim.txt"), "geheim\n");
    // Builds the path of a file from the regression data.
    const auto Kaputt = [](const char* Name) {
        return QStringLiteral(QZ4_DATA_DIR "/fuzz-regress/") + QLatin1String(Name);
    };
    // clang-format off
    struct Fall { const char* name; QStringList args; int status; const char* meldung; };
    // The status tells a wrong call from a bad file: 2 means that the arguments were refused, 3
    // that a file they name could not be used. For the last row the reading breaks off, yet the
    // tool itself must survive and still report it with 3. Adding a row needs a piece of the
    // expected message, not all of it.
    const Fall faelle[] = {
        {"ohne Datei",         {},                                               2, "Keine Notentabelle angegeben"},
        {"unbekannte Option",  {"--xyz", Fremd},                                 2, "Unbekannte Option: --xyz"},
        {"fehlende Datei",     {Ordner.filePath("gibtsnicht.qz4l")},             3, "Datei nicht gefunden"},
        {"keine Spalte passt", {Fremd},                                          3, "Keine passende Spalte gefunden"},
        {"leere Datei",        {Leer},                                           3, ""},
        {"Passwortdatei fehlt",{"--passwort-datei", Ordner.filePath("x"), Fremd}, 3, "Passwortdatei kann nicht gelesen werden"},
        // Files that once crashed the tool or filled the memory.
        {"Verweis aus der Mappe", {Kaputt("xlsx-ziel-ausserhalb.xlsx")},  3, "führt aus der Arbeitsmappe hinaus"},
        {"Zeilennummer zu groß",  {Kaputt("xlsx-zeile-zu-gross.xlsx")},   3, "über die letzte mögliche Zeile 1048576 hinaus"},
        {"Zellen bis XFD",        {Kaputt("xlsx-2000-zeilen-bis-XFD.xlsx")}, 3, "hat mehr als 2.000.000 Zellen"},
        {"entpackt zu groß",      {"--passwort-datei", Geheim, Kaputt("qz4c-entpackt-2GB-kennwort-geheim.qz4c")}, 3, "größer als 64 MB"},
        {"xls-Leser stürzt ab",   {Kaputt("xls-segv.xls")},                 3, "Das Lesen der Datei ist abgebrochen"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tLauf Lauf = Starte(f.args);
        EXPECT_EQ(Lauf.Status, f.status);
        // Nothing may reach standard output when a run fails, so that a program reading from it
        // never takes part of a result for a whole one.
        EXPECT_TRUE(Lauf.Ausgabe.isEmpty());
        EXPECT_FALSE(Lauf.Fehler.isEmpty());
        EXPECT_TRUE(Lauf.Fehler.contains(QString::fromUtf8(f.meldung))) << Lauf.Fehler.toStdString();
        EXPECT_FALSE(Lauf.Fehler.contains(u'\r')) << "ein Wagenrücklauf überschreibt die Zeile im Terminal";
    }
    // Help that was asked for is no error: it goes to standard output with status 0, whereas a
    // call without arguments ends with 2.
    const tLauf Hilfe = Starte({QStringLiteral("--hilfe")});
    EXPECT_EQ(Hilfe.Status, 0);
    EXPECT_TRUE(Hilfe.Ausgabe.startsWith("Aufruf: qz4-prognose"));
}

// Both programs answer "--version" with their name, version and build time,
// without a display and without reading any start parameter.
TEST(ProgrammAufruf, VersionBeiderProgramme)
{
    // The anchors make this cover the whole output, so an additional line before or after the
    // answer fails. The first group catches the program's name for the comparison below.
    const QRegularExpression zeile(QStringLiteral(
        "^(qz4|qz4-prognose) [0-9]+(\\.[0-9]+)+ \\(erstellt am [0-3][0-9]\\.[01][0-9]\\.[0-9]{4} [0-9:]{8}\\)\n$"));
    for (const QString& programm : {QStringLiteral(QZ4_PROGNOSE_EXE), QStringLiteral(QZ4_DESKTOP_EXE)}) {
        SCOPED_TRACE(programm.toStdString());
        // Starte is not used here: it runs only the batch tool, and this test needs its own
        // environment and working folder.
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // With neither a display nor a chosen Qt platform, the desktop program has to answer
        // before it tries to open a connection to a window system.
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        prozess.setProcessEnvironment(umgebung);
        QTemporaryDir arbeit;
        // A parameter file in the working folder must not hide the answer.
        Schreibe(arbeit, QStringLiteral("QZ4.cfg"), "OFFLINE\n");
        prozess.setWorkingDirectory(arbeit.path());
        prozess.start(programm, {QStringLiteral("--version")});
        // ASSERT is possible here because a test body returns nothing.
        ASSERT_TRUE(prozess.waitForFinished(30000));
        EXPECT_EQ(prozess.exitCode(), 0);
        const QString ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
        const QRegularExpressionMatch treffer = zeile.match(ausgabe);
        EXPECT_TRUE(treffer.hasMatch()) << ausgabe.toStdString();
        // The pattern accepts either name for either program; this ties the name to the executable
        // that was started.
        EXPECT_EQ(treffer.captured(1), QFileInfo(programm).fileName());
        // Silence on standard error also rules out a complaint about the parameter file or the
        // missing display.
        EXPECT_TRUE(prozess.readAllStandardError().isEmpty());
    }
}
