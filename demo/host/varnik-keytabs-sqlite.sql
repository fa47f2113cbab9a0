-- Host-Datenbank der Demo-Schule (Gesamtschule am Lindenhof), Schlüsseltabellen (KeyTabs/varnikintern.mdb), SQLite.
-- Erzeugt von tools/erzeuge-schule.py --klassen 6 --schueler-pro-klasse 24-28 --seed 2026 --hostdb ORDNER; nicht von Hand ändern.
-- Alle Namen sind erfunden. Passwort aller Demo-Benutzer: siehe demo/README.md.

-- Key-table database (the host's KeyTabs/varnikintern.* file): the two tables the module reads
-- from it in file-based mode (grade table, regulation options). Read-only for the module.
-- SQLite dialect; load check: sqlite3 k.db3 < keytabs.sql

CREATE TABLE K_SchulNote (
    ID               INTEGER PRIMARY KEY,             -- not read
    Krz              VARCHAR(5),                      -- grade code: '1', '2+', '6', 'AT', ...
    Bezeichnung      VARCHAR(30),
    Zeugnisnotenbez  VARCHAR(30),
    Punkte           INTEGER,
    Art              VARCHAR(1),                      -- 'N' = plain grade (kept when ErweiterteNoten is off)
    Sortierung       INTEGER,
    Sichtbar         VARCHAR(1) DEFAULT '+'
);

CREATE TABLE PruefOrd_Optionen (
    ID               INTEGER PRIMARY KEY,             -- not read; row order = insertion order
    OP_Schulformen   VARCHAR(50),
    OP_Krz           VARCHAR(20),
    OP_POKrz         VARCHAR(20),
    OP_Art           VARCHAR(10),
    OP_Name          VARCHAR(255),
    OP_Jahrgaenge    VARCHAR(50),
    OP_Bildungsgang  VARCHAR(10),
    OP_BKAnl_Typ     VARCHAR(10)
);

BEGIN TRANSACTION;

-- K_SchulNote: 20 Zeilen
INSERT INTO K_SchulNote (ID, Krz, Bezeichnung, Zeugnisnotenbez, Punkte, Art, Sortierung, Sichtbar) VALUES
(1, '1+', 'sehr gut plus', 'sehr gut', 15, 'T', 1, '+'),
(2, '1', 'sehr gut', 'sehr gut', 14, 'N', 2, '+'),
(3, '1-', 'sehr gut minus', 'sehr gut', 13, 'T', 3, '+'),
(4, '2+', 'gut plus', 'gut', 12, 'T', 4, '+'),
(5, '2', 'gut', 'gut', 11, 'N', 5, '+'),
(6, '2-', 'gut minus', 'gut', 10, 'T', 6, '+'),
(7, '3+', 'befriedigend plus', 'befriedigend', 9, 'T', 7, '+'),
(8, '3', 'befriedigend', 'befriedigend', 8, 'N', 8, '+'),
(9, '3-', 'befriedigend minus', 'befriedigend', 7, 'T', 9, '+'),
(10, '4+', 'ausreichend plus', 'ausreichend', 6, 'T', 10, '+'),
(11, '4', 'ausreichend', 'ausreichend', 5, 'N', 11, '+'),
(12, '4-', 'ausreichend minus', 'ausreichend', 4, 'T', 12, '+'),
(13, '5+', 'mangelhaft plus', 'mangelhaft', 3, 'T', 13, '+'),
(14, '5', 'mangelhaft', 'mangelhaft', 2, 'N', 14, '+'),
(15, '5-', 'mangelhaft minus', 'mangelhaft', 1, 'T', 15, '+'),
(16, '6', 'ungenügend', 'ungenügend', 0, 'N', 16, '+'),
(17, 'AT', 'attestiert', 'attestiert', NULL, 'S', 17, '+'),
(18, 'NB', 'nicht beurteilt', 'nicht beurteilt', NULL, 'S', 18, '+'),
(19, 'E1', 'mit bes. Erfolg teilgenommen', 'mit bes. Erfolg teilgenommen', NULL, 'S', 19, '+'),
(20, '0', 'ungenügend (alt)', 'ungenügend', 0, 'N', 20, '-');

-- PruefOrd_Optionen: 10 Zeilen
INSERT INTO PruefOrd_Optionen (ID, OP_Schulformen, OP_Krz, OP_POKrz, OP_Art, OP_Name, OP_Jahrgaenge, OP_Bildungsgang, OP_BKAnl_Typ) VALUES
(1, 'GE', 'GE/KLW-SI05/HA9', 'GE/KLW-SI05/', 'Abschluss', 'Erster Schulabschluss', '09,10', 'A', NULL),
(2, 'GE', 'GE/KLW-SI05/HA10', 'GE/KLW-SI05/', 'Abschluss', 'Erweiterter Erster Schulabschluss', '10', 'A', NULL),
(3, 'GE', 'GE/KLW-SI05/FOR', 'GE/KLW-SI05/', 'Abschluss', 'Mittlerer Schulabschluss', '10', 'A', NULL),
(4, 'GE', 'GE/KLW-SI05/MSAQ-E', 'GE/KLW-SI05/', 'Abschluss', 'Mittlerer Schulabschluss mit Berechtigung zum Besuch der gymnasialen Oberstufe', '10', 'A', NULL),
(5, 'GE', 'GE/KLW-SI20/ESA', 'GE/KLW-SI20/', 'Abschluss', 'Erster Schulabschluss', '09,10', 'A', NULL),
(6, 'GE', 'GE/KLW-SI20/EESA', 'GE/KLW-SI20/', 'Abschluss', 'Erweiterter Erster Schulabschluss', '10', 'A', NULL),
(7, 'GE', 'GE/KLW-SI20/MSA', 'GE/KLW-SI20/', 'Abschluss', 'Mittlerer Schulabschluss', '10', 'A', NULL),
(8, 'GE', 'GE/KLW-SI20/MSAQ-E', 'GE/KLW-SI20/', 'Abschluss', 'Mittlerer Schulabschluss mit Berechtigung zum Besuch der Einführungsphase', '10', 'A', NULL),
(9, 'GE', 'GE/KLW-SI20/MSAQ-Q', 'GE/KLW-SI20/', 'Abschluss', 'Mittlerer Schulabschluss mit Berechtigung zum Besuch der Qualifikationsphase', '10', 'A', NULL),
(10, 'GE;GY', 'GE/APO-GOSt/', 'GE/APO-GOSt/', 'Ordnung', 'Gymnasiale Oberstufe', 'EF,Q1,Q2', 'GY', NULL);

COMMIT;
