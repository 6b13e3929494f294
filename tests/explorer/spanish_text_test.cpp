#include "explorer/spanish_text.h"

#include <gtest/gtest.h>

#include "compute/errors.h"
#include "profile/field_grid.h"

namespace {

using namespace trazemo::explorer;
using trazemo::profile::Cell;

TEST(SpanishText, NamesEveryReasonTheModelsGive) {
    const std::string reasons[] = {trazemo::profile::kOnSheetCell,
                                   trazemo::profile::kSheetEdgeCell,
                                   trazemo::profile::kOnSheetReason,
                                   trazemo::profile::kOnEdgeReason,
                                   trazemo::FloatFaultMessage(trazemo::FloatFault::DivisionByZero),
                                   trazemo::FloatFaultMessage(trazemo::FloatFault::InvalidOperation),
                                   trazemo::FloatFaultMessage(trazemo::FloatFault::Overflow)};
    QStringList seen;
    for (const std::string& reason : reasons) {
        const QString spanish = SpanishReason(reason);
        EXPECT_NE(spanish.toStdString(), reason);
        EXPECT_FALSE(seen.contains(spanish)) << spanish.toStdString();
        seen << spanish;
    }
    EXPECT_EQ(SpanishReason("something else").toStdString(), "something else");
}

TEST(SpanishText, CellsShowMilliteslaWithTheSeparatorOrTheReasonOrADash) {
    EXPECT_EQ(CellText(Cell{0.0069351, {}}, ',').toStdString(), "6,935");
    EXPECT_EQ(CellText(Cell{-0.0000004, {}}, '.').toStdString(), "0.000");
    EXPECT_EQ(CellText(Cell{1.2345, {}}, '.').toStdString(), "1234.500");
    EXPECT_EQ(CellText(Cell{std::nullopt, {}}, '.').toStdString(), "—");
    EXPECT_EQ(CellText(Cell{std::nullopt, trazemo::profile::kOnSheetCell}, '.').toStdString(),
              "sobre la lámina: Bz salta al cruzarla");
}

TEST(SpanishText, NumbersTakeTheSeparator) {
    EXPECT_EQ(NumberText(12.5, ',').toStdString(), "12,5");
    EXPECT_EQ(NumberText(-3, '.').toStdString(), "-3");
    EXPECT_EQ(NumberText(0.01, '.').toStdString(), "0.01");
}

}  // namespace
