#pragma once

#include <QString>

// The plain text of a rich-text field the host database stores (remarks,
// comments): destination groups (font and colour tables, style sheets,
// ignorable "{\*...}" groups) go, control words go, escaped characters are
// decoded; paragraph marks, line breaks, ";" and the remaining braces become
// single blanks. An empty result is one blank, as the host's fields expect.
QString RTFAlsText(const QString& Rtf);
