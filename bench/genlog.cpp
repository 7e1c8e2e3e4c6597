// Writes a generated log for benchmarks and for measuring memory by hand.
//
//   genlog [--field] [--lf|--cr] QSOS FILE
//   genlog --directory GROUPS FILE    (an invented IOTA directory that agrees with the logs)

#include "tests/support/LogGenerator.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--directory") == 0) {
        std::ofstream(argv[3], std::ios::binary) << quorel::bench::InventedDirectory(std::stoul(argv[2]));
        return 0;
    }
    quorel::bench::TLogShape shape;
    const char* out = nullptr;
    bool haveCount = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--field") == 0)
            shape.layout = quorel::bench::TLayout::FieldPerLine;
        else if (std::strcmp(argv[i], "--lf") == 0)
            shape.ending = quorel::bench::TEnding::Lf;
        else if (std::strcmp(argv[i], "--cr") == 0)
            shape.ending = quorel::bench::TEnding::Cr;
        else if (!haveCount) {
            shape.qsos = std::stoul(argv[i]);
            haveCount = true;
        } else
            out = argv[i];
    }
    if (!out) {
        std::fprintf(stderr, "usage: genlog [--field] [--lf|--cr] QSOS FILE\n       genlog --directory GROUPS FILE\n");
        return 2;
    }
    quorel::bench::WriteLog(out, shape);
    return 0;
}
