#pragma once
// Turns the synchronous writes of a database file on or off. A new database
// is built with them off (every DDL statement commits, and a disk flush per
// commit makes creation many times slower) and gets them back at the end.
// Needs no other attachment to the database.
struct ConnectParams;

void SetForcedWrites(const ConnectParams &params, bool on);
