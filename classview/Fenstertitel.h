#pragma once

#include <QString>

inline const QString GrundTitel = QStringLiteral("QZ4 - Prognosemodul für Varnik");

// The main window's title: the base title and the school's name, marked with
// " *" while the table holds unsaved changes; a grade file shown adds its
// name. While the mouse rests on a control with a hint, the hint stands in
// the title instead.
QString Fenstertitel(const QString& Schulname, bool Veraendert, const QString& Hinweis = {}, const QString& Datei = {});
