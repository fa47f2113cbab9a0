#pragma once

class tKlassenTabelle;

// Takes the forecasts of the version in force over as reference values: the
// marked rows with a closing message, or the current row without one when
// none is marked. A row whose reference differs from its forecast gets the
// forecast, its change marker and its derived columns anew. Returns the
// number of rows changed, or -1 while another group command runs.
int Prognose2Referenz(tKlassenTabelle& Tabelle);
