/*
 * Checks the Spanish texts built from field values and missing-value reasons: tesla go in,
 * millitesla text comes out, and a value that is absent gives its reason or a dash. Each test
 * calls the text functions directly, with no window, and compares UTF-8 bytes, so accents and the
 * dash must match exactly.
 */
#include "explorer/spanish_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace trazemo::explorer;
using trazemo::models::Component;
using trazemo::models::Reason;

TEST(SpanishText, NamesEveryReasonTheModelsGiveInItsOwnWords) {
    const std::pair<Reason, const char*> reasons[] = {
        {Reason::OnSheet, "sobre la lámina: Bz salta al cruzarla"},
        {Reason::SheetEdge, "en el borde de la lámina: Br diverge"},
        {Reason::DivisionByZero, "división por cero en coma flotante"},
        {Reason::InvalidOperation, "operación de coma flotante no válida"},
        {Reason::Overflow, "desbordamiento de coma flotante"},
    };
    for (const auto& [reason, spanish] : reasons) EXPECT_EQ(SpanishReason(reason).toStdString(), spanish);
}

TEST(SpanishText, CellsShowMilliteslaWithTheSeparatorOrTheReasonOrADash) {
    EXPECT_EQ(CellText(Component::Of(0.0069351), ',').toStdString(), "6,935");
    // -0.0004 mT rounds to zero at three decimals, and the minus sign must go with it.
    EXPECT_EQ(CellText(Component::Of(-0.0000004), '.').toStdString(), "0.000");
    EXPECT_EQ(CellText(Component::Of(1.2345), '.').toStdString(), "1234.500");
    // A default Component has neither value nor reason, hence the dash.
    EXPECT_EQ(CellText(Component{}, '.').toStdString(), "—");
    EXPECT_EQ(CellText(Component::Missing(Reason::OnSheet), '.').toStdString(),
              "sobre la lámina: Bz salta al cruzarla");
}

TEST(SpanishText, NumbersTakeTheSeparator) {
    EXPECT_EQ(NumberText(12.5, ',').toStdString(), "12,5");
    // Unlike a cell's fixed three decimals, a whole number gets no decimal part.
    EXPECT_EQ(NumberText(-3, '.').toStdString(), "-3");
    EXPECT_EQ(NumberText(0.01, '.').toStdString(), "0.01");
}

}  // namespace

namespace {

// A value that does not fit a narrow cell takes an exponent, four significant digits.
TEST(SpanishText, CompactValuesTakeAnExponentWhenTheyDoNotFit) {
    struct Case {
        double tesla;
        char separator;
        const char* text;
    };
    // -99999.999 and 100000.000 take ten characters and stay plain; 1000 T would need eleven as
    // 1000000.000, so it becomes 1E6, trailing zeros dropped. The largest double times 1000
    // overflows, so 1.798E311 cannot come from a plain double multiplication.
    const Case cases[] = {
        {0.0069351, ',', "6,935"},           {-99.9999994, '.', "-99999.999"}, {100.0, '.', "100000.000"}, {1000.0, '.', "1E6"},
        {41426.123456, ',', "4,143E7"},      {-41426.1, '.', "-4.143E7"},      {1e300, '.', "1E303"},
        {1.7976931348623157e308, '.', "1.798E311"}, {0.0000004, '.', "0.000"},
    };
    for (const Case& c : cases) {
        const QString text = trazemo::explorer::CompactMillitesla(c.tesla, c.separator);
        EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_LE(text.size(), trazemo::explorer::kCompactCharacters);
    }
}

}  // namespace
