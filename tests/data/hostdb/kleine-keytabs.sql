-- Key tables of the small test school: plain grades, a tendency grade, a
-- hidden row, two regulation options.
INSERT INTO K_SchulNote (ID, Krz, Bezeichnung, Zeugnisnotenbez, Punkte, Art, Sortierung, Sichtbar) VALUES
    (1, '1+', 'sehr gut plus', 'sehr gut', 15, 'T', 1, '+'),
    (2, '1', 'sehr gut', 'sehr gut', 14, 'N', 2, '+'),
    (3, '2', 'gut', 'gut', 11, 'N', 3, '+'),
    (4, 'X', 'versteckt', NULL, NULL, 'N', 4, '-');
INSERT INTO PruefOrd_Optionen (ID, OP_Schulformen, OP_Krz, OP_POKrz, OP_Art, OP_Name, OP_Jahrgaenge,
    OP_Bildungsgang, OP_BKAnl_Typ) VALUES
    (1, 'GE', 'MSA', 'KLW-SI20', 'A', 'Mittlerer Schulabschluss', '10', 'A', NULL),
    (2, 'GE;GM', 'ESA', 'KLW-SI05', 'A', 'Erster Schulabschluss', '09,10', 'A', '');
