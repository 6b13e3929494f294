// A field that is not valid is marked and named, and the views, which keep
// the last valid data, are veiled with a note naming it until the fields are
// valid again.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "explorer/stale_cover.h"
#include "explorer_fixture.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;

struct FieldCase {
    const char* name;
    NumberField* (*field)(ExplorerWindow&);
    const char* typed;
    const char* problem;  // the whole message
};

// The case by its name in test listings and failure messages.
void PrintTo(const FieldCase& testCase, std::ostream* os) { *os << testCase.name; }

NumberField* Radius(ExplorerWindow& w) { return w.inputs()->radius(); }
NumberField* Step(ExplorerWindow& w) { return w.inputs()->step(); }
NumberField* Zo(ExplorerWindow& w) { return w.probe()->zo(); }

class WrongField : public ExplorerFixture, public testing::WithParamInterface<FieldCase> {};

TEST_P(WrongField, IsMarkedAndNamedAndTheViewsSaySoUntilItIsValid) {
    const FieldCase& c = GetParam();
    NumberField& field = *c.field(*window);
    const QString before = field.text();
    const QString problem = QString::fromUtf8(c.problem);
    Type(&field, QString::fromUtf8(c.typed));
    EXPECT_EQ(field.ProblemText(), problem);
    EXPECT_FALSE(field.styleSheet().isEmpty());  // pink
    EXPECT_EQ(field.accessibleDescription(), problem);
    // The views and the probe's table are veiled, the note naming the problem.
    for (StaleCover* cover : {window->viewsCover(), window->tableCover()}) {
        EXPECT_TRUE(cover->isVisible());
        EXPECT_TRUE(cover->note()->accessibleName().contains(problem)) << cover->note()->text().toStdString();
        EXPECT_EQ(cover->geometry(), cover->parentWidget()->rect());
    }
    // On every tab the note is seen, on top, and heard as the view's description.
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        SCOPED_TRACE(window->tabs()->tabText(tab).toStdString());
        window->tabs()->setCurrentIndex(tab);
        StaleCover& cover = *window->viewsCover();
        ASSERT_TRUE(cover.isVisible());
        QLabel& note = *cover.note();
        EXPECT_TRUE(note.isVisible());
        const QPoint middle = window->mapFromGlobal(note.mapToGlobal(note.rect().center()));
        EXPECT_EQ(window->childAt(middle), &note) << "the note is hidden under the view";
        EXPECT_TRUE(window->tabs()->currentWidget()->accessibleDescription().contains(problem));
    }
    // The table's note stands beside its rows, not over them.
    QLabel& tableNote = *window->tableCover()->note();
    EXPECT_TRUE(tableNote.isVisible());
    EXPECT_FALSE(tableNote.geometry().intersects(ProbeTable().geometry()));
    EXPECT_TRUE(ProbeTable().accessibleDescription().contains(problem));
    // The exports refuse the old data, saying why.
    QString error;
    const QString file = QDir::temp().filePath(QStringLiteral("trazemo-veiled.csv"));
    QFile::remove(file);
    EXPECT_FALSE(window->ExportDataTo(file, error));
    EXPECT_TRUE(error.contains(problem)) << error.toStdString();
    EXPECT_FALSE(window->ExportPictureTo(file, error));
    EXPECT_FALSE(QFile::exists(file));
    Type(&field, before);
    EXPECT_TRUE(field.styleSheet().isEmpty());
    EXPECT_TRUE(field.ProblemText().isEmpty());
    EXPECT_FALSE(window->viewsCover()->isVisible());
    EXPECT_FALSE(window->tableCover()->isVisible());
    EXPECT_FALSE(tableNote.isVisible());
    EXPECT_FALSE(window->tabs()->currentWidget()->accessibleDescription().contains(problem));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrongField,
    testing::Values(FieldCase{"too_large", &Radius, "1e999", "Radio: «1e999» es demasiado grande."},
                    FieldCase{"beyond_any_range", &Radius, "-1e99999",
                              "Radio: «-1e99999» es demasiado grande en valor absoluto."},
                    FieldCase{"empty", &Radius, "", "Radio: el campo está vacío."},
                    FieldCase{"not_yet_a_number", &Step, "-", "Paso angular: «-» no es un número."},
                    FieldCase{"not_positive", &Radius, "-3", "El radio debe ser positivo."},
                    FieldCase{"probe_empty", &Zo, "", "Zo: el campo está vacío."}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// What shows under the fields is what a screen reader hears.
TEST_F(ExplorerFixture, TheProblemUnderTheFieldsIsItsAccessibleName) {
    QLabel& problem = *window->inputs()->problem();
    Type(window->inputs()->radius(), QStringLiteral("-3"));
    EXPECT_EQ(problem.text(), QStringLiteral("El radio debe ser positivo."));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&problem);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), problem.text());
    Type(window->inputs()->radius(), QStringLiteral("1e999"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Radio: «1e999» es demasiado grande."));
    // The veil's note too.
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(window->viewsCover()->note());
    EXPECT_TRUE(note->text(QAccessible::Name).contains(QStringLiteral("Radio: «1e999» es demasiado grande.")));
}

// The reasons under the probe's table are heard as they read.
TEST_F(ExplorerFixture, TheReasonsUnderTheTableAreTheirAccessibleName) {
    Type(window->probe()->zo(), QStringLiteral("10"));
    Type(window->probe()->ro(), QStringLiteral("8"));  // on the sheet
    QLabel& reasons = *window->probe()->reasons();
    ASSERT_TRUE(reasons.text().contains(QStringLiteral("sobre la lámina"))) << reasons.text().toStdString();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&reasons);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), reasons.text());
}

}  // namespace
