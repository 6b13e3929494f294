#include "explorer/probe_panel.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "explorer/background_job.h"
#include "explorer/number_field.h"
#include "explorer/probe_fields.h"
#include "explorer/spanish_text.h"
#include "models/model.h"
#include "models/system_helix.h"
#include "models/model_field.h"

namespace trazemo::explorer {

namespace {

// One column per model, in the models' order.
enum Column { kHelixColumn, kSheetColumn, kIdealColumn };

// The notes under the table have room for this many lines, whether they are
// there or not, so that the box keeps its height as the probe moves.
constexpr int kNoteLines = 2;

QString ShortName(int column) { return QString::fromUtf8(models::NamesOf(models::kModels[column]).spanishShort); }

QString Computing() { return QStringLiteral("calculando…"); }

QString NoteMark(int number) { return QStringLiteral("nota %1").arg(number); }

}  // namespace

ProbePanel::ProbePanel(QThreadPool& pool, char separator, QWidget* parent)
    : QGroupBox(tr("Sonda"), parent), pool_(pool), separator_(separator), inputs_(models::DefaultWinding()) {
    auto* form = new QFormLayout(this);
    zo_ = new NumberField(tr("Zo"), QStringLiteral("Zo de la sonda en centímetros"), QStringLiteral("0"), this);
    ro_ = new NumberField(tr("Ro"), QStringLiteral("Ro de la sonda en centímetros"), QStringLiteral("0"), this);
    zo_->setToolTip(tr("Posición de la sonda a lo largo del eje, en centímetros desde el centro de la bobina."));
    ro_->setToolTip(tr("Distancia de la sonda al eje, en centímetros; negativa en el lado T = 180°. "
                       "Un clic en el mapa también fija la sonda."));
    form->addRow(tr("&Zo (cm):"), zo_);
    form->addRow(tr("R&o (cm):"), ro_);
    // At every key the problem shows and the sums for the old point stop; the
    // point is taken once the typing settles.
    for (NumberField* field : {zo_, ro_}) {
        connect(field, &NumberField::Edited, this, &ProbePanel::FieldTyped);
        connect(field, &NumberField::Settled, this, &ProbePanel::FieldEdited);
    }

    // One column per model, one row per component: the numbers are short,
    // the models' names long.
    table_ = new QTableWidget(4, 3, this);
    table_->setAccessibleName(QStringLiteral("Campo en la sonda en militesla, por modelo"));
    table_->setHorizontalHeaderLabels({QStringLiteral("hélice\n(suma)"), QStringLiteral("lámina\n(exacta)"),
                                       QStringLiteral("ideal\n(en el eje)")});
    table_->setVerticalHeaderLabels(
        {QStringLiteral("Bt (mT)"), QStringLiteral("Br (mT)"), QStringLiteral("Bz (mT)"), QStringLiteral("|B| (mT)")});
    for (int column = 0; column < 3; ++column)
        table_->horizontalHeaderItem(column)->setToolTip(
            QString::fromUtf8(models::NamesOf(models::kModels[column]).spanish));
    table_->setToolTip(tr("El campo en la sonda por los tres modelos: la suma de la hélice, la lámina de corriente "
                          "exacta y la fórmula ideal, que solo vale en el eje."));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the table, as it leaves every other control
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its rows whole at any window size: the window's minimum height allows for them.
    table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    FitColumns();
    form->addRow(table_);
    // A reason is too long for a cell: the cell shows a note's number, the
    // whole text stands under the table.
    reasons_ = new QLabel(this);
    reasons_->setWordWrap(true);
    reasons_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The room of the lines, and of the veil's note of as many lines in its
    // frame (margin 3, border 1, and a pixel's rounding).
    reasons_->setMinimumHeight(kNoteLines * reasons_->fontMetrics().lineSpacing() + 2 * (3 + 1) + 2);
    reasons_->setAccessibleDescription(QStringLiteral("Por qué falta un valor"));
    // While the table is veiled, why, in the notes' place: under the rows,
    // not over them, and the box keeps its height.
    veilNote_ = new QLabel(this);
    veilNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    veilNote_->setFixedHeight(reasons_->minimumHeight());
    veilNote_->installEventFilter(this);
    auto* notes = new QVBoxLayout;
    notes->setContentsMargins(0, 0, 0, 0);
    notes->addWidget(reasons_);
    notes->addWidget(veilNote_);
    form->addRow(notes);

    connect(&helixJob_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<models::Field>& outcome = helixJob_.Outcome();
        if (outcome.IsFinished()) fields_[kHelixColumn] = outcome.Value();
        else if (outcome.IsFailed()) helixFailure_ = tr("falló: %1").arg(SpanishFailure(outcome.Why(), separator_));
        else return;  // cancelled: a new sum is on its way
        ShowTable();
    });
    Recompute();
}

ProbePanel::~ProbePanel() = default;

bool ProbePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == veilNote_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        reasons_->setVisible(event->type() == QEvent::HideToParent);
    return QGroupBox::eventFilter(watched, event);
}

