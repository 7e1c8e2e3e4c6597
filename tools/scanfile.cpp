// Scans one log without windows and writes the listing to standard output, in the
// listing file's format; the time taken goes to standard error. For benchmarks and
// diagnostics.
//
//   scanfile [--no-paper] [--no-lotw] [--eqsl] FILE

#include "platform/Exception.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"
#include "statistic/Listing.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
    quorel::TFixedQslSwitches switches;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-paper") == 0)
            switches.paper = false;
        else if (std::strcmp(argv[i], "--no-lotw") == 0)
            switches.lotw = false;
        else if (std::strcmp(argv[i], "--eqsl") == 0)
            switches.eqsl = true;
        else if (!file && argv[i][0] != '-')
            file = argv[i];
        else {
            std::fprintf(stderr, "usage: scanfile [--no-paper] [--no-lotw] [--eqsl] FILE\n");
            return 2;
        }
    }
    if (!file) {
        std::fprintf(stderr, "usage: scanfile [--no-paper] [--no-lotw] [--eqsl] FILE\n");
        return 2;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // the listing's CR LF must pass unchanged
#endif

    quorel::TIotaTally tally;
    quorel::TConsoleScanHost host(true);
    const auto start = std::chrono::steady_clock::now();
    try {
        quorel::ScanAdifFile(file, switches, tally, host);
    } catch (const quorel::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Out of memory\n");
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (host.Failed())
        return 1;

    const std::string listing = quorel::ListingText(tally);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    std::fprintf(stderr, "%zu references, scanned in %.3f s\n", tally.Total(), took.count());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
