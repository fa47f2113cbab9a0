#pragma once

#include <QString>

// Short texts the program keeps enciphered (stored secrets, encoded values):
// AES-128-CBC, PKCS#7 padding, a random IV in front of the cipher text, all
// in Base64. The key is a setting of 32 hex digits; this is its default.
inline const QString kStandardTextSchluessel = QStringLiteral("23b7fac528f68fefbb41edc6a893ebe8");

// False only when the key is not 32 hex digits or the cipher fails.
[[nodiscard]] bool VerschluesseleText(const QString& Klartext, const QString& Schluessel, QString& Chiffrat);

// False for a wrong key, damaged or foreign text; Klartext is then empty.
[[nodiscard]] bool EntschluesseleText(const QString& Chiffrat, const QString& Schluessel, QString& Klartext);
