#pragma once

// What the program was started for, and what the main window currently shows.
enum tProgModus : int {
    amND = 0,     // nothing loaded
    amEinzel = 1, // single analysis
    amVarnik = 2, // a class of the host database
    amDatei = 3,  // a grade file
};
