#pragma once

#include <QString>

// Properties written into exported documents that carry them (PDF, Word,
// Excel); empty fields are left out.
struct tDokumentEigenschaften
{
    QString Titel;
    QString Autor; // also the creating application's name
};
