#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A class of the demo host database as the class grid shows it after loading: per student
// ("Name|Vorname") the cells of the grade, level and subject columns of the default header,
// filled from the current period's rows by the grid's rules. The demo school maps its
// Spanish course to the row EF1 (subject replacement EF1=S8), as demo/README.md says.
using tZellen = QMap<QString, QString>;

QMap<QString, tZellen> DemoKlasseAusHost(QSqlDatabase& Db, const QString& Klasse, int Jahr, int Abschnitt);

// The same columns of a grade file, keyed the same way.
QMap<QString, tZellen> DemoKlasseAusNotendatei(const QString& Pfad);

// Header fields whose cells the comparison covers.
QStringList DemoVergleichsSpalten(const QStringList& Kopf);
