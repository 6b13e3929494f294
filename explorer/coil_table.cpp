#include "explorer/coil_table.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

#include "explorer/number_field.h"

namespace trazemo::explorer {

namespace {

using models::CoilKey;
using models::CoilKind;

// A fitted or preset value as shown: short enough to read, kept whole until edited.
constexpr int kShownDigits = 6;
// What a frameless field keeps beside its text: its margins (2 px a side), its
// text's margins and its cursor, with a pixel to spare.
constexpr int kFieldRoom = 8;

struct Column {
    CoilKey key;
    const char* header;  // the table's, short: its symbol over its unit
    const char* label;   // in messages, after "Bobina N, "
    const char* spoken;  // what a screen reader says, after "Bobina N, "; the header's tip
};
// The symbols are the pictures' ("a = 8 cm, L = 2 cm, N = 100"), so that the
// kind and the columns of a preset fit the narrow panel beside the views.
constexpr std::array kColumns{
    Column{CoilKey::Z, "z\ncm", "z", "z en centímetros"},
    Column{CoilKey::Radius, "a\ncm", "radio", "radio en centímetros"},
    Column{CoilKey::Inner, "a₁\ncm", "radio interior", "radio interior en centímetros"},
    Column{CoilKey::Outer, "a₂\ncm", "radio exterior", "radio exterior en centímetros"},
    Column{CoilKey::Length, "L\ncm", "longitud", "longitud en centímetros"},
    Column{CoilKey::Turns, "N", "vueltas", "número de vueltas"},
    Column{CoilKey::Current, "I\nA", "corriente", "corriente en amperios"},
};
constexpr int kKindColumn = 0;

// The row's kinds, in the chooser's order.
constexpr std::array kKinds{models::SpecKind::Loop, models::SpecKind::Solenoid, models::SpecKind::Thick};
const char* KindName(int index) {
    static const char* const names[] = {"espira", "solenoide", "bobina gruesa"};
    return names[index];
}

bool Takes(models::SpecKind kind, CoilKey key) {
    switch (key) {
    case CoilKey::Radius: return kind != models::SpecKind::Thick;
    case CoilKey::Inner:
    case CoilKey::Outer: return kind == models::SpecKind::Thick;
    case CoilKey::Length: return kind != models::SpecKind::Loop;
    default: return true;
    }
}

int ColumnOf(CoilKey key) {
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i].key == key) return int(i) + 1;
    return -1;
}

double Centimetres(const models::Coil& coil, CoilKey key) {
    switch (key) {
    case CoilKey::Z: return coil.centre * 100;
    case CoilKey::Radius: return coil.radius * 100;
    case CoilKey::Inner: return coil.inner * 100;
    case CoilKey::Outer: return coil.outer * 100;
    case CoilKey::Length: return coil.length * 100;
    case CoilKey::Turns: return coil.turns;
    case CoilKey::Current: return coil.current;
    default: return 0;
    }
}

int KindIndexOf(CoilKind kind) { return kind == CoilKind::Loop ? 0 : kind == CoilKind::Solenoid ? 1 : 2; }

}  // namespace

models::CoilSpec SpecOfCoil(const models::Coil& coil) {
    models::CoilSpec spec;
    spec.kind = kKinds[std::size_t(KindIndexOf(coil.kind))];
    for (const Column& column : kColumns)
        if (Takes(spec.kind, column.key)) spec.Set(column.key, Centimetres(coil, column.key));
    return spec;
}

CoilTable::CoilTable(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    table_ = new QTableWidget(0, int(kColumns.size()) + 1);
    table_->setAccessibleName(QStringLiteral("Bobinas del sistema"));
    QStringList headers{tr("Tipo")};
    for (const Column& column : kColumns) headers << tr(column.header);
    table_->setHorizontalHeaderLabels(headers);
    // The header's symbols in whole words, for the pointer and for screen readers.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        QTableWidgetItem& header = *table_->horizontalHeaderItem(int(i) + 1);
        header.setToolTip(QString::fromUtf8(kColumns[i].spoken));
        header.setData(Qt::AccessibleTextRole, QString::fromUtf8(kColumns[i].spoken));
    }
    // Each column as wide as its texts (FitColumns), not as the widest number a field can take.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);  // Tab goes from cell to cell through the fields themselves
    // Its columns scroll rather than widen the window; its height is its rows' (FitHeight).
    table_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    table_->setMinimumWidth(200);
    add_ = new QPushButton(tr("Añadir bobina"));
    add_->setAccessibleName(QStringLiteral("Añadir una bobina al sistema"));
    add_->setToolTip(tr("Añade una bobina como la última, 5 cm más arriba."));
    remove_ = new QPushButton(tr("Quitar bobina"));
    remove_->setAccessibleName(QStringLiteral("Quitar la bobina de la fila actual"));
    remove_->setToolTip(tr("Quita la bobina de la fila en la que está el cursor, o la última."));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    table_->viewport()->installEventFilter(this);
    // A row grown with its cells (a field's frame, a chooser's focus) keeps every row in sight.
    connect(table_->verticalHeader(), &QHeaderView::sectionResized, this, [this] { FitHeight(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, [this] {
        models::Coil coil;
        coil.kind = CoilKind::Loop;
        coil.radius = 0.1;
        coil.turns = 100;
        coil.current = 1;
        if (Rows() > 0) {
            const std::vector<models::CoilSpec> specs = Specs();
            const models::CoilSpec& last = specs.back();
            if (!models::ProblemOf(last, 0)) {
                coil = models::CoilsOf(last, 0).front();
                coil.centre += 0.05;
            }
        }
        AddRow(coil);
        Relabel();
        emit Edited();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (Rows() <= 1) return;  // a system has a coil
        int row = table_->currentRow();
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < table_->columnCount(); ++c)
                if (QWidget* cell = table_->cellWidget(r, c); cell && cell->hasFocus()) row = r;
        RemoveRow(row >= 0 && row < Rows() ? row : Rows() - 1);
        Relabel();
        emit Edited();
    });
}

