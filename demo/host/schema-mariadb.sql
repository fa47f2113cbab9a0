-- Host database schema relied on by the host-database layer.
-- MariaDB/MySQL dialect (derived from hostdb-schema.sql: BLOB -> LONGBLOB; the NOCASE index needs no
-- function, the default collation compares without letter case). Table names keep their spelling
-- (case-sensitive on Linux servers); the statements find them through the table list.
-- spelled exactly as the module's statements spell them; where the text
-- spells one column in two ways (StvKlassenLehrer_ID / StvKlassenlehrer_ID,
-- Kursart / KursArt, SchulNrEigner / SchulnrEigner, K_SchulNote / K_Schulnote)
-- the engines in use compare unquoted identifiers case-insensitively
-- (SQLite, PostgreSQL with unquoted names, MariaDB columns, Access, SQL
-- Server), so one spelling is used and the other works as well.
--
-- Conventions
--   * Flag columns are VARCHAR(1): true exactly when the value is '+',
--     anything else ('-', '', NULL) is false. Filters compare with '+'
--     (Sichtbar) or with '-' (Schueler.Geloescht).
--   * SchulnrEigner (school-owner number) is on every table that the module
--     queries with the school-owner filter. In file-based mode the filter is
--     never added, so the column may be missing there; in central mode
--     (many schools in one database) it must be present and filled.
--   * Dates are DATE: a server returns a date value, which the layer turns
--     into German short text (dd.MM.yyyy); the SQLite demo stores that
--     text directly (e.g. '01.02.2010', also the short form '1.2.2010').
--   * Columns marked "-- not read" are not used by the module; they are
--     there as keys or for a realistic host.
--   * Everything but the key columns may be NULL; the readers map NULL to
--     -1 / 0 / empty text as the readers define.
--
-- Load check:  mariadb --default-character-set=utf8mb4 varnik < schema-mariadb.sql


------------------------------------------------------------------------
-- Master data (read once per run by OpenDBVarnik)
------------------------------------------------------------------------

-- The school's own record; the first row is used (in central mode: the
-- row of the school, through the school-owner filter).
CREATE TABLE EigeneSchule (
    ID                  INTEGER PRIMARY KEY,          -- not read
    SchulNr             VARCHAR(6),                   -- read as number (-1 if not numeric) and as text
    SchulNrEigner       INTEGER,                      -- school-owner number; also the school-owner filter column
    SchulformNr         VARCHAR(3),
    SchulformKrz        VARCHAR(3),                   -- 'GE', 'GM', 'SK': school forms with subject assignments
    Bezeichnung1        VARCHAR(100),
    Bezeichnung2        VARCHAR(100),
    Bezeichnung3        VARCHAR(100),
    Strasse             VARCHAR(60),
    PLZ                 VARCHAR(10),
    Ort                 VARCHAR(60),
    Schuljahr           INTEGER,                      -- host's current school year (first calendar year, e.g. 2024)
    SchuljahrAbschnitt  INTEGER,                      -- host's current section (1..AnzahlAbschnitte)
    AnzahlAbschnitte    INTEGER,                      -- 2 or 4
    BezAbschnitt1       VARCHAR(30),
    BezAbschnitt2       VARCHAR(30),
    BezAbschnitt3       VARCHAR(30),
    BezAbschnitt4       VARCHAR(30),
    SchulleiterName     VARCHAR(60),                  -- surname, matched against K_Lehrer.Nachname
    StvSchulleiterName  VARCHAR(60),
    NotenGesperrt       VARCHAR(1) DEFAULT '-',       -- '+': grades locked in the host
    Einstellungen       TEXT,                         -- INI-style text, CR LF lines, sections [Einstellungen] [MaxZeichen] [Farben]
    SchulLogo           LONGBLOB                       -- image (PNG/JPEG/BMP/GIF)
);

