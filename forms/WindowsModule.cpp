// The windows as a module of their own, which the program loads only when it shows them:
// a console answer (--help, --version, --report) then starts without loading Qt.

#include "app/RunWindows.h"

extern "C" __attribute__((visibility("default"))) int quorel_run_windows(int argc, char* argv[])
{
    return quorel::RunWindows(argc, argv);
}
