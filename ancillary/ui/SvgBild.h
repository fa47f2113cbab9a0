#pragma once

#include <QByteArray>
#include <QIcon>

// An icon drawn from its SVG source at exactly the size and pixel ratio it
// is asked for, so it stays sharp on dense screens and at every zoom step.
// Null for a source that is no image.
QIcon SvgBild(const QByteArray& Svg);
