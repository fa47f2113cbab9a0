"""Dateien, die erst vollständig geschrieben und dann unter ihren Namen gestellt werden:
eine abgebrochene Erzeugung hinterlässt nie eine halbe Datei."""

import contextlib
import os
import tempfile


@contextlib.contextmanager
def vorlaeufige_datei(pfad):
    """Liefert den Namen einer leeren vorläufigen Datei neben pfad; sie ersetzt pfad erst, wenn der
    Block ohne Ausnahme endet, sonst wird sie gelöscht."""
    ordner = os.path.dirname(os.path.abspath(pfad))
    os.makedirs(ordner, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".erzeuge-", dir=ordner)
    os.close(fd)
    try:
        yield tmp
        os.chmod(tmp, 0o644)
        os.replace(tmp, pfad)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def schreibe_atomar(pfad, daten):
    with vorlaeufige_datei(pfad) as tmp:
        with open(tmp, "wb") as datei:
            datei.write(daten)
