// A number being typed passes through others: "1e999" through "1e99",
// "1e-3" through "1". The window takes a field's value only once its typing
// settles (a pause, Enter or leaving the field), and a key stops at once
// what the old value feeds.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "explorer/stale_cover.h"
#include "explorer_fixture.h"

namespace {

using trazemo::explorer::InputsPanel;
using trazemo::explorer::NumberField;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;
using trazemo::models::Winding;

struct TypingCase {
    const char* name;
    NumberField* (InputsPanel::*field)() const;
    const char* typed;
    // What the window takes once the typing settles; nothing when the text is no valid number.
    std::optional<double> settled;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class SettledTyping : public ExplorerFixture, public testing::WithParamInterface<TypingCase> {};

double Of(const Winding& w, const char* name) {
    return std::string(name).find("radius") != std::string::npos ? w.radiusCm : w.step;
}

TEST_P(SettledTyping, TakesOnlyTheValueTheTypingSettlesOn) {
    const TypingCase& c = GetParam();
    std::vector<Winding> announced;
    QObject::connect(window->inputs(), &InputsPanel::InputsChanged, window.get(),
                     [&](const Winding& w) { announced.push_back(w); });
    NumberField& field = *(window->inputs()->*c.field)();
    TypeOnly(&field, QString::fromLatin1(c.typed));
    EXPECT_TRUE(announced.empty()) << "a value on the way was taken";
    QTest::qWait(2 * NumberField::kSettleMs);
    if (!c.settled) {
        EXPECT_TRUE(announced.empty());
        EXPECT_FALSE(window->inputs()->problem()->text().isEmpty());
        EXPECT_TRUE(window->viewsCover()->isVisible());
        return;
    }
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(Of(announced.front(), c.name), *c.settled);
}

INSTANTIATE_TEST_SUITE_P(Explorer, SettledTyping,
                         testing::Values(TypingCase{"radius_beyond_the_range", &InputsPanel::radius, "1e999", std::nullopt},
                                         TypingCase{"step_through_one", &InputsPanel::step, "1e-3", 1e-3},
                                         TypingCase{"radius_through_its_digits", &InputsPanel::radius, "0,67", 0.67}),
                         [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// Enter settles the typing at once, without the pause.
TEST_F(ExplorerFixture, EnterTakesTheValueAtOnce) {
    std::vector<Winding> announced;
    QObject::connect(window->inputs(), &InputsPanel::InputsChanged, window.get(),
                     [&](const Winding& w) { announced.push_back(w); });
    TypeOnly(window->inputs()->radius(), QStringLiteral("7"));
    EXPECT_TRUE(announced.empty());
    QTest::keyClick(window->inputs()->radius(), Qt::Key_Return);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().radiusCm, 7);
    QTest::qWait(2 * NumberField::kSettleMs);
    EXPECT_EQ(announced.size(), 1u) << "the settled value was taken twice";
}

// A key in a field stops the helix's sums of the old winding at once; the
// settled value starts them again.
TEST_F(ExplorerFixture, AKeyStopsTheSumsOfTheOldValue) {
    auto& tab = *window->mapTab();
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    TypeOnly(window->inputs()->radius(), QStringLiteral("4"));
    EXPECT_TRUE(tab.helixJob().isCanceled());
    EXPECT_TRUE(window->probe()->helixJob().isCanceled());
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isRunning() && !tab.helixJob().isCanceled(); }, 5000));
}

}  // namespace
