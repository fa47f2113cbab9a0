#pragma once

#include <QString>

// "2023/24" for the school year that begins in 2023.
QString SchuljahrText(int Jahr);

// The school year "now" (tUhr) lies in; a school year begins on 1 August.
int AktuellesSchuljahr();
inline QString SchuljahrText()
{
    return SchuljahrText(AktuellesSchuljahr());
}
