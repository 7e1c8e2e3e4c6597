#pragma once

namespace quorel {

// Makes standard output and standard error reach whoever started the program: on
// Windows a program with windows has no console of its own, so what it writes goes to
// the console of the command prompt that started it, or to the file it was redirected
// to, byte for byte. Elsewhere they already do.
void WriteToCallersConsole();

}  // namespace quorel
