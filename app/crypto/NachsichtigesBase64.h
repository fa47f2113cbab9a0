#pragma once

#include <QByteArray>

// Base64 (MIME alphabet) decoded the way the host's cipher library does it:
// every character outside "A-Z a-z 0-9 + / =" is skipped, decoding stops at
// the first "=", and a final group of 2 or 3 characters gives 1 or 2 bytes.
// The host's encoded parameters must decode exactly as the host decodes them,
// so a strict decoder would reject texts the host accepts.
QByteArray NachsichtigesBase64Dekodieren(const QByteArray& Text);
