/*
 * Starts Skrotnik with a single TFrmSkrotnik window through the shared one-window runner.
 */
#include "common/ui/small_window_helpers.h"
#include "tools/skrotnik/skrotnik_window.h"

int main(int argc, char *argv[])
{
    return RunOneWindowProgram(argc, argv, QStringLiteral("Hash String"),
                               [] { return std::make_unique<TFrmSkrotnik>(); });
}
