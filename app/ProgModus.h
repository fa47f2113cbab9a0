#pragma once

// What the program was started for, and what the main window currently shows.
enum tProgModus : int {
    amND = 0,     // nothing
    amEinzel = 1, // single analysis
    amVarnik = 2, // class from the host database
    amDatei = 3,  // grade file
};