int CoilTable::Rows() const { return table_->rowCount(); }

models::SpecKind CoilTable::KindAt(int row) const { return kKinds[std::size_t(KindOf(row)->currentIndex())]; }

QComboBox* CoilTable::KindOf(int row) const { return qobject_cast<QComboBox*>(table_->cellWidget(row, kKindColumn)); }

NumberField* CoilTable::Cell(int row, CoilKey key) const {
    return qobject_cast<NumberField*>(table_->cellWidget(row, ColumnOf(key)));
}

void CoilTable::ShowCoils(const std::vector<models::Coil>& coils) {
    while (Rows() > 0) RemoveRow(Rows() - 1);
    for (const models::Coil& coil : coils) AddRow(coil);
    Relabel();
}

void CoilTable::AddRow(const models::Coil& coil) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* kind = new QComboBox;
    for (int k = 0; k < int(kKinds.size()); ++k) kind->addItem(tr(KindName(k)));
    kind->setCurrentIndex(KindIndexOf(coil.kind));
    table_->setCellWidget(row, kKindColumn, kind);
    connect(kind, &QComboBox::activated, this, [this, kind] {
        for (int r = 0; r < Rows(); ++r)
            if (KindOf(r) == kind) KindChosen(r);
        emit Edited();
    });
    for (const Column& column : kColumns) {
        auto* field = new NumberField(QString(), QString(), QString());
        field->setFrame(false);
        if (Takes(kKinds[std::size_t(KindIndexOf(coil.kind))], column.key))
            field->ShowRounded(Centimetres(coil, column.key), kShownDigits, separator_);
        table_->setCellWidget(row, ColumnOf(column.key), field);
        connect(field, &QLineEdit::textChanged, this, &CoilTable::FitColumns);
        connect(field, &NumberField::Edited, this, &CoilTable::Typing);
        connect(field, &NumberField::Settled, this, &CoilTable::Edited);
    }
}

void CoilTable::RemoveRow(int row) { table_->removeRow(row); }

bool CoilTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize) {
        FitColumns();
        FitHeight();  // the sideways scroll bar may have come or gone
    }
    return QWidget::eventFilter(watched, event);
}

void CoilTable::FitColumns() {
    // A column no row's kind takes is hidden (the radius of thick coils, the
    // radii of the others); a shown one is as wide as its header's longest
    // line and its cells' texts, with the room the header and the fields keep
    // around a text, and the numbers share the width left over.
    QStyle& style = *table_->style();
    const QFontMetrics headerFont = table_->horizontalHeader()->fontMetrics();
    const int headerRoom = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, table_) + 2;
    std::vector<int> widths(std::size_t(table_->columnCount()), 0);
    for (int column = 0; column < table_->columnCount(); ++column) {
        bool taken = column == kKindColumn;
        int width = 0;
        for (const QString& line : table_->horizontalHeaderItem(column)->text().split(QLatin1Char('\n')))
            width = std::max(width, headerFont.horizontalAdvance(line) + headerRoom);
        for (int row = 0; row < Rows(); ++row) {
            if (!Cell(row, CoilKey::Current)) continue;  // a row being added, its cells on their way
            if (column == kKindColumn) {
                // The kind chosen, not the longest the chooser holds.
                const QComboBox& kind = *KindOf(row);
                QStyleOptionComboBox option;
                option.initFrom(&kind);
                option.frame = kind.hasFrame();
                const QSize text(kind.fontMetrics().horizontalAdvance(kind.currentText()), kind.fontMetrics().height());
                width = std::max(width, style.sizeFromContents(QStyle::CT_ComboBox, &option, text, &kind).width());
            } else {
                const NumberField& field = *qobject_cast<NumberField*>(table_->cellWidget(row, column));
                taken |= Takes(KindAt(row), kColumns[std::size_t(column - 1)].key);
                width = std::max(width, field.fontMetrics().horizontalAdvance(field.text()) + kFieldRoom);
            }
        }
        table_->setColumnHidden(column, !taken);
        if (taken) widths[std::size_t(column)] = width + table_->showGrid();
    }
    const auto numbers = int(std::count_if(widths.begin() + 1, widths.end(), [](int width) { return width > 0; }));
    const int spare = table_->viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
    for (int column = 0, shared = 0; column < table_->columnCount(); ++column) {
        int width = widths[std::size_t(column)];
        if (width == 0) continue;
        if (column != kKindColumn && spare > 0) {
            // Whole pixels, the remainder to the first columns.
            width += spare / numbers + (shared < spare % numbers ? 1 : 0);
            ++shared;
        }
        table_->setColumnWidth(column, width);
    }
}

