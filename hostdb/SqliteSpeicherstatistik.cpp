#include "hostdb/SqliteSpeicherstatistik.h"

#include <sqlite3.h>

void SqliteOhneSpeicherstatistik()
{
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}
