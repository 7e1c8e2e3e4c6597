/*
 * Tests standard output and standard error separately, reopens one that leads nowhere on the
 * parent's console, and switches both to binary mode.
 */
#include "platform/Console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace quorel {

void WriteToCallersConsole()
{
#ifdef _WIN32
    struct TStream {
        DWORD handle;
        std::FILE* file;
    };
    const TStream streams[] = {{STD_OUTPUT_HANDLE, stdout}, {STD_ERROR_HANDLE, stderr}};
    bool attached = false;
    for (const TStream& stream : streams) {
        const HANDLE handle = GetStdHandle(stream.handle);
        const bool redirected =
            handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
        if (!redirected) {
            // A process has at most one console, so a successful attach is remembered for the
            // second stream; if attaching fails, the stream is not reopened.
            attached = attached || AttachConsole(ATTACH_PARENT_PROCESS);
            if (attached)
                std::freopen("CONOUT$", "w", stream.file);
        }
        // The report ends its own lines.
        _setmode(_fileno(stream.file), _O_BINARY);
    }
#endif
}

}  // namespace quorel
