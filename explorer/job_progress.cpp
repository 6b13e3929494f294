#include "explorer/job_progress.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "explorer/background_job.h"

namespace trazemo::explorer {

JobProgress::JobProgress(QFutureWatcherBase& watcher, std::function<void()> cancel, const QString& what,
                         QWidget* parent)
    : QWidget(parent),
      what_(what),
      label_(new QLabel(what)),
      bar_(new QProgressBar),
      cancel_(new QPushButton(tr("Cancelar"))),
      note_(new QLabel),
      recalculate_(new QPushButton(tr("Recalcular"))) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);
    layout->addWidget(note_, 1);
    layout->addWidget(recalculate_);
    bar_->setAccessibleName(QStringLiteral("Progreso: ") + what);
    cancel_->setAccessibleName(QStringLiteral("Cancelar: ") + what);
    recalculate_->setAccessibleName(QStringLiteral("Recalcular: ") + what);
    note_->setWordWrap(true);
    cancel_->setToolTip(tr("Detiene el cálculo; la vista lo dice y Recalcular lo empieza de nuevo."));
    recalculate_->setToolTip(tr("Vuelve a empezar el cálculo cancelado."));
    // The strip keeps its room while hidden: the view above keeps its size.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    connect(&watcher, &QFutureWatcherBase::progressRangeChanged, this,
            [this](int from, int to) { busyOnly_ ? bar_->setRange(0, 0) : bar_->setRange(from, to); });
    connect(&watcher, &QFutureWatcherBase::progressValueChanged, bar_, &QProgressBar::setValue);
    connect(&watcher, &QFutureWatcherBase::started, this, [this, &watcher] {
        // The start of a job already cancelled may come after Cancelar.
        if (!watcher.isCanceled()) ShowRunning();
    });
    connect(&watcher, &QFutureWatcherBase::finished, this, [this] {
        if (cancelled_) ShowCancelled();
        else hide();
    });
    connect(cancel_, &QPushButton::clicked, this, [this, cancel = std::move(cancel)] {
        cancelled_ = true;
        cancel();
    });
    connect(recalculate_, &QPushButton::clicked, this, [this] {
        cancelled_ = false;
        hide();
        emit Recalculate();
    });
    // The note's words and name before it ever shows. Setting them without
    // showing the note: a strip once shown with its note kept that note's
    // width in the window's smallest size.
    SetNote(tr("cancelado. Pulse Recalcular para calcularlo de nuevo."));
    ShowRunning();
    hide();
}

void JobProgress::KeepRoomWhenHidden(bool keep) {
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    setSizePolicy(policy);
}

void JobProgress::ShowBusyOnly() {
    busyOnly_ = true;
    bar_->setRange(0, 0);
}

void JobProgress::ShowFinalPhase(const QString& what) {
    label_->setText(what);
    label_->show();
    bar_->setAccessibleName(QStringLiteral("Progreso: ") + what);
    bar_->setRange(0, 0);
    bar_->show();
    for (QWidget* part : {static_cast<QWidget*>(cancel_), static_cast<QWidget*>(note_),
                          static_cast<QWidget*>(recalculate_)})
        part->hide();
    show();
}

void JobProgress::ShowRunning() {
    cancelled_ = false;
    label_->setText(what_);
    label_->show();
    bar_->setAccessibleName(QStringLiteral("Progreso: ") + what_);
    if (busyOnly_) bar_->setRange(0, 0);
    else if (bar_->maximum() == 0) bar_->setRange(0, kProgressUnits);
    bar_->setValue(bar_->minimum());
    for (QWidget* part : {static_cast<QWidget*>(bar_), static_cast<QWidget*>(cancel_)}) part->show();
    for (QWidget* part : {static_cast<QWidget*>(note_), static_cast<QWidget*>(recalculate_)}) part->hide();
    show();
}

void JobProgress::ShowCancelled() { ShowNote(tr("cancelado. Pulse Recalcular para calcularlo de nuevo.")); }

void JobProgress::ShowFailure(const QString& why) { ShowNote(tr("falló: %1").arg(why)); }

void JobProgress::SetNote(const QString& text) {
    // One sentence, "Mapa de la hélice: cancelado…": the label's words lead
    // the note's, a single space between, not the layout's gap.
    const QString sentence = what_ + QLatin1Char(' ') + text;
    note_->setText(sentence);
    note_->setAccessibleName(sentence);
}

void JobProgress::ShowNote(const QString& text) {
    SetNote(text);
    label_->hide();
    for (QWidget* part : {static_cast<QWidget*>(bar_), static_cast<QWidget*>(cancel_)}) part->hide();
    for (QWidget* part : {static_cast<QWidget*>(note_), static_cast<QWidget*>(recalculate_)}) part->show();
    show();
}

}  // namespace trazemo::explorer
