# Helpers of the throw-away database servers of a test run (tests/pg, tests/mariadb); sourced
# after "aktion", "ordner" and "merker" are set and before "als_server" is used.

# Runs a command as the server's user (the servers refuse root); as anyone else as that user.
#   als_benutzer <user> <command> ...
als_benutzer() {
    local benutzer=$1
    shift
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u "$benutzer" -- "$@"
    else
        "$@"
    fi
}

# A new private folder for the server's data and socket. The socket path must stay short (about
# 100 bytes) and the folder reachable for the server user.
#   neuer_laufordner <prefix> <user>
neuer_laufordner() {
    local basis="$ordner" lauf
    if (( ${#basis} > 60 )) || ! als_benutzer "$2" test -x "$basis"; then
        basis=${TMPDIR:-/tmp}
    fi
    lauf=$(mktemp -d "$basis/$1.XXXXXX")
    echo "$lauf" >"$merker"
    if [[ $(id -u) -eq 0 ]]; then
        chown "$2": "$lauf"
    fi
    chmod 700 "$lauf"
    echo "$lauf"
}

freier_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# A data-link file as the host writes them: UTF-16LE with byte-order mark, CR LF.
#   schreibe_udl <file> <provider line>
schreibe_udl() {
    python3 -c 'import sys; open(sys.argv[1], "wb").write(b"\xff\xfe" + ("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n" + sys.argv[2] + "\r\n").encode("utf-16-le"))' "$1" "$2"
}