CREATE TABLE EigeneSchule_Jahrgaenge (
    ID              INTEGER PRIMARY KEY,
    InternKrz       VARCHAR(20),
    ASDJahrgang     VARCHAR(2),                       -- official two-character code, e.g. '08'
    ASDBezeichnung  VARCHAR(100),                     -- optional column
    Beschreibung    VARCHAR(100),                     -- optional column; overrides ASDBezeichnung when present
    SekStufe        VARCHAR(10),                      -- contains 'SII' for upper secondary
    Sortierung      INTEGER,                          -- ORDER BY Sortierung
    Sichtbar        VARCHAR(1) DEFAULT '+',           -- filter "sichtbar"
    SchulnrEigner   INTEGER
);

-- Classes (the host calls its class table "Versetzung").
CREATE TABLE Versetzung (
    ID                   INTEGER PRIMARY KEY,
    Klasse               VARCHAR(15),                 -- class abbreviation (tKlasse.Kuerzel)
    ASDKlasse            VARCHAR(15),
    Bezeichnung          VARCHAR(100),
    Jahrgang_ID          INTEGER REFERENCES EigeneSchule_Jahrgaenge(ID),  -- read as text, then converted
    KlassenlehrerKrz     VARCHAR(10),                 -- teacher abbreviation
    StvKlassenlehrerKrz  VARCHAR(10),
    FKlasse              VARCHAR(15),                 -- following class
    VKlasse              VARCHAR(15),                 -- previous class
    Sortierung           INTEGER,                     -- not read
    Sichtbar             VARCHAR(1) DEFAULT '+',
    SchulnrEigner        INTEGER
);
CREATE UNIQUE INDEX ix_Versetzung_Klasse ON Versetzung (SchulnrEigner, Klasse);

CREATE TABLE EigeneSchule_Faecher (
    ID             INTEGER PRIMARY KEY,
    FachKrz        VARCHAR(20),                       -- subject abbreviation, e.g. 'D', 'E', 'M', 'IF'
    StatistikKrz   VARCHAR(20),
    Bezeichnung    VARCHAR(100),
    Zeugnisbez     VARCHAR(100),
    Sortierung     INTEGER,                           -- lower-secondary order
    SortierungS2   INTEGER,                           -- upper-secondary order
    Fachgruppe_ID  INTEGER,
    AufZeugnis     VARCHAR(1) DEFAULT '+',            -- read as text into tFach.AufZeugnis
    BasisFach      VARCHAR(1) DEFAULT '-',            -- '+': upper-secondary subject (IstS2Fach)
    IstSprache     VARCHAR(1) DEFAULT '-',            -- '+': foreign language
    Gewichtung     INTEGER,                           -- not read
    Sichtbar       VARCHAR(1) DEFAULT '+',
    SchulnrEigner  INTEGER
);

CREATE TABLE Kurse (
    ID                  INTEGER PRIMARY KEY,
    Jahr                INTEGER,
    Abschnitt           INTEGER,
    Jahrgang_ID         INTEGER,
    Jahrgaenge          VARCHAR(50),                  -- grade-level IDs separated by ',' (resolved to codes on reading)
    ASDJahrgang         VARCHAR(2),
    Fach_ID             INTEGER REFERENCES EigeneSchule_Faecher(ID),
    KurzBez             VARCHAR(30),                  -- course short name (taNote.Kurs)
    KursartAllg         VARCHAR(10),
    LehrerKrz           VARCHAR(10),
    WochenStd           INTEGER,
    WochenstdKL         DOUBLE PRECISION,
    Fortschreibungsart  VARCHAR(1),
    Zeugnisbez          VARCHAR(100),
    Sortierung          INTEGER,
    Sichtbar            VARCHAR(1) DEFAULT '+',
    SchulnrEigner       INTEGER
);

