#include "engine/PrognoseBerechnung.h"

// The grades and levels as entered, as opposed to what a calculation leaves in
// the rows: E courses turned into G courses with a lifted grade, computed
// learning-area grades, the CH/PH levels of the MSA trials and the grade value
// of the last row the counselling tried.

void tPrognoseBerechnung::StelleEingabeWiederHer()
{
    if (FInitIstEingabe)
        PopNotenUndNiveauFromInit();
    PushNotenToOrg();
    PushNiveauToOrg();
    PushNotenUndNiveauToInit();
}
