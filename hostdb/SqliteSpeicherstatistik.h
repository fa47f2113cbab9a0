#pragma once

// SQLite counts its memory under one lock of the whole process, at which the
// workers' own connections to the host database would queue for every
// statement; nothing of the program reads those counts. Turns the counting
// off: it must run before SQLite is first used (later it is refused, and the
// counts stay on).
void SqliteOhneSpeicherstatistik();
