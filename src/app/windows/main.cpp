/*
 * Program entry point; all start-up work happens in RunMarvolen.
 */
#include "app/windows/startup.h"

int main(int argc, char **argv) { return RunMarvolen(argc, argv); }
