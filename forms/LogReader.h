#pragma once

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace quorel {

// Reads the log again away from the windows' thread: on a long log that takes a moment,
// and the user may be arrowing through the groups meanwhile. One reading at a time: a new
// one stops the reading under way. A reading's answer is handed to the thread of
// `context`, and only while no reading has been asked for or stopped since; `context`
// owns the reader, whose answers wait there.
class TLogReader {
public:
    // Runs on the reader's thread, and gives what to do with its answer on the context's.
    using TReading = std::function<std::function<void()>(std::stop_token)>;
    // Told on the context's thread why a reading failed.
    using TFailed = std::function<void(const std::string&)>;

    explicit TLogReader(QObject& context);
    ~TLogReader();
    TLogReader(const TLogReader&) = delete;
    TLogReader& operator=(const TLogReader&) = delete;

    void Read(TReading reading, TFailed failed);
    // Stops the reading under way, if any; an answer on its way is dropped.
    void Stop();

private:
    struct TRequest {
        std::uint64_t number;
        TReading reading;
        TFailed failed;
    };
    void Work(std::stop_token stop);
    void Answer(std::uint64_t request, std::function<void()> answer);

    QObject& context_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<TRequest> pending_;
    std::stop_source reading_;  // of the reading under way
    std::uint64_t requests_ = 0;
    std::jthread worker_;  // last: it starts once the rest is made, and is joined first
};

}  // namespace quorel
