#pragma once

#include <QString>
#include <QStringList>

// The visual styles: setting "Design" is an index into the list the desktop
// offers; "Windows" when the index names none. "Carbon" is the dark style,
// which several grids paint differently.
inline const QString kRueckfallDesign = QStringLiteral("Windows");
inline const QString kDunklesDesign = QStringLiteral("Carbon");

QString DesignName(const QStringList& Designs, int Design);
bool IstDunklesDesign(const QString& Name);
