#!/usr/bin/env bash
# A throw-away MariaDB server for one test run.
#
#   mariadb-server.sh start <folder> <sql file>   install a data folder, start the server on a free port of
#                                                 127.0.0.1, create the school's login "varnik" (password
#                                                 "varnik-test"), the database "varnik" loaded from the SQL
#                                                 file, and write <folder>/verbindung.txt (the MSDASQL
#                                                 driver string), <folder>/port, <folder>/socket and
#                                                 varnik-mariadb.udl
#   mariadb-server.sh stop <folder>               stop the server and remove its data
#
# The login "varnik" sees only the databases whose names begin with "varnik" (a test copies the
# school into one of its own); "fremd" holds lower-case namesakes of the school's tables that the
# login may read too, so a table list over all databases would show. Without the MariaDB server
# binaries "start" writes no file, says "übersprungen" and succeeds; the tests that need the
# server then skip themselves. As root the server runs as the user "mysql".
set -euo pipefail

aktion=${1:?start oder stop}
ordner=${2:?Ordner fehlt}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)
merker="$ordner/lauf"          # holds the path of the server's folder while it runs
# shellcheck source=../support/testserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/testserver.sh"

als_server() {
    als_benutzer mysql "$@"
}

programm() {
    local n
    for n in "$@"; do
        if command -v "$n" >/dev/null 2>&1; then
            command -v "$n"
            return 0
        fi
        if [[ -x "/usr/sbin/$n" ]]; then
            echo "/usr/sbin/$n"
            return 0
        fi
    done
    return 1
}

stoppe() {
    [[ -f "$merker" ]] || return 0
    local lauf pid
    lauf=$(cat "$merker")
    if [[ -n "$lauf" && -d "$lauf" ]]; then
        if [[ -f "$lauf/server.pid" ]]; then
            pid=$(cat "$lauf/server.pid")
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 1 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
        fi
        rm -rf "$lauf"
    fi
    rm -f "$merker"
}

raeume_auf() {
    rm -rf "$ordner/verbindung.txt" "$ordner/port" "$ordner/socket" "$ordner"/varnik-mariadb*.udl
}

case "$aktion" in
stop)
    stoppe
    raeume_auf
    echo "MariaDB-Testserver beendet"
    ;;
start)
    sql=${3:?SQL-Datei fehlt}
    # A server left over from an aborted run goes first; stale files never survive.
    stoppe
    raeume_auf
    if ! server=$(programm mariadbd mysqld) || ! installiere=$(programm mariadb-install-db mysql_install_db) \
        || ! client=$(programm mariadb mysql); then
        echo "MariaDB-Server nicht installiert (mariadbd/mariadb-install-db fehlen): MariaDB-Tests übersprungen"
        exit 0
    fi
    if [[ $(id -u) -eq 0 ]] && ! id mysql >/dev/null 2>&1; then
        echo "Benutzer mysql fehlt: MariaDB-Tests übersprungen"
        exit 0
    fi
    lauf=$(neuer_laufordner mariadb mysql)
    als_server "$installiere" --no-defaults --datadir="$lauf/data" --auth-root-authentication-method=socket \
        --skip-test-db >"$lauf/install.log" 2>&1 \
        || { cat "$lauf/install.log" >&2; stoppe; exit 1; }

    gestartet=""
    for versuch in 1 2 3 4 5; do
        port=$(freier_port)
        als_server "$server" --no-defaults --datadir="$lauf/data" --socket="$lauf/s" --port="$port" \
            --bind-address=127.0.0.1 --pid-file="$lauf/server.pid" --log-error="$lauf/server.log" \
            --character-set-server=utf8mb4 --innodb-buffer-pool-size=64M --innodb-log-file-size=16M \
            --innodb-flush-log-at-trx-commit=0 --sync-binlog=0 --skip-name-resolve \
            --general-log=1 --general-log-file="$lauf/anweisungen.log" >/dev/null 2>&1 &
        for _ in $(seq 1 150); do
            if "$client" --no-defaults -u root --socket="$lauf/s" -e "SELECT 1" >/dev/null 2>&1; then
                gestartet=1
                break
            fi
            kill -0 $! 2>/dev/null || break
            sleep 0.2
        done
        [[ -n "$gestartet" ]] && break
        kill $! 2>/dev/null || true
        wait $! 2>/dev/null || true
    done
    if [[ -z "$gestartet" ]]; then
        cat "$lauf/server.log" >&2 || true
        stoppe
        echo "MariaDB-Testserver startet nicht" >&2
        exit 1
    fi

    root() { "$client" --no-defaults -u root --socket="$lauf/s" --default-character-set=utf8mb4 "$@"; }
    root -e "CREATE DATABASE varnik CHARACTER SET utf8mb4;
             CREATE DATABASE fremd CHARACTER SET utf8mb4;
             CREATE TABLE fremd.schueler (id INTEGER);
             CREATE TABLE fremd.versetzung (id INTEGER);
             CREATE USER 'varnik'@'127.0.0.1' IDENTIFIED BY 'varnik-test';
             CREATE USER 'varnik'@'localhost' IDENTIFIED BY 'varnik-test';
             GRANT ALL PRIVILEGES ON \`varnik%\`.* TO 'varnik'@'127.0.0.1', 'varnik'@'localhost';
             GRANT SELECT ON fremd.* TO 'varnik'@'127.0.0.1', 'varnik'@'localhost';" \
        || { stoppe; exit 1; }
    root varnik <"$sql" || { stoppe; echo "Demo-Schule konnte nicht geladen werden: $sql" >&2; exit 1; }

    verbindung="Driver={MariaDB Unicode};Server=127.0.0.1;Port=$port;Database=varnik;CHARSET=utf8mb4"
    schreibe_udl "$ordner/varnik-mariadb.udl" \
        "Provider=MSDASQL.1;Persist Security Info=True;User ID=varnik;Password=varnik-test;Extended Properties=\"$verbindung\""
    echo "$lauf/s" >"$ordner/socket"
    echo "$port" >"$ordner/port"
    echo "$verbindung" >"$ordner/verbindung.txt"
    echo "MariaDB-Testserver läuft auf 127.0.0.1:$port (Datenbank varnik, $lauf)"
    ;;
*)
    echo "Unbekannte Aktion: $aktion (erlaubt: start, stop)" >&2
    exit 2
    ;;
esac
