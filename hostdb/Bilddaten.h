#pragma once

#include <QByteArray>

// The image inside the bytes of an image column: the bytes themselves when
// they begin with a PNG, JPEG, GIF or BMP signature, else from the first PNG,
// JPEG or GIF signature inside them (Access keeps pictures wrapped in an
// "OLE Object" header). Empty when there is none.
QByteArray Bilddaten(const QByteArray& Spalte);
