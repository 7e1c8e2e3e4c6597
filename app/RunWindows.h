#pragma once

namespace quorel {

// The program with its windows, from the application object to the last window closed:
// what `quorel` does when its command line asks for no answer on the console. Returns
// the exit status.
//
// Declared without Qt: the program reaches it either linked in or, where that keeps Qt's
// libraries from loading for a console answer, through the windows' module.
int RunWindows(int argc, char* argv[]);

}  // namespace quorel
