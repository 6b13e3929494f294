#pragma once
// The coils of a system, one row each: its kind (espira, solenoide, bobina
// gruesa), z, the radius or the inner and outer radii, the length, the turns
// and the current, in cm and A, each cell a number field that obeys the
// fields' rules. A cell the kind does not take is disabled and empty, and a
// column no row takes is hidden. A
// screen reader hears each cell by its row and column ("Bobina 2, radio
// interior en centímetros"); a wrong cell turns pink and its message names
// the coil and the field ("Bobina 2, radio interior: debe ser menor que el
// exterior.").

#include <QWidget>
#include <optional>
#include <vector>

#include "models/coil.h"
#include "models/coil_spec.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace trazemo::explorer {

class NumberField;

class CoilTable : public QWidget {
    Q_OBJECT
public:
    explicit CoilTable(char separator, QWidget* parent = nullptr);

    // Shows the coils (SI units) as rows, without announcing them.
    void ShowCoils(const std::vector<models::Coil>& coils);
    // The rows as typed coils (only the keys of each row's kind).
    std::vector<models::CoilSpec> Specs() const;
    // The first wrong cell's message, the cell marked; an empty text when
    // every row is a coil. Every other cell's mark is cleared.
    QString CheckCells();

    int Rows() const;
    QTableWidget* table() const { return table_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QComboBox* KindOf(int row) const;
    // The row's cell of a key (z, radius, inner, outer, length, turns, current).
    NumberField* Cell(int row, models::CoilKey key) const;

protected:
    // The table's width changed: its columns share it anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user changed a cell (its typing settled), a kind or the rows.
    void Edited();
    // A key in a cell: the change is on its way.
    void Typing();

private:
    void AddRow(const models::Coil& coil);
    void RemoveRow(int row);
    // The cells' labels and names by their row, and which take a number.
    void Relabel();
    void KindChosen(int row);
    models::SpecKind KindAt(int row) const;
    // Every column as wide as its header and its cells' texts, the numbers'
    // sharing what the table has left; the columns no row takes hidden.
    void FitColumns();
    void FitHeight();

    char separator_;
    QTableWidget* table_;
    QPushButton *add_, *remove_;
};

// A coil (SI) as typed in a row: its kind's keys in cm and A, with its current.
models::CoilSpec SpecOfCoil(const models::Coil& coil);

}  // namespace trazemo::explorer
