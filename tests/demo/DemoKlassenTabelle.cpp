/*
 * Builds the same table of cells from two sources, a grade file and the host database, so that a
 * test can compare them. Both ways take their columns from a grade file header filtered by
 * DemoVergleichsSpalten and key students alike. The database way first fills each student with
 * defaults and then lays the period's rows over them. Read and query errors are reported as gtest
 * failures without stopping, so these functions belong inside a running test.
 */
#include "DemoKlassenTabelle.h"

#include "app/files/NotendateiDatei.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// The caller's table is filled as a side effect; the returned header gives the column positions
// for reading its cells.
QStringList KopfDerNotendatei(const QString& Pfad, tTextTabelle& Tabelle)
{
    const tDateiErgebnis Ergebnis = LiesNotendatei(Pfad, QString(), Tabelle);
    EXPECT_TRUE(Ergebnis.Gelungen) << Pfad.toStdString() << ": " << Ergebnis.Inhalt.toStdString();
    return Tabelle.Kopf();
}

// Values are bound by position, so Werte must follow the order of the question marks. The query
// comes back executed but before its first row, and the caller has to call next().
QSqlQuery Abfrage(QSqlDatabase& Db, const QString& Text, const QVariantList& Werte)
{
    QSqlQuery Q(Db);
    // Has to be set before the query runs; afterwards rows can only be read forwards, which suits
    // the single next() loops here.
    Q.setForwardOnly(true);
    EXPECT_TRUE(Q.prepare(Text)) << Q.lastError().text().toStdString();
    for (const QVariant& Wert : Werte)
        Q.addBindValue(Wert);
    EXPECT_TRUE(Q.exec()) << Text.toStdString() << ": " << Q.lastError().text().toStdString();
    return Q;
}

} // namespace

QStringList DemoVergleichsSpalten(const QStringList& Kopf)
{
    QStringList Spalten;
    for (const QString& Feld : Kopf)
        if (Feld.endsWith(u"-Note") || Feld.endsWith(u"-Niv") || Feld.endsWith(u"-Fach") || Feld == u"JG")
            Spalten << Feld;
    return Spalten;
}

QMap<QString, tZellen> DemoKlasseAusNotendatei(const QString& Pfad)
{
    tTextTabelle Tabelle;
    const QStringList Kopf = KopfDerNotendatei(Pfad, Tabelle);
    const QStringList Spalten = DemoVergleichsSpalten(Kopf);
    QMap<QString, tZellen> Klasse;
    // Record numbers start at 1 and include the last one. Column positions are those of indexOf,
    // counted from 0, and cannot be -1 because Spalten is drawn from Kopf.
    for (int Z = 1; Z <= Tabelle.AnzahlDatensaetze(); ++Z) {
        tZellen Zellen;
        for (const QString& Spalte : Spalten)
            Zellen[Spalte] = Tabelle.Zelle(Z, int(Kopf.indexOf(Spalte)));
        Klasse[Tabelle.Zelle(Z, 1) + u'|' + Tabelle.Zelle(Z, 2)] = Zellen;
    }
    return Klasse;
}

QMap<QString, tZellen> DemoKlasseAusHost(QSqlDatabase& Db, const QString& Klasse, int Jahr, int Abschnitt)
{
    tTextTabelle Leer;
    // The header of class 10a serves for every class asked for; the table itself is not used
    // further.
    const QStringList Spalten =
        DemoVergleichsSpalten(KopfDerNotendatei(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"), Leer));

    QMap<int, QString> Faecher; // visible subjects only
    QSqlQuery F = Abfrage(Db, QStringLiteral("SELECT ID, FachKrz FROM EigeneSchule_Faecher WHERE Sichtbar = ?"),
                          {QStringLiteral("+")});
    while (F.next())
        Faecher[F.value(0).toInt()] = F.value(1).toString();

    QMap<QString, tZellen> Ergebnis;
    QSqlQuery LA = Abfrage(Db,
                           QStringLiteral("SELECT la.ID, s.Name, s.Vorname, la.ASDJahrgang, la.Gesamtnote_NW, "
                                          "la.Gesamtnote_GS FROM SchuelerLernabschnittsdaten la "
                                          "JOIN Schueler s ON s.ID = la.Schueler_ID "
                                          "WHERE la.Jahr = ? AND la.Abschnitt = ? AND la.Klasse = ? "
                                          "AND s.Status IN (2, 6) AND s.Geloescht = ?"),
                           {Jahr, Abschnitt, Klasse, QStringLiteral("-")});
    while (LA.next()) {
        tZellen Zellen;
        // A subject without a usable row keeps "-" as its grade, while level and subject cells
        // stay empty.
        for (const QString& Spalte : Spalten)
            Zellen[Spalte] = Spalte.endsWith(u"-Note") ? QStringLiteral("-") : QString();
        Zellen[QStringLiteral("LBNW-Note")] = LA.value(4).toString();
        Zellen[QStringLiteral("LBAL-Note")] = LA.value(5).toString();
        Zellen[QStringLiteral("JG")] = LA.value(3).toString();

        // If two rows land on the same grid row, the later one overwrites the grade, so the sort
        // order decides the result.
        QSqlQuery LD = Abfrage(Db,
                               QStringLiteral("SELECT Fach_ID, Kursart, NotenKrz, AufZeugnis, Hochrechnung "
                                              "FROM SchuelerLeistungsdaten WHERE Abschnitt_ID = ? ORDER BY FachLehrer"),
                               {LA.value(0).toInt()});
        while (LD.next()) {
            const QString Fach = Faecher.value(LD.value(0).toInt());
            const QString Kursart = LD.value(1).toString();
            // An invisible subject is missing from Faecher, so its lookup gives an empty string
            // and the row is skipped here.
            if (Fach.isEmpty() || LD.value(3).toString() != u"+" || LD.value(4).toInt() != 0)
                continue;
            QString Zeile = Fach;
            // The course type is tested before the subject: S8 taken as WPI goes to WPU, and only
            // otherwise to EF1.
            if (Kursart == u"WPI")
                Zeile = QStringLiteral("WPU");
            else if (Kursart == u"EGSN")
                Zeile = QStringLiteral("EGSN");
            else if (Fach == u"S8")
                Zeile = QStringLiteral("EF1");
            if (!Zellen.contains(Zeile + QStringLiteral("-Note")))
                continue;
            // Keeps the real subject where the row has another name, so S8 appears in EF1-Fach
            // beside its grade in EF1-Note.
            if (Zellen.contains(Zeile + QStringLiteral("-Fach")))
                Zellen[Zeile + QStringLiteral("-Fach")] = Fach;
            Zellen[Zeile + QStringLiteral("-Note")] = LD.value(2).toString();
            // Other course types are no level and leave the cell as it was.
            if (Zellen.contains(Zeile + QStringLiteral("-Niv")) && (Kursart == u"E" || Kursart == u"G"))
                Zellen[Zeile + QStringLiteral("-Niv")] = Kursart;
        }
        Ergebnis[LA.value(1).toString() + u'|' + LA.value(2).toString()] = Zellen;
    }
    return Ergebnis;
}
