#pragma once

#include <QString>

// Replaces the value of every password key ("Password=", and ODBC's "PWD=")
// in a connection string or decoded parameter by "***", so that neither
// reaches the log. Keys are found case-insensitively anywhere (also inside
// "Jet OLEDB:Database Password="); the value ends at the next ";", or for a
// quoted value ("...", '...', {...}) at its closing character.
QString MaskierePasswoerter(const QString& Text);
