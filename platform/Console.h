#pragma once

namespace quorel {

// Makes standard output and standard error reach whoever started the program: on
// Windows a program with windows has no console of its own, so what it writes goes to
// the console of the command prompt that started it, or to the file it was redirected
// to, byte for byte. Elsewhere they already do.
void WriteToCallersConsole();

// How lines of text for reading end on the console and in its files: as the system's
// text files' lines do.
#ifdef _WIN32
inline constexpr char kTextLineEnd[] = "\r\n";
#else
inline constexpr char kTextLineEnd[] = "\n";
#endif

}  // namespace quorel
