// The inputs as a coil system: the chooser's presets fill the table with the
// coils the models expand them to, an edited cell makes the system
// "Personalizado", and a wrong cell is marked, named by its coil and field,
// and veils the views until it is mended.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>

#include "explorer/coil_table.h"
#include "explorer/convergence_tab.h"
#include "explorer/map_view.h"
#include "explorer/profile_tab.h"
#include "explorer/stale_cover.h"
#include "explorer_fixture.h"
#include "models/coil_spec.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
namespace models = trazemo::models;

// One row pairs the choice made in the panel with the model kind that must expand to the same
// coils. The count is written by hand, so the expansion is held to a known number as well as to
// the table.
struct PresetCase {
    const char* name;
    SystemChoice choice;
    models::SpecKind kind;
    std::size_t coils;
};

// GoogleTest finds this by the argument's type and prints the name in failures instead of the
// struct's raw bytes.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class Preset : public ExplorerFixture, public testing::WithParamInterface<PresetCase> {};

// The radius is typed before the preset is chosen, so a match shows that it carries over into the
// preset's coils. The turns are typed afterwards in coilTurns(), because a preset hides the
// winding's own turns() field.
TEST_P(Preset, FillsTheTableWithTheCoilsOfTheModels) {
    const PresetCase& c = GetParam();
    InputsPanel& panel = *window->inputs();
    Type(panel.radius(), QStringLiteral("12"));
    panel.Choose(c.choice);
    Type(panel.coilTurns(), QStringLiteral("150"));
    // The expectation is built from the models alone, with the two typed numbers. The current is
    // read from the panel, since the test leaves that field as it opened.
    models::CoilSpec spec;
    spec.kind = c.kind;
    spec.radius = 12;
    spec.turns = 150;
    spec.current = *panel.current()->Value();
    const std::vector<models::Coil> expected = models::CoilsOf(spec, 0);
    ASSERT_EQ(expected.size(), c.coils);
    EXPECT_EQ(panel.coils()->Rows(), int(c.coils));
    // The round trip: the rows are read back as specs, expanded again and compared for equality
    // with no tolerance here, so the table may not lose digits on the way.
    EXPECT_EQ(models::SystemOf(panel.coils()->Specs(), 0).coils, expected);
    // The chooser is indexed by the enum's own value, so its items must stand in the order of
    // SystemChoice.
    EXPECT_EQ(panel.systemChooser()->currentIndex(), int(c.choice));
    EXPECT_TRUE(panel.problem()->text().isEmpty()) << panel.problem()->text().toStdString();
    // Every view is handed the system.
    ASSERT_TRUE(window->mapTab()->Given().system);
    EXPECT_EQ(window->mapTab()->Given().system->coils, expected);
    EXPECT_FALSE(panel.turns()->isVisible());
    EXPECT_TRUE(panel.coils()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EachPreset, Preset,
    testing::Values(PresetCase{"helmholtz", SystemChoice::Helmholtz, models::SpecKind::Helmholtz, 2},
                    PresetCase{"anti_helmholtz", SystemChoice::AntiHelmholtz, models::SpecKind::AntiHelmholtz, 2},
                    PresetCase{"maxwell", SystemChoice::Maxwell, models::SpecKind::Maxwell, 3},
                    PresetCase{"maxwell_gradient", SystemChoice::MaxwellGradient, models::SpecKind::MaxwellGradient,
                               2}),
    [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

class CoilSystemInputs : public ExplorerFixture {
protected:
    InputsPanel& Panel() const { return *window->inputs(); }
    CoilTable& Table() const { return *Panel().coils(); }
};

// Nothing is chosen first, so this pins the state the window opens in. A plain solenoid travels as
// the winding, with the system left empty.
TEST_F(CoilSystemInputs, TheSolenoidIsTodaysWinding) {
    EXPECT_EQ(Panel().Choice(), SystemChoice::Solenoid);
    EXPECT_FALSE(Panel().coils()->isVisible());
    EXPECT_FALSE(window->mapTab()->Given().system);
    EXPECT_EQ(window->mapTab()->Given().winding, models::DefaultWinding());
}

TEST_F(CoilSystemInputs, AnEditedCellMakesTheSystemCustom) {
    Panel().Choose(SystemChoice::Helmholtz);
    // Rows count from 0, so this is the second coil. The cell takes centimetres and the model
    // holds metres: 6 typed becomes a centre of 0.06.
    Type(Table().Cell(1, models::CoilKey::Z), QStringLiteral("6"));
    EXPECT_EQ(Panel().Choice(), SystemChoice::Custom);
    // The shared turns field goes away once the system is custom.
    EXPECT_FALSE(Panel().coilTurns()->isVisible());
    ASSERT_TRUE(window->profileTab()->Given().system);
    EXPECT_DOUBLE_EQ(window->profileTab()->Given().system->coils[1].centre, 0.06);
}

TEST_F(CoilSystemInputs, AWrongCellIsNamedByItsCoilAndFieldAndVeilsTheViews) {
    Panel().Choose(SystemChoice::Helmholtz);
    QComboBox& kind = *Table().KindOf(1);
    // Setting the index from code does not make Qt send activated(), which stands for a choice by
    // the user, so the signal is sent by hand on the next line.
    kind.setCurrentIndex(2);
    emit kind.activated(2);  // as chosen: bobina gruesa
    EXPECT_EQ(Panel().Choice(), SystemChoice::Custom);
    // The kind decides which cells of its row are open: a thick coil takes an inner and an outer
    // radius in place of the single one.
    ASSERT_TRUE(Table().Cell(1, models::CoilKey::Inner)->isEnabled());
    EXPECT_FALSE(Table().Cell(1, models::CoilKey::Radius)->isEnabled());
    // The outer radius goes in first, so that 12 inside 10 is what breaks the rule and the inner
    // cell is the one at fault.
    Type(Table().Cell(1, models::CoilKey::Outer), QStringLiteral("10"));
    Type(Table().Cell(1, models::CoilKey::Inner), QStringLiteral("12"));
    const QString problem = QStringLiteral("Bobina 2, radio interior: debe ser menor que el exterior.");
    EXPECT_EQ(Panel().problem()->text(), problem);
    NumberField& inner = *Table().Cell(1, models::CoilKey::Inner);
    // The same fault has to show in four places: the panel's line, the cell's colour, the cell's
    // description for screen readers, and the note on the cover over the views.
    EXPECT_FALSE(inner.styleSheet().isEmpty());  // pink
    EXPECT_EQ(inner.accessibleDescription(), problem);
    EXPECT_TRUE(window->viewsCover()->isVisible());
    EXPECT_TRUE(window->viewsCover()->note()->text().contains(problem));
    // 8 is below the outer 10, so this one edit must clear the text, the mark and the cover, and
    // the views are handed the thick coil.
    Type(&inner, QStringLiteral("8"));
    EXPECT_TRUE(Panel().problem()->text().isEmpty());
    EXPECT_TRUE(inner.styleSheet().isEmpty());
    EXPECT_FALSE(window->viewsCover()->isVisible());
    EXPECT_EQ(window->mapTab()->Given().system->coils[1].kind, models::CoilKind::Thick);
}

// The probe's helix column of a system with a thick coil: the reason at
// once, without a sum that could only fail.
TEST_F(CoilSystemInputs, TheProbeSaysWhyAThickCoilHasNoHelix) {
    Panel().Choose(SystemChoice::Helmholtz);
    QComboBox& kind = *Table().KindOf(0);
    kind.setCurrentIndex(2);
    emit kind.activated(2);  // as chosen: bobina gruesa
    // The reason is worth checking only if the thick coil reached the views. It sits in row 0,
    // which the text below counts as coil 1.
    ASSERT_EQ(window->mapTab()->Given().system->coils[0].kind, models::CoilKind::Thick);
    EXPECT_FALSE(window->probe()->helixJob().isRunning());
    EXPECT_EQ(window->probe()->reasons()->text(),
              QStringLiteral("nota 1, hélice: no se calcula: el modelo de hélice solo suma solenoides: la bobina 1 "
                             "es una bobina gruesa"));
}

TEST_F(CoilSystemInputs, AnEmptyCellIsNamedByItsCoilAndField) {
    Panel().Choose(SystemChoice::Maxwell);
    // Row 2 exists because the Maxwell preset has three coils. Typing an empty string still
    // deletes the old text and presses Enter, so the emptiness is announced like any other edit.
    Type(Table().Cell(2, models::CoilKey::Turns), QString());
    EXPECT_EQ(Panel().problem()->text(), QStringLiteral("Bobina 3, vueltas: el campo está vacío."));
    EXPECT_TRUE(window->viewsCover()->isVisible());
}

TEST_F(CoilSystemInputs, AScreenReaderHearsEachCellByItsRowAndColumn) {
    Panel().Choose(SystemChoice::Maxwell);
    EXPECT_EQ(Table().Cell(1, models::CoilKey::Inner)->accessibleName(),
              QStringLiteral("Bobina 2, radio interior en centímetros"));
    EXPECT_EQ(Table().Cell(2, models::CoilKey::Current)->accessibleName(),
              QStringLiteral("Bobina 3, corriente en amperios"));
    EXPECT_EQ(Table().KindOf(0)->accessibleName(), QStringLiteral("Bobina 1, tipo"));
    // The headers' symbols in words, as their tips show them.
    QStringList headers;
    // Qt owns the interface it returns, so it is not deleted here.
    QAccessibleInterface& table = *QAccessible::queryAccessibleInterface(Table().table());
    // A table's accessible children include its data cells too, so the role picks out the column
    // headers, which come in column order.
    for (int child = 0; child < table.childCount(); ++child)
        if (table.child(child)->role() == QAccessible::ColumnHeader) headers << table.child(child)->text(QAccessible::Name);
    EXPECT_EQ(headers.join(QStringLiteral("; ")).toStdString(),
              "Tipo; z en centímetros; radio en centímetros; radio interior en centímetros; radio exterior en "
              "centímetros; longitud en centímetros; número de vueltas; corriente en amperios");
    // Column 0 is the kind, so 3 is the inner radius, the fourth name in the list above.
    EXPECT_EQ(Table().table()->horizontalHeaderItem(3)->toolTip(), QStringLiteral("radio interior en centímetros"));
    // Removing a row names the rows after it anew.
    Table().removeButton()->click();
    EXPECT_EQ(Table().Rows(), 2);
    EXPECT_EQ(Table().Cell(1, models::CoilKey::Z)->accessibleName(), QStringLiteral("Bobina 2, z en centímetros"));
    // A row added after the removal brings the count back to three, and the map must be handed the
    // added coil too.
    Table().addButton()->click();
    EXPECT_EQ(Table().Rows(), 3);
    EXPECT_EQ(window->mapTab()->Given().system->coils.size(), 3u);
}

TEST_F(CoilSystemInputs, TheMapShowsTheWholeSystemWithItsCoils) {
    Panel().Choose(SystemChoice::Maxwell);
    const models::CoilSystem& system = *window->mapTab()->Given().system;
    const std::optional<models::FieldMap>& map = window->mapTab()->view()->Map();
    // No wait comes before this: the map has to be there as soon as the preset is chosen.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->system, system);  // drawn with its coils' sections and field lines
    EXPECT_TRUE(window->mapTab()->ShowsWhole());
    const trazemo::plot::MapRegion& region = window->mapTab()->Region();
    // The region is in centimetres and the coils are in metres, hence the factor of 100. The plane
    // shows both sides of the axis, so each radius must fit at +r and at -r. The comparisons are
    // strict, so a coil touching the edge fails.
    for (const models::Coil& coil : system.coils) {
        EXPECT_LT(region.zFrom, coil.Bottom() * 100);
        EXPECT_GT(region.zTo, coil.Top() * 100);
        EXPECT_GT(region.rTo, coil.radius * 100);
        EXPECT_LT(region.rFrom, -coil.radius * 100);
    }
}

TEST_F(CoilSystemInputs, ConvergenceIsALoneSolenoidsOrSaysWhyThereIsNone) {
    Panel().Choose(SystemChoice::Helmholtz);
    ConvergenceTab& tab = *window->convergenceTab();
    // The tab has to be shown first, as a hidden view does not answer its inputs. Only then does
    // an idle job mean that there is nothing to compute.
    window->tabs()->setCurrentWidget(&tab);
    EXPECT_FALSE(tab.job().isRunning());
    EXPECT_FALSE(tab.Result());
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("2 bobinas"))) << tab.note()->text().toStdString();
    EXPECT_FALSE(tab.NothingToExport().isEmpty());
    // A system of one solenoid is the calculator's winding: its sum converges.
    models::Coil solenoid = models::SolenoidOf(models::DefaultWinding());
    // Moved 5 cm off the origin, the solenoid still has to count as a lone winding.
    solenoid.centre = 0.05;
    Panel().ShowSystem({{solenoid}});
    // The sum runs in the background and may already be done, so either state passes and the test
    // does not depend on speed.
    EXPECT_TRUE(tab.job().isRunning() || tab.Result());
}

TEST_F(CoilSystemInputs, TheProfilesDataNamesTheSystemNotTheWinding) {
    Panel().Choose(SystemChoice::Helmholtz);
    // ExportDataTo is given a file but no view, so the profile is made the current tab beforehand.
    window->tabs()->setCurrentWidget(window->profileTab());
    // The directory and the exported file are deleted when this goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("perfil.csv"));
    QString error;
    ASSERT_TRUE(window->ExportDataTo(file, error)) << error.toStdString();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    // The header must describe the coils, here loops, and leave out the winding's line. On failure
    // only the first 400 characters are printed, to keep the message readable.
    EXPECT_TRUE(text.contains(QStringLiteral("# sistema: espira"))) << text.left(400).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("# bobinado:"))) << text.left(400).toStdString();
}

}  // namespace
