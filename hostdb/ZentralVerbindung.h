#pragma once

#include "hostdb/ZentralAnmeldung.h"

class TDMQZ4;

// Makes the data module open central access records through the host's
// access library: a record without a connection string logs its user in
// first (mode 1); the connection string reaches the log only masked.
void InstalliereVarnikzentral(TDMQZ4& DM, const tZentralKontext& K);

// The central case of opening the host database. The record keeps its
// connection string with the real password, so that a later opening in the
// same run (re-login, settings window) works without a new library login.
bool VerbindeVarnikzentralDB(TDMQZ4& DM, tVarnikZugriff& A, const tZentralKontext& K);
