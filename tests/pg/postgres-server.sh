#!/usr/bin/env bash
# A throw-away PostgreSQL server for one test run.
#
#   postgres-server.sh start <folder> <sql file>   initdb, start on a free port of 127.0.0.1, create the
#                                                  database "varnik", load the SQL file, copy it to
#                                                  "varnik_vorlage" (a template nobody uses), write
#                                                  <folder>/odbc.txt (ODBC driver string), <folder>/port,
#                                                  varnik-pg.udl, varnik-pg-dsn.udl and odbc/odbc.ini
#   postgres-server.sh stop <folder>               stop the server and remove its data
#
# Without the PostgreSQL server binaries "start" writes no file, says "übersprungen" and succeeds;
# the tests that need the server then skip themselves. As root the server runs as the user
# "postgres" (initdb refuses root); otherwise as the calling user. QZ4_PG_BIN may name the
# folder of initdb and pg_ctl.
set -euo pipefail

aktion=${1:?start oder stop}
ordner=${2:?Ordner fehlt}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)
merker="$ordner/lauf"          # holds the path of the server's folder while it runs
# shellcheck source=../support/testserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/testserver.sh"

als_server() {
    als_benutzer postgres "$@"
}

# QZ4_PG_BIN names the folder of initdb and pg_ctl where they are not Debian's.
pg_bin() {
    local d
    for d in ${QZ4_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r)}; do
        if [[ -x "$d/initdb" && -x "$d/pg_ctl" ]]; then
            echo "$d"
            return 0
        fi
    done
    return 1
}

stoppe() {
    [[ -f "$merker" ]] || return 0
    local lauf bin
    lauf=$(cat "$merker")
    if [[ -n "$lauf" && -d "$lauf" ]]; then
        if [[ -f "$lauf/data/postmaster.pid" ]] && bin=$(pg_bin); then
            als_server "$bin/pg_ctl" -D "$lauf/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
        fi
        rm -rf "$lauf"
    fi
    rm -f "$merker"
}

case "$aktion" in
stop)
    stoppe
    rm -rf "$ordner/odbc.txt" "$ordner/port" "$ordner/odbc" "$ordner"/varnik-pg*.udl
    echo "PostgreSQL-Testserver beendet"
    ;;
start)
    sql=${3:?SQL-Datei fehlt}
    # A server left over from an aborted run goes first; stale contracts never survive.
    stoppe
    rm -rf "$ordner/odbc.txt" "$ordner/port" "$ordner/odbc" "$ordner"/varnik-pg*.udl
    if ! bin=$(pg_bin); then
        echo "PostgreSQL-Server nicht installiert (initdb/pg_ctl fehlen): PostgreSQL-Tests übersprungen"
        exit 0
    fi
    if [[ $(id -u) -eq 0 ]] && ! id postgres >/dev/null 2>&1; then
        echo "Benutzer postgres fehlt: PostgreSQL-Tests übersprungen"
        exit 0
    fi
    lauf=$(neuer_laufordner pg postgres)
    als_server "$bin/initdb" -D "$lauf/data" -A trust -E UTF8 --locale=C.UTF-8 -U varnik >"$lauf/initdb.log" 2>&1 \
        || { cat "$lauf/initdb.log" >&2; stoppe; exit 1; }

    gestartet=""
    for versuch in 1 2 3 4 5; do
        port=$(freier_port)
        if als_server "$bin/pg_ctl" -D "$lauf/data" -l "$lauf/server.log" -w -t 60 \
            -o "-p $port -k $lauf -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off" \
            start >/dev/null 2>&1; then
            gestartet=1
            break
        fi
    done
    if [[ -z "$gestartet" ]]; then
        cat "$lauf/server.log" >&2 || true
        stoppe
        echo "PostgreSQL-Testserver startet nicht" >&2
        exit 1
    fi

    psql_="$bin/psql"
    [[ -x "$psql_" ]] || psql_=psql
    "$psql_" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U varnik -d postgres \
        -c "CREATE DATABASE varnik ENCODING 'UTF8' TEMPLATE template0" \
        -c "ALTER USER varnik PASSWORD 'varnik-test'" >/dev/null \
        || { stoppe; exit 1; }
    "$psql_" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U varnik -d varnik -f "$sql" >/dev/null \
        || { stoppe; echo "Demo-Schule konnte nicht geladen werden: $sql" >&2; exit 1; }
    # An untouched copy nobody connects to: a test that changes data makes its own database from it.
    "$psql_" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U varnik -d postgres \
        -c "CREATE DATABASE varnik_vorlage TEMPLATE varnik" >/dev/null \
        || { stoppe; exit 1; }

    # The ways a school names the server, for the tests of the connection paths:
    # a data-link file with the driver string, a DSN (ODBCSYSINI=<folder>/odbc) and a data-link
    # file naming that DSN (user and password entered apart).
    odbc="Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=$port;Database=varnik;UID=varnik;PWD=varnik-test;"
    schreibe_udl "$ordner/varnik-pg.udl" "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"$odbc\""
    schreibe_udl "$ordner/varnik-pg-dsn.udl" "Provider=MSDASQL.1;Persist Security Info=False;Data Source=VarnikPG"
    mkdir -p "$ordner/odbc"
    if [[ -f /etc/odbcinst.ini ]]; then
        cp /etc/odbcinst.ini "$ordner/odbc/odbcinst.ini"
    fi
    printf '[VarnikPG]\nDriver = PostgreSQL Unicode\nServername = 127.0.0.1\nPort = %s\nDatabase = varnik\n' \
        "$port" >"$ordner/odbc/odbc.ini"
    echo "$port" >"$ordner/port"
    echo "$odbc" >"$ordner/odbc.txt"
    echo "PostgreSQL-Testserver läuft auf 127.0.0.1:$port (Datenbank varnik, $lauf)"
    ;;
*)
    echo "Unbekannte Aktion: $aktion (erlaubt: start, stop)" >&2
    exit 2
    ;;
esac
