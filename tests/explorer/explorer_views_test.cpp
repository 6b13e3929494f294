// Every tab is handed the window's one inputs record, and a view is stale
// exactly when the inputs it answers differ from those handed, as far as they
// matter to it.

#include <QTabWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "explorer/convergence_tab.h"
#include "explorer/explorer_view.h"
#include "explorer/inductance_tab.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class ExplorerViews : public ExplorerFixture {
protected:
    std::vector<ExplorerView*> Views() const {
        std::vector<ExplorerView*> views;
        for (int tab = 0; tab < window->tabs()->count(); ++tab)
            views.push_back(qobject_cast<ExplorerView*>(window->tabs()->widget(tab)));
        return views;
    }
};

TEST_F(ExplorerViews, EveryTabIsHandedTheSameInputs) {
    Type(window->inputs()->radius(), QStringLiteral("9"));
    window->probe()->MoveProbe({.rhoCm = 2, .zCm = 1.5});
    for (ExplorerView* view : Views()) {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Given().winding.radiusCm, 9);
        EXPECT_EQ(view->Given().probe, (PlanePoint{.rhoCm = 2, .zCm = 1.5}));
        EXPECT_EQ(view->Given(), Views().front()->Given());
    }
}

TEST_F(ExplorerViews, AHiddenViewIsStaleUntilItShows) {
    ConvergenceTab& convergence = *window->convergenceTab();
    EXPECT_TRUE(convergence.Stale());  // never shown
    Type(window->inputs()->radius(), QStringLiteral("9"));
    EXPECT_FALSE(window->mapTab()->Stale());  // the map answers at once
    EXPECT_TRUE(convergence.Stale());
    window->tabs()->setCurrentWidget(&convergence);
    EXPECT_FALSE(convergence.Stale());
    EXPECT_EQ(convergence.Answering()->winding.radiusCm, 9);
}

TEST_F(ExplorerViews, StaleIsAComparisonOfTheInputsThatMatterToTheView) {
    ConvergenceTab& convergence = *window->convergenceTab();
    // Each answered whole: typing stops a job in hand, which leaves its view stale.
    window->tabs()->setCurrentWidget(&convergence);
    ASSERT_TRUE(WaitUntil([&] { return !convergence.job().isRunning(); }));
    window->tabs()->setCurrentWidget(window->profileTab());
    ASSERT_TRUE(WaitUntil([&] { return !window->profileTab()->helixJob().isRunning(); }));
    window->tabs()->setCurrentWidget(window->mapTab());
    ASSERT_TRUE(WaitUntil([&] { return !window->mapTab()->helixJob().isRunning(); }));
    // Away and back again: the answer held is that of the inputs handed.
    Type(window->inputs()->radius(), QStringLiteral("9"));
    EXPECT_TRUE(convergence.Stale());
    Type(window->inputs()->radius(), QStringLiteral("8"));
    EXPECT_FALSE(convergence.Stale());
    // The wire is the inductance's alone; the probe is not the inductance's.
    Type(window->inputs()->wire(), QStringLiteral("0.5"));
    EXPECT_FALSE(convergence.Stale());
    EXPECT_FALSE(window->profileTab()->Stale());
    EXPECT_TRUE(window->inductanceTab()->Stale());
    EXPECT_TRUE(window->inductanceTab()->Pending());
    window->tabs()->setCurrentWidget(window->inductanceTab());
    ASSERT_TRUE(WaitUntil([&] { return !window->inductanceTab()->Pending(); }));
    EXPECT_EQ(window->inductanceTab()->Request().wireDiameterMm, 0.5);
    window->probe()->MoveProbe({.rhoCm = 1, .zCm = 3});
    EXPECT_FALSE(window->inductanceTab()->Pending());
    EXPECT_TRUE(convergence.Stale());
}

// A view that reads what it is told and counts the stops of its job.
class CountingView : public ExplorerView {
public:
    explicit CountingView(InputsRead read) : ExplorerView(read, nullptr) {}
    int stops = 0;

protected:
    void Compute() override {}
    void CancelJob() override { ++stops; }
    QString ExportBaseName() const override { return {}; }
    bool WritePicture(const QString&, QString&) const override { return false; }
    bool WriteData(const QString&, QString&) const override { return false; }
};

struct TypingCase {
    std::string name;
    InputsRead read;
    InputPart typed;
    bool stops;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class TypingStops : public testing::TestWithParam<TypingCase> {};

// A key in a field stops exactly the views that read what the field sets.
TEST_P(TypingStops, OnlyTheViewsThatReadThePartTyped) {
    CountingView view(GetParam().read);
    view.StopStale(GetParam().typed);
    EXPECT_EQ(view.stops, GetParam().stops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Explorer, TypingStops,
    testing::Values(TypingCase{"the_map_and_the_winding", {}, InputPart::Field, true},
                    TypingCase{"the_map_and_the_probe", {}, InputPart::Probe, false},
                    TypingCase{"the_map_and_the_wire", {}, InputPart::Wire, false},
                    TypingCase{"the_profile_and_the_probe", {.probe = true}, InputPart::Probe, true},
                    TypingCase{"the_profile_and_the_wire", {.probe = true}, InputPart::Wire, false},
                    TypingCase{"the_inductance_and_the_wire", {.wire = true}, InputPart::Wire, true},
                    TypingCase{"the_inductance_and_the_probe", {.wire = true}, InputPart::Probe, false},
                    TypingCase{"the_inductance_and_the_winding", {.wire = true}, InputPart::Field, true}),
    [](const testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

}  // namespace
