#pragma once

#include "app/settings/ProgParameter.h"

class tVerschluesselteIni;

// The parameter groups in a settings file: sections "Allgemein", "Farbwerte",
// "Analyse", "KlassenAnalyse" and "EinzelAnalyse", in this order. The user file
// also keeps "ZusaetzlicheFS" in "Analyse"; profiles carry the groups alone.
enum class tMitZusaetzlicheFS : bool { Nein = false, Ja = true };

void LiesParameterGruppen(const tVerschluesselteIni& Ini, tProgParameter& Parameter, tMitZusaetzlicheFS Mit);
void SchreibeParameterGruppen(tVerschluesselteIni& Ini, const tProgParameter& Parameter, tMitZusaetzlicheFS Mit);