void ProbePanel::FitColumns() {
    // Every column as wide as the widest text a cell or header can hold: the
    // table keeps its width, and no value is cut.
    const QFontMetrics cells = table_->fontMetrics();
    const QFontMetrics headers = table_->horizontalHeader()->fontMetrics();
    int width = 0;
    for (const QString& text : {QStringLiteral("-99999.999"), QStringLiteral("-9.999E307"), Computing(), NoteMark(9)})
        width = std::max(width, cells.horizontalAdvance(text));
    for (int column = 0; column < 3; ++column)
        for (const QString& line : table_->horizontalHeaderItem(column)->text().split(QLatin1Char('\n')))
            width = std::max(width, headers.horizontalAdvance(line));
    width += 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 12;
    table_->horizontalHeader()->setMinimumSectionSize(width);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() + 3 * width + 2 * table_->frameWidth());
}

void ProbePanel::SetInputs(const models::Winding& inputs, const std::optional<models::CoilSystem>& system) {
    inputs_ = inputs;
    system_ = system;
    Recompute();
}

void ProbePanel::MoveProbe(const PlanePoint& point) {
    probe_ = RoundedProbe(point);
    zo_->ShowValue(probe_.zCm, separator_);
    ro_->ShowValue(probe_.rhoCm, separator_);
    if (!problem_.isEmpty()) emit ProblemChanged(problem_ = QString());
    Recompute();
    emit ProbeMoved(probe_);
}

QString ProbePanel::ShowFieldsProblem() {
    const QString problem = !zo_->ProblemText().isEmpty() ? zo_->ProblemText() : ro_->ProblemText();
    if (problem != problem_) emit ProblemChanged(problem_ = problem);
    return problem;
}

void ProbePanel::FieldTyped() {
    ShowFieldsProblem();
    helixJob_.Cancel();
    emit Typing();
}

void ProbePanel::FieldEdited() {
    if (!ShowFieldsProblem().isEmpty()) return;
    probe_ = PlanePoint{.rhoCm = *ro_->Value(), .zCm = *zo_->Value()};
    Recompute();
    emit ProbeMoved(probe_);
}

void ProbePanel::ShowTable() {
    QStringList notes;  // each distinct reason once, numbered from 1 in the table's order
    auto mark = [&](const QString& note) {
        if (!notes.contains(note)) notes << note;
        return NoteMark(int(notes.indexOf(note)) + 1);
    };
    for (int column = 0; column < 3; ++column) {
        const std::optional<models::Field>& field = fields_[column];
        for (int row = 0; row < 4; ++row) {
            QTableWidgetItem& item = *table_->item(row, column);
            QString shown, whole;
            if (!field) {
                whole = helixFailure_.isEmpty() ? Computing() : helixFailure_;
                shown = helixFailure_.isEmpty() ? Computing() : mark(ShortName(column) + QStringLiteral(": ") + whole);
            } else {
                const models::Component* cells[] = {&field->bt, &field->br, &field->bz, &field->b};
                const models::Component& cell = *cells[row];
                whole = CellText(cell, separator_);
                shown = cell.value ? CompactMillitesla(*cell.value, separator_)
                        : cell.reason == models::Reason::None ? whole
                                                              : mark(ShortName(column) + QStringLiteral(": ") + whole);
            }
            item.setText(shown);
            // A dash where the model says nothing: the tip and a screen reader say why.
            if (shown == QStringLiteral("—"))
                whole = column == kSheetColumn ? tr("—: la lámina de corriente no tiene componente azimutal")
                        : column == kIdealColumn ? tr("—: la fórmula ideal solo da el campo en el eje")
                                                 : tr("—: el modelo no da este valor");
            // The whole value or reason: the tip, and what a screen reader says.
            item.setToolTip(whole);
            item.setData(Qt::AccessibleTextRole, whole);
        }
    }
    QStringList lines;
    for (int i = 0; i < notes.size(); ++i) lines << NoteMark(i + 1) + QStringLiteral(", ") + notes[i];
    const QString text = lines.join(QLatin1Char('\n'));
    reasons_->setText(text);
    reasons_->setAccessibleName(text.isEmpty() ? tr("Ningún valor falta") : text);
}

void ProbePanel::Recompute() {
    if (system_) {
        // A valid system's sheet and formula finish: nothing stops them, and only the helix refuses a system.
        fields_[kSheetColumn] = SystemFieldAt(*system_, inputs_.step, probe_, models::Model::Sheet).Value();
        fields_[kIdealColumn] = SystemFieldAt(*system_, inputs_.step, probe_, models::Model::Ideal).Value();
    } else {
        fields_[kSheetColumn] = models::SheetAt(inputs_, probe_);
        fields_[kIdealColumn] = models::IdealAt(inputs_, probe_);
    }
    // The helix's values and reasons belong to the point it was summed at.
    fields_[kHelixColumn].reset();
    helixFailure_.clear();
    // A system the helix cannot sum is not summed: the reason is known at once.
    if (const std::optional<models::HelixRefusal> refusal = system_ ? models::HelixRefusalOf(*system_) : std::nullopt) {
        helixJob_.Cancel();
        helixFailure_ = tr("no se calcula: %1")
                            .arg(QString::fromStdString(models::HelixRefusalText(*refusal, models::Language::Spanish)));
        ShowTable();
        return;
    }
    ShowTable();
    helixJob_.Start(pool_, [inputs = inputs_, system = system_, probe = probe_](
                               const std::stop_token& stop, const BackgroundJob<models::Field>::Progress&) {
        return system ? SystemFieldAt(*system, inputs.step, probe, models::Model::Helix, stop)
                      : HelixAt(inputs, probe, stop);
    });
}

}  // namespace trazemo::explorer
