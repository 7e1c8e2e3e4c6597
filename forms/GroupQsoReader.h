#pragma once

#include "chaser/Qso.h"
#include "statistic/QslFilter.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace quorel {

// What a reading of a group's QSOs gave.
struct TGroupQsoReading {
    std::uint64_t request = 0;
    std::string reference;
    std::vector<TQso> qsos;
    std::string failure;  // the text of what went wrong; empty when the log was read
};

// Reads a group's QSOs away from the windows' thread: on a long log that takes a moment,
// and the user may be arrowing through the groups meanwhile. A new request stops the
// reading under way; each reading's answer is handed to `done` on the thread of
// `context`, which is asked to drop answers older than its latest request.
class TGroupQsoReader {
public:
    TGroupQsoReader(QObject& context, std::function<void(TGroupQsoReading)> done);
    ~TGroupQsoReader();
    TGroupQsoReader(const TGroupQsoReader&) = delete;
    TGroupQsoReader& operator=(const TGroupQsoReader&) = delete;

    // Returns the request's number, which its answer carries.
    std::uint64_t Read(std::string log, std::string reference, TFixedQslFilter kinds);
    // Stops the reading under way, if any.
    void Stop();

private:
    struct TRequest {
        std::uint64_t number;
        std::string log, reference;
        TFixedQslFilter kinds;
    };
    void Work(std::stop_token stop);

    QObject& context_;
    std::function<void(TGroupQsoReading)> done_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<TRequest> pending_;
    std::stop_source reading_;  // of the reading under way
    std::uint64_t requests_ = 0;
    std::jthread worker_;  // last: it starts once the rest is made, and is joined first
};

}  // namespace quorel
