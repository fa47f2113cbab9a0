/* A stand-in for the host's central access library, for the tests.
 *
 * It reads the file named by QZ4_VARNIKUA_DATEI when VarnikUA_Init runs. Lines "key=value":
 *   benutzer=<school number>|<login name>|<password>|<full name>|<privileges>   (any number)
 *   interaktiv=<school number>|<login name>   whom the library's own dialog logs in
 *   cs=, cs_intern=, verzeichnis=, groupdir=, privatedir=, keytabsdir=
 *   init_fehler=<text>   VarnikUA_Init fails and VarnikUA_ErrorMessage says <text>
 *   leerer_cs=1          VarnikUA_ConnectionString is empty after a login
 * The connection data are there after a successful VarnikUA_Init, the user's data after a login.
 * Every call appends its name to the file named by QZ4_VARNIKUA_PROTOKOLL, when set, so a test
 * can tell whether the library was used at all.
 * Built with VARNIKUA_OHNE_CHECKLOGIN the export VarnikUA_CheckLoginParams is missing.
 */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#define TEXTLAENGE 2048
#define MAX_BENUTZER 16

struct benutzer {
    char schulnr[32];
    char login[64];
    char passwort[64];
    char name[128];
    char privilegien[128];
};

static struct benutzer benutzer_liste[MAX_BENUTZER];
static int anzahl_benutzer;
static const struct benutzer* angemeldet;
static char interaktiv_schulnr[32], interaktiv_login[64];
static char cs[TEXTLAENGE], cs_intern[TEXTLAENGE], verzeichnis[TEXTLAENGE];
static char groupdir[TEXTLAENGE], privatedir[TEXTLAENGE], keytabsdir[TEXTLAENGE];
static char fehler[TEXTLAENGE];
static int init_scheitert, cs_leer;

static void protokolliere(const char* aufruf)
{
    const char* pfad = getenv("QZ4_VARNIKUA_PROTOKOLL");
    FILE* f;
    if (!pfad || !*pfad)
        return;
    f = fopen(pfad, "a");
    if (!f)
        return;
    fprintf(f, "%s\n", aufruf);
    fclose(f);
}

static void kopiere(char* ziel, size_t groesse, const char* quelle)
{
    snprintf(ziel, groesse, "%s", quelle);
}

/* The next "|"-separated field of *rest, copied into ziel. */
static void feld(char** rest, char* ziel, size_t groesse)
{
    char* ende = strchr(*rest, '|');
    if (ende)
        *ende = '\0';
    kopiere(ziel, groesse, *rest);
    *rest = ende ? ende + 1 : *rest + strlen(*rest);
}

static void zuruecksetzen(void)
{
    anzahl_benutzer = 0;
    angemeldet = NULL;
    init_scheitert = cs_leer = 0;
    interaktiv_schulnr[0] = interaktiv_login[0] = '\0';
    cs[0] = cs_intern[0] = verzeichnis[0] = groupdir[0] = privatedir[0] = keytabsdir[0] = fehler[0] = '\0';
}

