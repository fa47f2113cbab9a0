#pragma once

// Sets the process up for workers that read the host database on connections
// of their own and compute in parallel; it must run before SQLite is first
// used and before the workers start (later, SQLite refuses its part).
//
// SQLite counts its memory under one lock of the whole process, at which the
// workers would queue for every statement; nothing of the program reads those
// counts, so the counting is turned off. The C library gives each thread's
// memory arena back to the system as soon as a little of it is free and then
// grows it again, a system call each time; the arenas keep and take memory in
// larger steps.
void ProzessFuerWorkerEinrichten();