void CoilTable::KindChosen(int row) {
    const models::SpecKind kind = KindAt(row);
    // A cell that comes into use starts from its neighbours: the radii about
    // the radius, the radius between the radii, a length a fifth of the radius.
    const auto value = [&](CoilKey key) { return Cell(row, key)->Value(); };
    const double radius = value(CoilKey::Radius).value_or(
        (value(CoilKey::Inner).value_or(10) + value(CoilKey::Outer).value_or(10)) / 2);
    const std::pair<CoilKey, double> starts[] = {{CoilKey::Radius, radius},
                                                 {CoilKey::Inner, 0.9 * radius},
                                                 {CoilKey::Outer, 1.1 * radius},
                                                 {CoilKey::Length, 0.2 * radius}};
    for (const auto& [key, start] : starts) {
        NumberField& cell = *Cell(row, key);
        if (!Takes(kind, key)) cell.clear();
        else if (cell.text().trimmed().isEmpty()) cell.ShowRounded(start, kShownDigits, separator_);
    }
    Relabel();
}

void CoilTable::Relabel() {
    for (int row = 0; row < Rows(); ++row) {
        const QString coil = tr("Bobina %1").arg(row + 1);
        KindOf(row)->setAccessibleName(QStringLiteral("%1, tipo").arg(coil));
        const models::SpecKind kind = KindAt(row);
        for (const Column& column : kColumns) {
            NumberField& cell = *Cell(row, column.key);
            cell.SetLabel(QStringLiteral("%1, %2").arg(coil, tr(column.label)),
                          QStringLiteral("%1, %2").arg(coil, QString::fromUtf8(column.spoken)));
            cell.setEnabled(Takes(kind, column.key));
            cell.SetFault(QString());  // its mark as its use now has it
        }
    }
    remove_->setEnabled(Rows() > 1);
    FitColumns();
    FitHeight();
}

void CoilTable::FitHeight() {
    // Every row in sight up to a few, then the rows scroll: no empty rows'
    // room under a pair, and a long system does not push the probe away.
    constexpr int kRowsInSight = 5;
    // Rows in sight need no scroll bar, which would narrow the columns' room.
    table_->setVerticalScrollBarPolicy(Rows() > kRowsInSight ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    table_->resizeRowsToContents();
    int rows = 0;
    for (int row = 0; row < std::min(Rows(), kRowsInSight); ++row) rows += table_->rowHeight(row);
    if (Rows() == 0) rows = table_->verticalHeader()->defaultSectionSize();
    const int bar = table_->horizontalScrollBar()->isVisible() ? table_->horizontalScrollBar()->sizeHint().height() : 0;
    table_->setFixedHeight(2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() + rows + bar);
}

std::vector<models::CoilSpec> CoilTable::Specs() const {
    std::vector<models::CoilSpec> specs;
    for (int row = 0; row < Rows(); ++row) {
        models::CoilSpec spec;
        spec.kind = KindAt(row);
        for (const Column& column : kColumns)
            if (Takes(spec.kind, column.key))
                if (const std::optional<double> value = Cell(row, column.key)->Value()) spec.Set(column.key, *value);
        specs.push_back(spec);
    }
    return specs;
}

QString CoilTable::CheckCells() {
    for (int row = 0; row < Rows(); ++row)
        for (const Column& column : kColumns) Cell(row, column.key)->SetFault(QString());
    for (int row = 0; row < Rows(); ++row)
        for (const Column& column : kColumns)
            if (NumberField& cell = *Cell(row, column.key); cell.isEnabled())
                if (const QString problem = cell.ProblemText(); !problem.isEmpty()) return problem;
    const std::vector<models::CoilSpec> specs = Specs();
    for (int row = 0; row < Rows(); ++row) {
        // Every row gives its current: the caller's stands for none.
        const std::optional<models::SpecProblem> problem = models::ProblemOf(specs[std::size_t(row)], 0);
        if (!problem) continue;
        NumberField& cell = *Cell(row, problem->key);
        const QString text = QStringLiteral("%1: %2").arg(
            cell.Label(), QString::fromStdString(models::ProblemPredicate(*problem, specs[std::size_t(row)].kind,
                                                                          models::Language::Spanish)));
        cell.SetFault(text);
        return text;
    }
    return {};
}

}  // namespace trazemo::explorer
