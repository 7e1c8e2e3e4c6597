/*
 * Runs log readings one at a time on a worker thread and queues what each one gives to the
 * context's thread. Read and Stop both ask the current reading to stop and raise requests_, the
 * number an answer must still match when it is delivered. The mutex guards the pending request,
 * the stop source and the counter, and is released while a reading runs.
 */
#include "forms/LogReader.h"

#include "statistic/AdifScan.h"

#include <QMetaObject>

#include <new>

namespace quorel {

TLogReader::TLogReader(QObject& context)
    : context_(context), worker_([this](std::stop_token stop) { Work(std::move(stop)); })
{
}

TLogReader::~TLogReader()
{
    Stop();  // the worker, stopped and joined as it goes, need not finish a reading
}

void TLogReader::Read(TReading reading, TFailed failed)
{
    std::lock_guard lock(mutex_);
    reading_.request_stop();
    // Replaces a request the worker has not yet taken, so of several quick calls only the last
    // need be read.
    pending_ = TRequest{++requests_, std::move(reading), std::move(failed)};
    wake_.notify_one();
}

void TLogReader::Stop()
{
    std::lock_guard lock(mutex_);
    reading_.request_stop();
    pending_.reset();
    ++requests_;
}

void TLogReader::Work(std::stop_token stop)
{
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); }))
            return;
        TRequest request = std::move(*pending_);
        pending_.reset();
        // A stop source once triggered stays so, hence a new one per request, set under the lock
        // so that a later Stop reaches this reading.
        reading_ = std::stop_source();
        const std::stop_token readingStop = reading_.get_token();
        lock.unlock();

        std::string failure;
        try {
            Answer(request.number, request.reading(readingStop));
            continue;
        } catch (const EReadingStopped&) {
            continue;
        } catch (const std::bad_alloc&) {
            failure = "Out of memory";
        } catch (const std::exception& e) {
            failure = e.what();
        }
        Answer(request.number, [failed = std::move(request.failed), failure = std::move(failure)] { failed(failure); });
    }
}

// Queued to the context's thread; dropped with the context if it goes first.
void TLogReader::Answer(std::uint64_t request, std::function<void()> answer)
{
    QMetaObject::invokeMethod(
        &context_,
        [this, request, answer = std::move(answer)] {
            std::unique_lock lock(mutex_);
            if (request != requests_)
                return;
            // Released first because the answer may call Read or Stop, which take the same mutex.
            lock.unlock();
            answer();
        },
        Qt::QueuedConnection);
}

}  // namespace quorel
