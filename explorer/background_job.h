#pragma once
// The explorer's long computations (helix maps, profiles, convergence) run on
// a thread pool of the window, each as a future that reports its progress and
// can be cancelled: the window stays responsive and a new input simply
// cancels the job it makes stale.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace trazemo::explorer {

// Thrown from a computation's progress hook once its job is cancelled: it
// unwinds the sum in hand.
struct Cancelled {};

template <class T>
void ThrowIfCancelled(const QPromise<T>& promise) {
    if (promise.isCanceled()) throw Cancelled{};
}

// Runs work(promise) on the pool. The work adds its result to the promise when
// it finishes; a Cancelled thrown from it ends the job without a result.
template <class T, class Work>
QFuture<T> StartJob(QThreadPool& pool, Work work) {
    return QtConcurrent::run(&pool, [work = std::move(work)](QPromise<T>& promise) {
        try {
            work(promise);
        } catch (const Cancelled&) {
        }
    });
}

}  // namespace trazemo::explorer
