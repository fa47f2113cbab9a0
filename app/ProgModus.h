#pragma once

// What the main window works on; also the values of the start mode.
enum tProgModus : int {
    amND = 0,     // nothing loaded
    amEinzel = 1, // single analysis
    amVarnik = 2, // a class of the host database
    amDatei = 3,  // a grade file
};