CREATE TABLE Schueler (
    ID                        INTEGER PRIMARY KEY,
    GU_ID                     VARCHAR(40),
    Name                      VARCHAR(60),            -- surname
    Vorname                   VARCHAR(60),
    Klasse                    VARCHAR(15),            -- current class abbreviation
    Jahrgang                  INTEGER,
    ASDJahrgang               VARCHAR(2),
    Geschlecht                INTEGER,                -- host code; 3 = male (letters), other = female
    Status                    INTEGER,                -- host status code; 2 and 6 are loaded
    Geloescht                 VARCHAR(1) DEFAULT '-', -- only rows holding exactly '-' are loaded
    Gesperrt                  VARCHAR(1) DEFAULT '-',
    FotoVorhanden             VARCHAR(1) DEFAULT '-', -- '+': a SchuelerFotos row exists
    AOSF                      VARCHAR(1) DEFAULT '-',
    ZieldifferentesLernen     VARCHAR(1) DEFAULT '-', -- '+': skipped unless setting ZielDifferentesLernen
    Uebergangsempfehlung_JG5  VARCHAR(10),            -- primary-school recommendation (GSEmpfehlung)
    Geburtsdatum              DATE,
    Geburtsort                VARCHAR(60),
    Aufnahmedatum             DATE,
    Abschlussdatum            DATE,
    Dokumentenverzeichnis     VARCHAR(255),           -- student's own document folder (printing)
    Strasse                   VARCHAR(60),
    PLZ                       VARCHAR(10),
    OrtAbk                    VARCHAR(60),
    Telefon                   VARCHAR(30),
    EMail                     VARCHAR(100),
    SchulEmail                VARCHAR(100),
    StaatKrz                  VARCHAR(3),
    SchulnrEigner             INTEGER
);
CREATE INDEX ix_Schueler_Status ON Schueler (SchulnrEigner, Status, Geloescht);