static int lies_datei(void)
{
    char zeile[TEXTLAENGE];
    const char* pfad = getenv("QZ4_VARNIKUA_DATEI");
    FILE* f = pfad ? fopen(pfad, "r") : NULL;
    if (!f) {
        kopiere(fehler, sizeof fehler, "Konfiguration der Zugriffs-Schnittstelle nicht lesbar");
        return 0;
    }
    while (fgets(zeile, sizeof zeile, f)) {
        char* wert = strchr(zeile, '=');
        zeile[strcspn(zeile, "\r\n")] = '\0';
        if (!wert || zeile[0] == '#')
            continue;
        *wert++ = '\0';
        if (strcmp(zeile, "benutzer") == 0 && anzahl_benutzer < MAX_BENUTZER) {
            struct benutzer* b = &benutzer_liste[anzahl_benutzer++];
            feld(&wert, b->schulnr, sizeof b->schulnr);
            feld(&wert, b->login, sizeof b->login);
            feld(&wert, b->passwort, sizeof b->passwort);
            feld(&wert, b->name, sizeof b->name);
            feld(&wert, b->privilegien, sizeof b->privilegien);
        } else if (strcmp(zeile, "interaktiv") == 0) {
            feld(&wert, interaktiv_schulnr, sizeof interaktiv_schulnr);
            feld(&wert, interaktiv_login, sizeof interaktiv_login);
        } else if (strcmp(zeile, "cs") == 0) {
            kopiere(cs, sizeof cs, wert);
        } else if (strcmp(zeile, "cs_intern") == 0) {
            kopiere(cs_intern, sizeof cs_intern, wert);
        } else if (strcmp(zeile, "verzeichnis") == 0) {
            kopiere(verzeichnis, sizeof verzeichnis, wert);
        } else if (strcmp(zeile, "groupdir") == 0) {
            kopiere(groupdir, sizeof groupdir, wert);
        } else if (strcmp(zeile, "privatedir") == 0) {
            kopiere(privatedir, sizeof privatedir, wert);
        } else if (strcmp(zeile, "keytabsdir") == 0) {
            kopiere(keytabsdir, sizeof keytabsdir, wert);
        } else if (strcmp(zeile, "init_fehler") == 0) {
            init_scheitert = 1;
            kopiere(fehler, sizeof fehler, wert);
        } else if (strcmp(zeile, "leerer_cs") == 0) {
            cs_leer = strcmp(wert, "1") == 0;
        }
    }
    fclose(f);
    return !init_scheitert;
}

static const struct benutzer* finde(const char* schulnr, const char* login)
{
    int i;
    for (i = 0; i < anzahl_benutzer; ++i)
        if (strcmp(benutzer_liste[i].schulnr, schulnr) == 0 && strcasecmp(benutzer_liste[i].login, login) == 0)
            return &benutzer_liste[i];
    return NULL;
}

uint8_t VarnikUA_Init(void)
{
    protokolliere("Init");
    zuruecksetzen();
    return lies_datei() ? 1 : 0;
}

int32_t VarnikUA_Login(void)
{
    protokolliere("Login");
    angemeldet = finde(interaktiv_schulnr, interaktiv_login);
    return angemeldet ? 1 : 0;
}

#ifndef VARNIKUA_OHNE_CHECKLOGIN
uint8_t VarnikUA_CheckLoginParams(const char* SchulNr, const char* LoginName, const char* Passwort)
{
    const struct benutzer* b;
    protokolliere("CheckLoginParams");
    b = (SchulNr && LoginName && Passwort) ? finde(SchulNr, LoginName) : NULL;
    angemeldet = (b && strcmp(b->passwort, Passwort) == 0) ? b : NULL;
    return angemeldet ? 1 : 0;
}
#endif

const char* VarnikUA_ErrorMessage(void)
{
    return fehler;
}

const char* VarnikUA_VarnikVerzeichnis(void)
{
    return verzeichnis;
}

const char* VarnikUA_ConnectionString(void)
{
    return cs_leer ? "" : cs;
}

const char* VarnikUA_ConnectionStringIntern(void)
{
    return cs_intern;
}

const char* VarnikUA_GroupDir(void)
{
    return groupdir;
}

const char* VarnikUA_PrivateDir(void)
{
    return privatedir;
}

const char* VarnikUA_KeytabsDir(void)
{
    return keytabsdir;
}

int32_t VarnikUA_Schulnr(void)
{
    return angemeldet ? (int32_t)strtol(angemeldet->schulnr, NULL, 10) : -1;
}

const char* VarnikUA_UserPrivileges(void)
{
    return angemeldet ? angemeldet->privilegien : "";
}

const char* VarnikUA_UserName(void)
{
    return angemeldet ? angemeldet->name : "";
}
