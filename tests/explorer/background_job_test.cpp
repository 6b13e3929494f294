// The explorer's background jobs carry the computation's own outcome: its
// value, its failure with the reason, an exception as a failure with its
// message, and a cancelled job as stopped; the strip under a view says when
// the job failed.

#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <stdexcept>
#include <thread>

#include "explorer/background_job.h"
#include "explorer/job_progress.h"
#include "explorer_fixture.h"
#include "models/inductance.h"

namespace {

using trazemo::explorer::BackgroundJob;
using trazemo::explorer::JobProgress;
using trazemo::explorer_test::WaitUntil;
namespace models = trazemo::models;

using Job = BackgroundJob<int>;

bool Finished(const Job& job) { return job.Watcher().isFinished(); }

TEST(BackgroundJob, CarriesTheValueOfAFinishedComputation) {
    QThreadPool pool;
    Job job;
    job.Start(pool, [](const std::stop_token&, const Job::Progress&) { return models::Outcome<int>::Finished(7); });
    ASSERT_TRUE(WaitUntil([&] { return Finished(job); }));
    const models::Outcome<int> outcome = job.Outcome();
    ASSERT_TRUE(outcome.IsFinished());
    EXPECT_EQ(outcome.Value(), 7);
}

TEST(BackgroundJob, CarriesAFailureWithItsReason) {
    QThreadPool pool;
    Job job;
    job.Start(pool, [](const std::stop_token&, const Job::Progress&) {
        return models::Outcome<int>::Failed(models::InductanceProblem::TurnsNotPositive);
    });
    ASSERT_TRUE(WaitUntil([&] { return Finished(job); }));
    const models::Outcome<int> outcome = job.Outcome();
    ASSERT_TRUE(outcome.IsFailed());
    ASSERT_TRUE(outcome.Why().As<models::InductanceProblem>());
    EXPECT_EQ(outcome.Why().Text(models::Language::Spanish), "Las vueltas por metro deben ser positivas.");
}

TEST(BackgroundJob, AnExceptionFailsTheJobWithItsMessage) {
    QThreadPool pool;
    Job job;
    job.Start(pool, [](const std::stop_token&, const Job::Progress&) -> models::Outcome<int> {
        throw std::runtime_error("out of room");
    });
    ASSERT_TRUE(WaitUntil([&] { return Finished(job); }));
    const models::Outcome<int> outcome = job.Outcome();
    ASSERT_TRUE(outcome.IsFailed());
    EXPECT_EQ(outcome.Why().Text(models::Language::Spanish), "out of room");
}

// Cancelled while it runs, the job stopped, whatever the work hands back.
TEST(BackgroundJob, ACancelledJobStopped) {
    QThreadPool pool;
    Job job;
    std::atomic<bool> started = false;
    job.Start(pool, [&](const std::stop_token& stop, const Job::Progress&) {
        started = true;
        while (!stop.stop_requested()) std::this_thread::yield();
        return models::Outcome<int>::Finished(1);
    });
    ASSERT_TRUE(WaitUntil([&] { return started.load(); }));
    EXPECT_TRUE(job.Running());
    job.Cancel();
    EXPECT_FALSE(job.Running());
    ASSERT_TRUE(WaitUntil([&] { return Finished(job); }));
    EXPECT_TRUE(job.Outcome().IsStopped());
}

// The strip shows a failure as it shows a cancel: a note, and Recalcular.
TEST(JobProgress, SaysThatTheJobFailedAndOffersRecalcular) {
    QThreadPool pool;
    Job job;
    JobProgress progress(job.Watcher(), [&] { job.Cancel(); }, QStringLiteral("Perfil de la hélice:"));
    progress.show();
    progress.ShowFailure(QStringLiteral("desbordamiento de coma flotante"));
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(progress.note()->isVisible());
    // One sentence with the strip's words, one space between.
    EXPECT_EQ(progress.note()->text(), QStringLiteral("Perfil de la hélice: falló: desbordamiento de coma flotante"));
    EXPECT_FALSE(progress.findChild<QLabel*>()->isVisible());
    EXPECT_EQ(progress.note()->accessibleName(),
              QStringLiteral("Perfil de la hélice: falló: desbordamiento de coma flotante"));
    EXPECT_TRUE(progress.recalculateButton()->isVisible());
    EXPECT_FALSE(progress.cancelButton()->isVisible());
    int asked = 0;
    QObject::connect(&progress, &JobProgress::Recalculate, [&] { ++asked; });
    progress.recalculateButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(progress.isVisible());
}

}  // namespace
