#pragma once

// The start chooser: what a user may begin with when the start parameters
// named nothing. The window carries the choice out.
enum class tStartWahl {
    Nichts,
    Einzelanalyse,
    HostKlasse,
    Notendatei,
    Lernabschnitt,
    HostZugriff,   // the module's own administrator only
    Einstellungen, // the module's own administrator only
    Anmelden,      // the module's own administrator only
};

// The analysis choice: with the host and at least one class of the shown
// period all four ways, otherwise the single analysis and a grade file.
tStartWahl FrageStartWahl(bool MitHostKlassen);

// The configuration choice of the module's own administrator.
tStartWahl FrageAdminWahl();
