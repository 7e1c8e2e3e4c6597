/*
 * Runs one worker thread that reads the QSOs of one group at a time and posts the answer to the
 * context's thread. Read leaves its request in a single slot under the mutex and wakes the worker:
 * a later request replaces one not yet taken and stops the one being read. Stop does the same but
 * leaves the slot empty.
 */
#include "forms/GroupQsoReader.h"

#include "chaser/GroupQsos.h"

#include <QMetaObject>

#include <new>

namespace quorel {

TGroupQsoReader::TGroupQsoReader(QObject& context, std::function<void(TGroupQsoReading)> done)
    : context_(context), done_(std::move(done)), worker_([this](std::stop_token stop) { Work(std::move(stop)); })
{
}

TGroupQsoReader::~TGroupQsoReader()
{
    Stop();  // the worker, stopped and joined as it goes, need not finish a reading
}

std::uint64_t TGroupQsoReader::Read(std::string log, std::string reference, TFixedQslFilter kinds)
{
    std::lock_guard lock(mutex_);
    reading_.request_stop();
    pending_ = TRequest{++requests_, std::move(log), std::move(reference), kinds};
    wake_.notify_one();
    return requests_;
}

void TGroupQsoReader::Stop()
{
    std::lock_guard lock(mutex_);
    reading_.request_stop();
    pending_.reset();
}

void TGroupQsoReader::Work(std::stop_token stop)
{
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); }))
            return;
        const TRequest request = std::move(*pending_);
        pending_.reset();
        // Renewed under the lock that empties the slot, so that a stop asked of an earlier reading
        // does not reach this one, and a Read or Stop from here on does.
        reading_ = std::stop_source();
        const std::stop_token readingStop = reading_.get_token();
        lock.unlock();

        TGroupQsoReading reading{request.number, request.reference, {}, {}};
        try {
            reading.qsos = ReadGroupQsos(request.log, request.reference, request.kinds, readingStop);
        } catch (const EReadingStopped&) {
            // A stopped reading posts no answer; the loop goes back to wait for the next request.
            continue;
        } catch (const std::bad_alloc&) {
            reading.failure = "Out of memory";
        } catch (const std::exception& e) {
            reading.failure = e.what();
        }
        // Queued to the context's thread; dropped with the context if it goes first.
        QMetaObject::invokeMethod(
            &context_, [done = done_, reading = std::move(reading)]() mutable { done(std::move(reading)); },
            Qt::QueuedConnection);
    }
}

}  // namespace quorel
