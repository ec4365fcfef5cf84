#pragma once
// The database version check run right after connecting; false when the
// program must end (the reason has been shown).
class Connection;

bool PassesVersionCheck(Connection &connection);
