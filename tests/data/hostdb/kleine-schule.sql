-- A small school for the host database tests: one row for every rule the
-- readers apply (visible and hidden rows, NULLs, short dates, excluded
-- students, settings text). School owner 123456.

INSERT INTO EigeneSchule (ID, SchulNr, SchulNrEigner, SchulformNr, SchulformKrz, Bezeichnung1, Bezeichnung2,
    Bezeichnung3, Strasse, PLZ, Ort, Schuljahr, SchuljahrAbschnitt, AnzahlAbschnitte, BezAbschnitt1, BezAbschnitt2,
    SchulleiterName, StvSchulleiterName, NotenGesperrt, Einstellungen)
VALUES (1, '123456', 123456, '15', 'GE', 'Gesamtschule Am See', 'Sekundarstufe I', NULL, 'Seeweg 1', '12345',
    'Seestadt', 2024, 2, 2, '1. Halbjahr', '2. Halbjahr', 'Berger', 'Kraus', '+',
    'vorher=1' || char(13,10) || '[Einstellungen]' || char(13,10) || 'ErweiterteNoten=10' || char(13,10) ||
    'erweitertenoten=0' || char(13,10) || 'FehlzeitenBerechnungsmodus=2' || char(13,10) ||
    'DokumentenverwaltungHauptverzeichnis="/srv/dokumente" alt' || char(13,10) ||
    '[MaxZeichen]' || char(13,10) || 'ASV=500' || char(13,10) || 'LELS_AUE=300' || char(13,10) ||
    '[Farben]' || char(13,10) || '3=16711680' || char(13,10) || '0=255' || char(13,10) || 'x=255');

INSERT INTO EigeneSchule_Jahrgaenge (ID, InternKrz, ASDJahrgang, ASDBezeichnung, Beschreibung, SekStufe, Sortierung,
    Sichtbar, SchulnrEigner) VALUES
    (12, '8', '08', 'Jahrgang 8', 'Klasse 8', 'SI', 3, '+', 123456),
    (13, '9', '09', 'Jahrgang 9', NULL, 'SI', 4, '+', 123456),
    (14, '10', '10', 'Jahrgang 10', 'Klasse 10', 'SI', 5, '+', 123456),
    (20, 'EF', 'EF', 'Einführungsphase', 'Einführungsphase', 'SII', 6, '+', 123456),
    (30, '5', '05', 'Jahrgang 5', NULL, 'SI', 1, '-', 123456);

INSERT INTO Versetzung (ID, Klasse, ASDKlasse, Bezeichnung, Jahrgang_ID, KlassenlehrerKrz, StvKlassenlehrerKrz,
    FKlasse, VKlasse, Sortierung, Sichtbar, SchulnrEigner) VALUES
    (101, '08a', '08A', 'Klasse 8a', 12, 'BER', 'KRA', '09a', '07a', 1, '+', 123456),
    (102, '10a', '10A', 'Klasse 10a', 14, 'KRA', NULL, NULL, '09a', 2, '+', 123456),
    (103, '09x', '09X', 'aufgelöst', 13, NULL, NULL, NULL, NULL, 3, '-', 123456),
    (104, 'EF', 'EF', 'Einführungsphase', NULL, 'BER', NULL, 'Q1', '10a', 4, '+', 123456);

INSERT INTO EigeneSchule_Faecher (ID, FachKrz, StatistikKrz, Bezeichnung, Zeugnisbez, Sortierung, SortierungS2,
    Fachgruppe_ID, AufZeugnis, BasisFach, IstSprache, Sichtbar, SchulnrEigner) VALUES
    (1, 'D', 'D', 'Deutsch', 'Deutsch', 10, 30, 1, '+', '+', '-', '+', 123456),
    (2, 'M', 'M', 'Mathematik', 'Mathematik', 20, 10, 3, '+', '+', '-', '+', 123456),
    (3, 'E', 'E', 'Englisch', 'Englisch', 30, 20, 2, '+', '-', '+', '+', 123456),
    (4, 'PH', 'PH', 'Physik', 'Physik', 40, 40, 4, '+', '-', '-', '-', 123456),
    (5, 'GE', 'GE', 'Geschichte', NULL, 50, 50, NULL, '-', NULL, NULL, '+', 123456);

