#pragma once
// The session user: the program user (not a database user) who logged in, kept for
// the whole run. Other layers read a copy of it or one of its fields.
#include <QString>

class Connection;

struct TrAppUser {
  int id = 0;
  QString login;
  QString passwordDigest;
  QString firstName;
  QString lastName;
  QString note;
  bool active = false;
  bool administrator = false;
};

// The first row of app_users with exactly this login; an empty record when none.
TrAppUser LoadAppUser(Connection &connection, const QString &login);
void SetUserPassword(Connection &connection, const QString &login, const QString &digest);

TrAppUser SessionUser();
void SetSessionUser(const TrAppUser &user);
QString SessionUserLogin();
QString SessionUserPasswordDigest();
bool SessionUserActive();
bool SessionUserAdministrator();
// "First Last", each part trimmed (the status bar of the main window).
QString SessionUserDisplayName();

// Checks a login as typed (both texts are trimmed here) and makes the loaded row
// the session user. On refusal shows the reason in the error box with the caption
// given and returns false.
bool CheckLogin(Connection &connection, const QString &userName, const QString &password,
                const QString &caption);
