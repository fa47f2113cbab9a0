/*
 * Turns the argument list of the batch tool into a checked set of options or one error message,
 * and supplies the help text. LiesBatchOptionen walks the list once, fetching values through Wert
 * and checking each on its own; only then does it check how the options fit together, first the
 * letter options, then those of the host or the table run. The first error found ends the reading,
 * and the options are handed over only when no error was met. Callers tell the two outcomes apart
 * by the error text, which stays empty on success.
 */
#include "cli/BatchOptionen.h"

#include <QRegularExpression>

namespace {

// Both texts go into one arg call, which replaces the markers in a single pass; a value that
// itself contains "%1" is therefore shown as typed.
QString Unbekannt(const QString& Option, const QString& Wert)
{
    return QStringLiteral("Ungültiger Wert für %1: '%2'").arg(Option, Wert);
}

// Accepts "--name wert" and "--name=wert"; advances i past the value.
std::optional<QString> Wert(const QStringList& Argumente, qsizetype& i, const QString& Name, QString& Fehler)
{
    const QString& arg = Argumente[i];
    // The split is at the first equals sign, so "--fachersetzungen=EF1=S8" yields "EF1=S8".
    // Nothing after the sign still counts as a value: "--pdf=" yields an empty string, not an
    // error.
    const qsizetype gleich = arg.indexOf(QLatin1Char('='));
    if (gleich >= 0)
        return arg.mid(gleich + 1);
    // Only the end of the list counts as a missing value. A following argument is taken whatever
    // it looks like, even if it starts with a dash.
    if (i + 1 >= Argumente.size()) {
        Fehler = QStringLiteral("Für %1 fehlt der Wert").arg(Name);
        return std::nullopt;
    }
    // The caller's index moves onto the value, so that the loop does not read it again as an
    // option or a file name.
    return Argumente[++i];
}

// The letter options belong together: a template with exactly one target.
QString PruefeBriefOptionen(const tBatchOptionen& O)
{
    // True if at least one target is named; without a template that alone is an error, and with
    // neither the run simply prints no letters.
    const bool ziel = !O.PdfDatei.isEmpty() || O.Dokumente;
    if (O.Vorlage.isEmpty())
        return ziel ? QStringLiteral("--pdf und --dokumente gelten nur mit --vorlage") : QString();
    // The negation binds before the comparison, so equal sides mean both targets or none. Both
    // given: true == true, refused. None given: false == false, refused. Only --pdf: true ==
    // false, accepted.
    if (!O.PdfDatei.isEmpty() == O.Dokumente)
        return QStringLiteral("Mit --vorlage genau eines von --pdf oder --dokumente angeben");
    // The documents go into the students' directories of the host, which a grade file does not
    // have.
    if (O.Dokumente && !O.HostModus())
        return QStringLiteral("--dokumente gilt nur mit --datenbank oder --zentral");
    // A run that prints letters writes nothing back; two runs say which comes first.
    if (O.Zurueckschreiben)
        return QStringLiteral("--vorlage und --zurueckschreiben gehören in getrennte Aufrufe");
    // An empty text means that the combination is valid; the caller tests for just that.
    return {};
}

} // namespace