CREATE TABLE K_Lehrer (
    ID                  INTEGER PRIMARY KEY,
    Kuerzel             VARCHAR(10),                  -- abbreviation = host login name of the teacher
    LIDKrz              VARCHAR(10),
    Nachname            VARCHAR(60),
    Vorname             VARCHAR(60),
    Anrede              VARCHAR(20),
    Titel               VARCHAR(20),
    Amtsbezeichnung     VARCHAR(30),
    Sortierung          INTEGER,                      -- ORDER BY Sortierung
    Geburtsdatum        DATE,
    Geschlecht          VARCHAR(1),                   -- text here (not the student's integer code)
    Rechtsverhaeltnis   VARCHAR(5),
    Beschaeftigungsart  VARCHAR(5),
    Einsatzstatus       VARCHAR(5),
    PflichtstdSoll      DOUBLE PRECISION,
    UnterrichtsStd      DOUBLE PRECISION,
    MehrleistungStd     DOUBLE PRECISION,
    EntlastungStd       DOUBLE PRECISION,
    AnrechnungStd       DOUBLE PRECISION,
    RestStd             DOUBLE PRECISION,
    Strasse             VARCHAR(60),
    PLZ                 VARCHAR(10),
    Ort                 VARCHAR(60),                  -- not read (tLehrer.Ort stays empty)
    Tel                 VARCHAR(30),
    Handy               VARCHAR(30),
    EMail               VARCHAR(100),                 -- private; used when EMailDienstlich is empty
    EMailDienstlich     VARCHAR(100),
    Statistik           VARCHAR(1),
    SchulFunktion       VARCHAR(30),
    GU_ID               VARCHAR(40),
    Faecher             VARCHAR(100),
    PersonTyp           VARCHAR(10),
    PANr                VARCHAR(20),                  -- optional column
    LBVNr               VARCHAR(20),                  -- optional column (tLehrer.LBVNummer)
    VSchluessel         VARCHAR(20),                  -- optional column
    Sichtbar            VARCHAR(1) DEFAULT '+',
    SchulnrEigner       INTEGER
);

-- Departments and their classes (rights of department leaders and the
-- settings window).
CREATE TABLE EigeneSchule_Abteilungen (
    ID                INTEGER PRIMARY KEY,
    Bezeichnung       VARCHAR(60),
    AbteilungsLeiter  VARCHAR(10),                    -- teacher abbreviation (= login name) of the leader
    EMail             VARCHAR(100),
    Sichtbar          VARCHAR(1) DEFAULT '+',
    SchulnrEigner     INTEGER
);

CREATE TABLE EigeneSchule_Abt_Kl (
    ID             INTEGER PRIMARY KEY,
    Abteilung_ID   INTEGER REFERENCES EigeneSchule_Abteilungen(ID),
    Klasse         VARCHAR(15),                       -- class abbreviation (Versetzung.Klasse)
    Sichtbar       VARCHAR(1) DEFAULT '+',
    SchulnrEigner  INTEGER
);

------------------------------------------------------------------------
-- Key tables. In file-based mode they are read from the host's separate
-- key-table database (KeyTabs/varnikintern.*), in central mode from the
-- host database when both tables exist there. Never filtered by school.
------------------------------------------------------------------------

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

------------------------------------------------------------------------
-- Performance data (class loading and write-back)
------------------------------------------------------------------------

-- One row per student and learning period ("Lernabschnitt").
CREATE TABLE SchuelerLernabschnittsdaten (
    ID                   INTEGER PRIMARY KEY,         -- LAID: target of the write-back
    Schueler_ID          INTEGER NOT NULL REFERENCES Schueler(ID),
    Jahr                 INTEGER,                     -- school year (first calendar year)
    Abschnitt            INTEGER,                     -- section of the year
    Klasse               VARCHAR(15),                 -- class abbreviation in that period
    Jahrgang             INTEGER,                     -- grade level as a number (8, 9, 10)
    ASDJahrgang          VARCHAR(2),                  -- '08', '09', '10'; only these three give user rights
    ASDSchulgliederung   VARCHAR(5),
    KlassenLehrer        VARCHAR(10),                 -- class teacher's abbreviation
    StvKlassenLehrer_ID  INTEGER REFERENCES K_Lehrer(ID),  -- deputy's teacher ID
    SumFehlStd           INTEGER,
    SumFehlStdU          INTEGER,
    SemesterWertung      VARCHAR(1) DEFAULT '+',
    Wiederholung         VARCHAR(1) DEFAULT '-',      -- class row keeps the text, history reads '+'
    PruefOrdnung         VARCHAR(30),                 -- e.g. 'GE/KLW-SI20/'-style regulation key of the period
    VersetzungKrz        VARCHAR(10),
    Abschluss            VARCHAR(30),                 -- host qualification key, e.g. 'GE/KLW-SI20/MSAQ-E'   [written]
    AbschlIstPrognose    VARCHAR(1) DEFAULT '-',      -- '+': Abschluss is a forecast                          [written]
    Abschluss_B          VARCHAR(30),
    Gesamtnote_NW        VARCHAR(5),                  -- learning-area grade natural sciences (LBNW)          [written]
    Gesamtnote_GS        VARCHAR(5),                  -- learning-area grade read as LBAL                     [written]
    PruefAlgoErgebnis    TEXT,                        -- forecast documentation (markup or plain text)        [written]
    MoeglNPFaecher       VARCHAR(255),                -- possible re-examination subjects                     [written]
    ZeugnisBem           TEXT,                        -- certificate remark, rich text (RTF)
    Konferenzdatum       DATE,
    ZeugnisDatum         DATE,
    Folgeklasse          VARCHAR(15),                 -- not read
    SchulnrEigner        INTEGER
);
CREATE INDEX ix_SLA_Periode ON SchuelerLernabschnittsdaten (SchulnrEigner, Jahr, Abschnitt, Klasse);
CREATE INDEX ix_SLA_Schueler ON SchuelerLernabschnittsdaten (Schueler_ID, Jahr, Abschnitt);

-- One row per subject of a learning-period row.
CREATE TABLE SchuelerLeistungsdaten (
    ID              INTEGER PRIMARY KEY,              -- LDID: target of the grade write-back
    Abschnitt_ID    INTEGER NOT NULL REFERENCES SchuelerLernabschnittsdaten(ID),
    Fach_ID         INTEGER REFERENCES EigeneSchule_Faecher(ID),
    Kurs_ID         INTEGER,                          -- Kurse.ID or NULL/0
    FachLehrer      VARCHAR(10),                      -- teacher abbreviation; ORDER BY FachLehrer
    Kursart         VARCHAR(5),                       -- 'E', 'G', 'WPI', 'EGSN', 'FFU', ...        [written as KursArt]
    NotenKrz        VARCHAR(5),                       -- grade code as the host stores it ('1'..'6', '2+', ...) [written]
    AufZeugnis      VARCHAR(1) DEFAULT '+',           -- only '+' rows are loaded
    Lernentw        TEXT,                             -- remark on learning development
    Fehlstd         INTEGER,
    uFehlstd        INTEGER,
    Warnung         VARCHAR(1) DEFAULT '-',
    Warndatum       DATE,
    Hochrechnung    INTEGER DEFAULT 0,                -- non-zero: not shown in the grid (finished in grade -h)
    VorherAbgeschl  VARCHAR(1) DEFAULT '-',           -- '+': taught in an earlier period only (Epochal)
    SchulnrEigner   INTEGER
);
CREATE INDEX ix_SLD_Abschnitt ON SchuelerLeistungsdaten (Abschnitt_ID);

-- Subject assignments (course kind per subject) of a learning-period row.
CREATE TABLE SchuelerZuweisungen (
    ID             INTEGER PRIMARY KEY,               -- not read
    Abschnitt_ID   INTEGER NOT NULL REFERENCES SchuelerLernabschnittsdaten(ID),
    Fach_ID        INTEGER REFERENCES EigeneSchule_Faecher(ID),
    Kursart        VARCHAR(5),
    SchulnrEigner  INTEGER
);
CREATE INDEX ix_SZ_Abschnitt ON SchuelerZuweisungen (Abschnitt_ID);

-- Remarks of a learning-period row (rich text).
CREATE TABLE SchuelerLD_PSFachBem (
    ID             INTEGER PRIMARY KEY,               -- not read
    Abschnitt_ID   INTEGER NOT NULL REFERENCES SchuelerLernabschnittsdaten(ID),
    ASV            TEXT,                              -- work and social behaviour remark
    LELS           TEXT,                              -- AUE remark
    SchulnrEigner  INTEGER
);

CREATE TABLE SchuelerFotos (
    Schueler_ID    INTEGER PRIMARY KEY REFERENCES Schueler(ID),
    Foto           LONGBLOB,                           -- image; format recognised from content
    SchulnrEigner  INTEGER
);

-- Guardians' addresses (form printing).
CREATE TABLE SchuelerErzAdr (
    ID              INTEGER PRIMARY KEY,              -- not read
    Schueler_ID     INTEGER NOT NULL REFERENCES Schueler(ID),
    ErzAnschreiben  VARCHAR(1) DEFAULT '+',           -- '+': receives letters
    Anrede1         VARCHAR(20),                      -- 'Herr' / 'Frau' / other
    Titel1          VARCHAR(20),
    Name1           VARCHAR(60),
    Vorname1        VARCHAR(60),
    Anrede2         VARCHAR(20),
    Titel2          VARCHAR(20),
    Name2           VARCHAR(60),
    Vorname2        VARCHAR(60),
    ErzStrasse      VARCHAR(60),
    ErzPLZ          VARCHAR(10),
    SchulnrEigner   INTEGER
);
CREATE INDEX ix_SEA_Schueler ON SchuelerErzAdr (Schueler_ID);

------------------------------------------------------------------------
-- Users
------------------------------------------------------------------------

CREATE TABLE Users (
    ID                INTEGER PRIMARY KEY,            -- not read
    US_LoginName      VARCHAR(20) NOT NULL,           -- compared case-insensitively; teachers use their abbreviation
    US_Name           VARCHAR(100),                   -- display name
    US_Privileges     VARCHAR(255),                   -- privilege items; '$' = administrator
    US_UserGroups     VARCHAR(100),                   -- group numbers separated by ';'; group 1 = administrators
    US_PasswordHash   VARCHAR(100),                   -- bcrypt '$2a$/$2b$/$2y$'; when the column exists it decides
    US_Password       VARCHAR(50),                    -- legacy scrambled form (only used when US_PasswordHash is absent)
    SchulnrEigner     INTEGER
);
CREATE UNIQUE INDEX ix_Users_Login ON Users (SchulnrEigner, US_LoginName);
