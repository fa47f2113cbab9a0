#pragma once

#include <QString>

// Grade value of a grade text: the digit of a first character "1".."6"
// (suffixes like "+" or "-" do not count), otherwise -1 = no grade.
inline int NoteToFGNote(const QString& Note)
{
    if (Note.isEmpty())
        return -1;
    const char16_t Z = Note.at(0).unicode();
    return (Z >= u'1' && Z <= u'6') ? static_cast<int>(Z - u'0') : -1;
}

// One grade step better; 1 (best) and -1 (no grade) stay.
inline void VerbessereNote(int& FGNote)
{
    if (FGNote > 1)
        --FGNote;
}