// The list is read from its first entry on, so it must not contain the program name, which would
// count as a grade file. On an error the returned options keep their defaults and only Fehler is
// filled.
tBatchAufruf LiesBatchOptionen(const QStringList& Argumente)
{
    tBatchAufruf aufruf;
    tBatchOptionen opt;
    QStringList dateien;
    bool nurDateien = false;

    for (qsizetype i = 0; i < Argumente.size(); ++i) {
        const QString& arg = Argumente[i];
        // A lone "-" and an empty argument count as file names too. How many files are allowed
        // depends on the mode, which is known only after the loop.
        if (nurDateien || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            dateien << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            // From here on a leading dash no longer marks an option, so "-- -klasse.csv" names the
            // file "-klasse.csv".
            nurDateien = true;
            continue;
        }
        // The name is cut at the equals sign, so that both spellings of an option reach the same
        // branch and messages show the name without its value.
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("-h") || name == QLatin1String("--hilfe")) {
            // Help only sets a flag and the loop goes on: a bad value elsewhere still gives an
            // error, while the checks of combinations after the loop are skipped.
            opt.Hilfe = true;
        } else if (arg == QLatin1String("--version")) {
            opt.Version = true;
        } else if (name == QLatin1String("--beratung")) {
            opt.Beratung = true;
        } else if (name == QLatin1String("--lb-noten")) {
            opt.LBNoten = true;
        } else if (name == QLatin1String("--alle-klassen")) {
            opt.AlleKlassen = true;
        } else if (name == QLatin1String("--zurueckschreiben")) {
            opt.Zurueckschreiben = true;
        } else if (name == QLatin1String("--dokumente")) {
            opt.Dokumente = true;
        } else {
            QString fehler;
            // All options from here on take a value, fetched once for the whole chain below; i may
            // already point at that value afterwards, but name still holds the option.
            const std::optional<QString> wert = Wert(Argumente, i, name, fehler);
            if (!wert) {
                aufruf.Fehler = fehler;
                return aufruf;
            }
            const QString& w = *wert;
            if (name == QLatin1String("--pruefordnung")) {
                // 0 and 1 are the version numbers the tables work with; -1 leaves the choice to
                // tBatchKlasse::AusgabeVersion, made for each row.
                if (w == QLatin1String("05"))
                    opt.PruefOrdID = 0;
                else if (w == QLatin1String("20"))
                    opt.PruefOrdID = 1;
                else if (w == QLatin1String("auto"))
                    opt.PruefOrdID = -1;
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--schuljahr")) {
                // Only 1900 to 2099 pass, so toInt cannot fail and a value of 0 remains free to
                // mean "not given", as tBatchKlasse reads it.
                static const QRegularExpression jahr(QStringLiteral("^(19|20)\\d\\d$"));
                if (jahr.match(w).hasMatch())
                    opt.Schuljahr = w.toInt();
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--halbjahr")) {
                if (w == QLatin1String("1") || w == QLatin1String("2"))
                    opt.Halbjahr = w.toInt();
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--jahrgang")) {
                // The year group stays text with two digits: "09" is accepted, "9" is not.
                static const QRegularExpression jg(QStringLiteral("^\\d\\d$"));
                if (jg.match(w).hasMatch())
                    opt.Jahrgang = w;
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--reihenfolge")) {
                // The numbers are passed on unchanged as PrognoseReihenfolge by the constructor of
                // tBatchKlasse.
                if (w == QLatin1String("auf"))
                    opt.Reihenfolge = 0;
                else if (w == QLatin1String("ab"))
                    opt.Reihenfolge = 1;
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--format")) {
                if (w == QLatin1String("tabelle"))
                    opt.Format = tBatchOptionen::tFormat::Tabelle;
                else if (w == QLatin1String("json"))
                    opt.Format = tBatchOptionen::tFormat::Json;
                else if (w == QLatin1String("text"))
                    opt.Format = tBatchOptionen::tFormat::Text;
                else if (w == QLatin1String("notendatei"))
                    opt.Format = tBatchOptionen::tFormat::Notendatei;
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--datenbank")) {
                // Taken as it is, without looking for the file. An empty value counts as not given
                // in the checks after the loop.
                opt.Datenbank = w;
            } else if (name == QLatin1String("--zentral")) {
                // The number is tested and stored without surrounding blanks, and as text, so
                // leading zeros survive.
                static const QRegularExpression schulnr(QStringLiteral("^\\d{6}$"));
                if (schulnr.match(w.trimmed()).hasMatch())
                    opt.Zentral = w.trimmed();
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--varnik-ordner")) {
                opt.VarnikOrdner = w;
            } else if (name == QLatin1String("--klasse")) {
                // The option may be repeated; each use appends one name in the order given, and
                // duplicates are kept. A value is not split, so "09a,09b" would be a single class
                // name.
                if (w.trimmed().isEmpty())
                    fehler = Unbekannt(name, w);
                else
                    opt.Klassen << w.trimmed();
            } else if (name == QLatin1String("--lernabschnitt")) {
                // The inner group for the century takes number 2, so the section is group 3:
                // "2023.2" gives "2023", "20" and "2". Changing the brackets shifts these numbers.
                static const QRegularExpression la(QStringLiteral("^((19|20)\\d\\d)\\.([1-4])$"));
                const QRegularExpressionMatch m = la.match(w);
                if (m.hasMatch()) {
                    // Year and section are set together or not at all, which lets the checks below
                    // test the year alone.
                    opt.LASchuljahr = m.captured(1).toInt();
                    opt.LAAbschnitt = m.captured(3).toInt();
                } else {
                    fehler = Unbekannt(name, w);
                }
            } else if (name == QLatin1String("--benutzer")) {
                // A name of blanks is refused here, so that a user who is set later on is never an
                // empty one.
                if (w.trimmed().isEmpty())
                    fehler = Unbekannt(name, w);
                else
                    opt.Benutzer = w.trimmed();
            } else if (name == QLatin1String("--fachersetzungen")) {
                opt.FachErsetzungen = w;
            } else if (name == QLatin1String("--worker")) {
                bool ok = false;
                // On text that is no number toInt stores 0 and clears ok. A refused number does
                // land in opt, but opt is not handed over after an error.
                opt.Worker = w.toInt(&ok);
                if (!ok || opt.Worker < 1 || opt.Worker > 256)
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("--passwort-datei")) {
                opt.PasswortDatei = w;
            } else if (name == QLatin1String("--vorlage")) {
                opt.Vorlage = w;
            } else if (name == QLatin1String("--pdf")) {
                opt.PdfDatei = w;
            } else if (name == QLatin1String("--pruefe-vorlage")) {
                opt.PruefeVorlage = w;
            } else if (name == QLatin1String("--dokumente-zuordnung")) {
                opt.DokumentenZuordnung = w;
            } else if (name == QLatin1String("--ueberschreiben")) {
                // Both words are listed, so that a typing error is reported and not taken for
                // "nein".
                if (w == QLatin1String("ja") || w == QLatin1String("nein"))
                    opt.Ueberschreiben = w == QLatin1String("ja");
                else
                    fehler = Unbekannt(name, w);
            } else if (name == QLatin1String("-o") || name == QLatin1String("--ausgabe")) {
                opt.Ausgabe = w;
            } else {
                // Ends the chain of names; an option added above needs its own branch before this
                // one.
                fehler = QStringLiteral("Unbekannte Option: %1").arg(name);
            }
            // Common exit for the branches above: they only set fehler, and the first one that
            // does so ends the reading.
            if (!fehler.isEmpty()) {
                aufruf.Fehler = fehler;
                return aufruf;
            }
        }
    }

    // Checking a template needs neither a class nor a grade file, so this leaves before the checks
    // of combinations; file names given beside it are dropped without a message.
    if (!opt.PruefeVorlage.isEmpty()) {
        aufruf.Optionen = opt;
        return aufruf;
    }
    // The letter check runs in any case, but its result counts only when neither help nor version
    // is asked for, so that "--hilfe" works beside an incomplete call.
    if (const QString f = PruefeBriefOptionen(opt); !opt.Hilfe && !opt.Version && !f.isEmpty()) {
        aufruf.Fehler = f;
        return aufruf;
    }
    if (!opt.Hilfe && !opt.Version && opt.HostModus()) {
        // Serves the messages only. With both options set it would name --zentral, but that case
        // is refused just below, before the text is used.
        const QString modus = opt.Zentral.isEmpty() ? QStringLiteral("--datenbank") : QStringLiteral("--zentral");
        if (!opt.Datenbank.isEmpty() && !opt.Zentral.isEmpty()) {
            aufruf.Fehler = QStringLiteral("--datenbank und --zentral schließen sich aus");
            return aufruf;
        }
        // The program folder belongs to the central login; it is refused beside --datenbank so
        // that it is not ignored unnoticed.
        if (!opt.VarnikOrdner.isEmpty() && opt.Zentral.isEmpty()) {
            aufruf.Fehler = QStringLiteral("--varnik-ordner gilt nur mit --zentral");
            return aufruf;
        }
        // The rows come from the host here, so a stray word on the command line is reported
        // together with all others found.
        if (!dateien.isEmpty()) {
            aufruf.Fehler =
                QStringLiteral("Mit %1 ist keine Notentabelle erlaubt, angegeben: %2").arg(modus, dateien.join(u", "));
            return aufruf;
        }
        // Equal sides mean none or both. Neither option: true == true, refused. Both: false ==
        // false, refused. Only --klasse: false == true, accepted.
        if (opt.Klassen.isEmpty() == !opt.AlleKlassen) {
            aufruf.Fehler = QStringLiteral("Mit %1 genau eines von --klasse oder --alle-klassen angeben").arg(modus);
            return aufruf;
        }
        if (opt.Benutzer.isEmpty()) {
            aufruf.Fehler = QStringLiteral("Mit %1 fehlt --benutzer").arg(modus);
            return aufruf;
        }
        // Can be tested only now, as --format may stand before or after the option that selects
        // the host.
        if (opt.Format == tBatchOptionen::tFormat::Notendatei) {
            aufruf.Fehler = QStringLiteral("Das Format notendatei gibt es nur für eine Notentabelle");
            return aufruf;
        }
    } else if (!opt.Hilfe && !opt.Version) {
        if (!opt.VarnikOrdner.isEmpty()) {
            aufruf.Fehler = QStringLiteral("--varnik-ordner gilt nur mit --zentral");
            return aufruf;
        }
        // Host options are refused in a table run, not ignored, so that nobody takes a write-back
        // for done. Accepted years start at 1900, so a year above 0 shows that --lernabschnitt was
        // given.
        if (opt.AlleKlassen || !opt.Klassen.isEmpty() || opt.Zurueckschreiben || !opt.Benutzer.isEmpty() ||
            opt.LASchuljahr > 0) {
            aufruf.Fehler = QStringLiteral("--klasse, --alle-klassen, --lernabschnitt, --benutzer und "
                                           "--zurueckschreiben gelten nur mit --datenbank");
            return aufruf;
        }
        if (dateien.isEmpty()) {
            aufruf.Fehler = QStringLiteral("Keine Notentabelle angegeben");
            return aufruf;
        }
        // Switches take no following word: in "--beratung ja noten.csv" the "ja" becomes a second
        // file name and ends up here.
        if (dateien.size() > 1) {
            aufruf.Fehler = QStringLiteral("Nur eine Notentabelle erlaubt, angegeben: %1").arg(dateien.join(u", "));
            return aufruf;
        }
        // Exactly one name is left at this point. With help or version this is not reached, and
        // Datei stays unset.
        opt.Datei = dateien.first();
    }
    aufruf.Optionen = opt;
    return aufruf;
}

