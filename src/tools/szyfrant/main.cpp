/*
 * Starts Szyfrant with a single TFromSzyfrant window through the shared one-window runner.
 */
#include "common/ui/small_window_helpers.h"
#include "tools/szyfrant/szyfrant_window.h"

int main(int argc, char *argv[])
{
    return RunOneWindowProgram(argc, argv, QStringLiteral("String Encription"),
                               [] { return std::make_unique<TFromSzyfrant>(); });
}
