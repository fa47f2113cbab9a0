#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One record of a report pipeline: its fields and the records of the
// pipelines below it (the detail pipelines of a master record). Names are
// kept upper-case, because templates may write them in any case.
struct tReportDatensatz
{
    QMap<QString, QString> Felder;
    QMap<QString, QList<tReportDatensatz>> Pipelines;

    void Setze(const QString& Feld, const QString& Wert) { Felder.insert(Feld.toUpper(), Wert); }
    QString Wert(const QString& Feld) const { return Felder.value(Feld.toUpper()); }
    QList<tReportDatensatz>& Pipeline(const QString& Name) { return Pipelines[Name.toUpper()]; }
};

// What a template is filled with: the top record holds the school's fields
// (also as its one "Schuldaten" record) and the chosen students.
struct tReportDaten
{
    tReportDatensatz Wurzel;
    QByteArray SchulLogo; // image bytes; empty: the logo frame is removed
};

// The pipelines and fields the templates may name, in the order the designer
// panel and the documentation show them.
struct tReportPipeline
{
    QString Name;
    QString Master; // empty for the top pipelines
    QStringList Felder;
};
const QList<tReportPipeline>& ReportPipelines();

// A data tree in which every pipeline has one record and every field a
// value, so that checking a template visits every placeholder once.
tReportDaten ReportMusterDaten();
