#pragma once
// The explorer's long computations (helix maps, profiles, convergence) run on
// a thread pool of the window, each as a job whose future reports its
// progress: the window stays responsive, and a new input simply cancels the
// job it makes stale. Cancelling requests the stop of the job's stop token,
// which the computation checks down to the helix sum's steps, and cancels
// the future that the views watch.

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <utility>

#include "models/outcome.h"

namespace trazemo::explorer {

// The progress bar counts in thousandths: the samples do not fit an int.
constexpr int kProgressUnits = 1000;

// A job's outcome is the computation's own (models::Outcome<T>): finished
// with its value, stopped, or failed with its reason; an exception from the
// work fails it with the exception's message.
template <class T>
class BackgroundJob {
public:
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    // The pool's owner waits for the job, which stops at once.
    ~BackgroundJob() { Cancel(); }

    // Cancels the job in hand and runs work(stop, progress) -> models::Outcome<T>
    // on the pool.
    template <class Work>
    void Start(QThreadPool& pool, Work work) {
        Cancel();
        stop_ = std::stop_source();
        watcher_.setFuture(QtConcurrent::run(
            &pool, [work = std::move(work), stop = stop_.get_token()](QPromise<models::Outcome<T>>& promise) {
                promise.setProgressRange(0, kProgressUnits);
                const Progress progress = [&](std::int64_t done, std::int64_t total) {
                    if (total > 0) promise.setProgressValue(int(double(done) / double(total) * kProgressUnits));
                };
                try {
                    promise.addResult(work(stop, progress));
                } catch (const std::exception& error) {
                    promise.addResult(models::Outcome<T>::Failed(models::FailureMessage{error.what()}));
                }
            }));
    }

    void Cancel() {
        stop_.request_stop();
        watcher_.cancel();
    }

    // Running and not yet asked to stop.
    bool Running() const { return watcher_.isRunning() && !stop_.stop_requested(); }
    // What the finished job came to. A cancelled job stopped: its future
    // drops what the work hands back after the cancel.
    models::Outcome<T> Outcome() const {
        if (watcher_.isCanceled() || watcher_.future().resultCount() == 0) return models::Outcome<T>::Stopped();
        return watcher_.result();
    }

    QFutureWatcher<models::Outcome<T>>& Watcher() { return watcher_; }
    const QFutureWatcher<models::Outcome<T>>& Watcher() const { return watcher_; }

private:
    std::stop_source stop_{std::nostopstate};
    QFutureWatcher<models::Outcome<T>> watcher_;
};

}  // namespace trazemo::explorer
