#pragma once

#include <QByteArray>
#include <QString>

// Data-link files (".udl") name the host database by an OLE DB init string.
// The host writes them in UTF-16 with a byte-order mark; files written by hand
// on this system come without one and are read as UTF-8.

// The text of a data-link file, its encoding taken from the byte-order mark.
QString DatenlinkText(const QByteArray& Inhalt);

// The last line whose upper-case form begins with "PROVIDER=", as written;
// empty when there is none.
QString DatenlinkProviderZeile(const QString& Text);
