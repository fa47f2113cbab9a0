#include "hostdb/WorkerProzess.h"

#include <malloc.h>
#include <sqlite3.h>

void ProzessFuerWorkerEinrichten()
{
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}
