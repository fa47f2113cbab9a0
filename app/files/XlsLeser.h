#pragma once

#include "engine/Austauschbar.h"

#include <QString>

// The helper process that reads .xls workbooks (qz4-xls) and how long it may
// take. With no program named, the one beside the running program is used,
// else the one of the build tree. Tests install another one to see what a
// crash, a hang or garbage from the helper does.
struct tXlsHilfsprogramm
{
    QString Programm;
    int ZeitgrenzeMs = 15000;
};

tAustauschbar<const tXlsHilfsprogramm>& XlsHilfsprogramm();
