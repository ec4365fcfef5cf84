#pragma once
// The start of Marvolen, step by step in its fixed order:
//   window classes registered, version strings read, administrator mode off;
//   splash shown; application title; TdmfDB (configuration, connection, version check);
//   TMain; TdmfDict; 2000 ms with the splash; splash gone; message loop (the login runs
//   at the first activation of the main window).
// Any failure before the main window and a failed or cancelled login end the program
// with a non-zero exit code.
#include <QString>

inline constexpr int kSplashMilliseconds = 2000;

// The whole program: the application object, Qt's Polish texts, the on-screen message
// boxes and the start sequence with the configuration file beside the executable.
int RunMarvolen(int &argc, char **argv);
// The start sequence on an existing application object; returns the exit code.
int RunStartSequence(const QString &configFile, const QString &appFolder, int splashMilliseconds);