// Names, accepted words and defaults are plain text here and not derived from LiesBatchOptionen,
// so a change there has to be repeated by hand. The same holds for the return values in the last
// lines.
QString BatchHilfeText()
{
    return QStringLiteral(
        "Aufruf: qz4-prognose [OPTIONEN] DATEI\n"
        "        qz4-prognose --datenbank DATEI.udl --benutzer LOGIN (--klasse K ... | --alle-klassen) [OPTIONEN]\n"
        "        qz4-prognose --zentral SCHULNR --benutzer LOGIN (--klasse K ... | --alle-klassen) [OPTIONEN]\n"
        "Berechnet die Prognosen aller Schülerinnen und Schüler einer Notentabelle oder der Klassen einer\n"
        "Varnik-Datenbank nach KLW-SI 05 und KLW-SI 20.\n"
        "\n"
        "  DATEI                      Notentabelle: .qz4l, .qz4c, .csv, .xls oder .xlsx (Spalten nach Über-\n"
        "                             schrift wie beim Import; nicht zugeordnete Spalten auf der Fehlerausgabe)\n"
        "  --pruefordnung 05|20|auto  Prüfungsordnung der JSON- und Textausgabe (Vorgabe auto: die für den\n"
        "                             Jahrgang \"JG\" und das Schuljahr geltende)\n"
        "  --schuljahr JJJJ           Schuljahr (erstes Kalenderjahr); Vorgabe: das laufende Schuljahr\n"
        "  --halbjahr 1|2             Halbjahr des Lernabschnitts (Vorgabe: nicht gesetzt)\n"
        "  --jahrgang JJ              Jahrgang für Zeilen ohne Eintrag in \"JG\"\n"
        "  --beratung                 Beratungshinweise\n"
        "  --reihenfolge auf|ab       Reihenfolge der Prüfungen (Vorgabe auf)\n"
        "  --lb-noten                 fehlende Lernbereichsnoten berechnen\n"
        "  --format tabelle|json|text|notendatei   (Vorgabe tabelle); json: je Schüler ein Dokument, das mit\n"
        "                             \"schueler\": {\"id\", \"name\", \"vorname\", \"klasse\"} beginnt (id: Varnik-\n"
        "                             Schüler-ID bzw. die Spalte \"ID\"; klasse: null bei einer Notentabelle)\n"
        "  --passwort-datei DATEI     Passwort einer .qz4c-Datei (erste Zeile); sonst die Umgebungsvariable\n"
        "                             QZ4_PASSWORT\n"
        "  -o, --ausgabe DATEI        Ausgabe in diese Datei statt auf die Standardausgabe\n"
        "  -h, --hilfe                diese Hilfe\n"
        "  --version                  Version und Erstellungsdatum\n"
        "\n"
        "Briefe aus einer Reportdatei (.odt, in LibreOffice Writer gestaltet):\n"
        "  --vorlage DATEI            Reportdatei für die Schüler des Laufs (statt der Tabellenausgabe)\n"
        "  --pdf DATEI                alle Briefe in eine PDF-Datei\n"
        "  --dokumente                je Schüler eine PDF-Datei in sein Dokumentenverzeichnis (Varnik)\n"
        "  --ueberschreiben ja|nein   vorhandene Dokumente ersetzen (Vorgabe nein: behalten und zählen)\n"
        "  --dokumente-zuordnung LISTE  Windows-Pfade der Dokumentenverwaltung auf lokale Ordner, z.B.\n"
        "                             \"S:\\=/srv/dokumente\" (Vorgabe: die Einstellung des Programms)\n"
        "  --pruefe-vorlage DATEI     nur die Reportdatei prüfen\n"
        "\n"
        "Varnik-Datenbank:\n"
        "  --datenbank DATEI          Datenverknüpfung (.udl) oder die Datenbankdatei selbst\n"
        "  --zentral SCHULNR          zentraler Varnik-Server: Anmeldung mit Schulnummer, --benutzer und\n"
        "                             Passwort über die Zugriffs-Schnittstelle des Varnik-Programmordners\n"
        "  --varnik-ordner ORDNER     Varnik-Programmordner (Vorgabe: der eingestellte)\n"
        "  --klasse K                 diese Klasse (mehrfach möglich)\n"
        "  --alle-klassen             alle Klassen der Jahrgänge 08 bis 10, die der Benutzer sehen darf\n"
        "  --lernabschnitt JJJJ.A     Lernabschnitt (Vorgabe: der aktuelle Lernabschnitt der Datenbank)\n"
        "  --benutzer LOGIN           Varnik-Benutzer; das Passwort steht in der ersten Zeile der\n"
        "                             --passwort-datei oder in der Umgebungsvariablen QZ4_PASSWORT\n"
        "  --zurueckschreiben         Prognosen wie mit \"Speichern\" in die Datenbank zurückschreiben\n"
        "  --fachersetzungen LISTE    Fachersetzungen wie in den Einstellungen, z.B. \"EF1=S8\"\n"
        "  --worker N                 Anzahl paralleler Berechnungen (Vorgabe: eine je Prozessorkern)\n"
        "\n"
        "Rückgabewert: 0 Erfolg, 2 Aufruffehler, 3 Eingabe nicht lesbar (auch: Anmeldung fehlgeschlagen,\n"
        "Klasse nicht gestattet, Reportdatei unlesbar oder fehlerhaft), 4 Ausgabe (auch: PDF) nicht schreibbar,\n"
        "5 Zurückschreiben teilweise fehlgeschlagen.\n");
}
