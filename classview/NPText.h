#pragma once

#include <QString>

// The re-examination cell of the class table holds the sections the
// calculator writes for all qualifications at once: "ESA: " + list,
// "EESA: " + list, "MSA: " + list, "MSAQ: " + list, joined by "; ".
struct tNPListen
{
    QString ESA;
    QString EESA;
    QString MSA;
    QString MSAQ;

    bool operator==(const tNPListen&) const = default;
};

// Each label takes only its own section. A piece that begins with no label
// belongs to the section before it (a list that itself held "; "); text in
// front of the first label is no list and is dropped.
tNPListen LiesNPText(const QString& Text);