INSERT INTO Kurse (ID, Jahr, Abschnitt, Jahrgang_ID, Jahrgaenge, ASDJahrgang, Fach_ID, KurzBez, KursartAllg,
    LehrerKrz, WochenStd, WochenstdKL, Fortschreibungsart, Zeugnisbez, Sortierung, Sichtbar, SchulnrEigner) VALUES
    (201, 2024, 2, 12, '12, 13,x', '08', 2, 'M-E1', 'E', 'BER', 4, 4.5, 'K', 'Mathematik', 1, '+', 123456),
    (202, 2024, 2, 14, '14', '10', 1, 'D-G2', 'G', 'KRA', NULL, NULL, NULL, NULL, NULL, '+', 123456),
    (203, 2023, 1, 14, '14', '10', 3, 'E-alt', 'G', 'KRA', 3, 3, NULL, NULL, 3, '-', 123456);

INSERT INTO Schueler (ID, GU_ID, Name, Vorname, Klasse, Jahrgang, ASDJahrgang, Geschlecht, Status, Geloescht,
    Gesperrt, FotoVorhanden, AOSF, ZieldifferentesLernen, Uebergangsempfehlung_JG5, Geburtsdatum, Geburtsort,
    Aufnahmedatum, Abschlussdatum, Dokumentenverzeichnis, Strasse, PLZ, OrtAbk, Telefon, EMail, SchulEmail, StaatKrz,
    SchulnrEigner) VALUES
    (1001, 'g-1001', 'Albers', 'Anna', '10a', 10, '10', 4, 2, '-', '-', '+', '-', '-', 'R', '1.2.2010', 'Seestadt',
        '01.08.2020', NULL, '/dok/1001', 'Am Hang 2', '12345', 'Seestadt', '0123', 'anna@example.org',
        'anna@schule.example', 'D', 123456),
    (1002, 'g-1002', 'Brandt', 'Ben', '08a', 8, '08', 3, 6, '-', '+', '-', '+', '+', NULL, '12.11.2011', NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 123456),
    (1003, 'g-1003', 'Claasen', 'Cem', '10a', 10, '10', 3, 3, '-', '-', '-', '-', '-', NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 123456),
    (1004, 'g-1004', 'Dahl', 'Dora', '10a', 10, '10', 4, 2, '+', '-', '-', '-', '-', NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 123456);

INSERT INTO K_Lehrer (ID, Kuerzel, LIDKrz, Nachname, Vorname, Anrede, Titel, Amtsbezeichnung, Sortierung,
    Geburtsdatum, Geschlecht, PflichtstdSoll, UnterrichtsStd, Strasse, PLZ, Ort, Tel, EMail, EMailDienstlich, PANr,
    LBVNr, VSchluessel, Sichtbar, SchulnrEigner) VALUES
    (1, 'BER', 'B1', 'Berger', 'Bernd', 'Herr', 'Dr.', 'StD', 2, '03.04.1970', 'm', 25.5, 24, 'Weg 1', '12345',
        'Seestadt', '111', 'bernd@privat.example', '', 'PA1', 'LBV1', 'V1', '+', 123456),
    (2, 'KRA', 'K1', 'Kraus', 'Karla', 'Frau', NULL, 'OStR', 1, NULL, 'w', NULL, NULL, NULL, NULL, NULL, NULL,
        'karla@privat.example', 'kraus@schule.example', NULL, NULL, NULL, '+', 123456),
    (3, 'ALT', NULL, 'Altmann', 'Arno', NULL, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, '-', 123456);

INSERT INTO EigeneSchule_Abteilungen (ID, Bezeichnung, AbteilungsLeiter, EMail, Sichtbar, SchulnrEigner) VALUES
    (1, 'Mittelstufe', 'BER', 'mittelstufe@schule.example', '+', 123456),
    (2, 'Oberstufe', 'KRA', NULL, '+', 123456),
    (3, 'alt', NULL, NULL, '-', 123456);

INSERT INTO EigeneSchule_Abt_Kl (ID, Abteilung_ID, Klasse, Sichtbar, SchulnrEigner) VALUES
    (1, 1, '08a', '+', 123456),
    (2, 1, '10a', '+', 123456),
    (3, 1, '09x', '-', 123456),
    (4, 2, 'EF', '+', 123456);

-- Key tables in the host database (central mode reads them from here).
INSERT INTO K_SchulNote (ID, Krz, Bezeichnung, Zeugnisnotenbez, Punkte, Art, Sortierung, Sichtbar) VALUES
    (1, '1', 'sehr gut (Host)', 'sehr gut', 14, 'N', 1, '+');
INSERT INTO PruefOrd_Optionen (ID, OP_Schulformen, OP_Krz, OP_POKrz, OP_Art, OP_Name, OP_Jahrgaenge,
    OP_Bildungsgang, OP_BKAnl_Typ) VALUES
    (1, 'GE', 'HOST', 'KLW-SI20', 'A', 'aus dem Host', '10', 'A', NULL);
