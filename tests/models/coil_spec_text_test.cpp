// A coil as text and a system file: what is read, what is refused with the
// key and the line, and a spec written back reads as itself.
#include "models/coil_spec_text.h"

#include <gtest/gtest.h>

namespace {

using namespace trazemo::models;

// The string mixes spaces before and after commas and around "=", and puts the keys in another
// order than the written form, so neither may matter to the reader.
TEST(CoilSpecText, ReadsEveryKeyWithSpacesAroundThem) {
    const SpecReading reading = ReadCoilSpec(" thick , inner=4.5, outer = 6,length=3,turns=5e2,z=-1.25,current=0.75", 1);
    ASSERT_TRUE(reading.spec) << SpecTextErrorText(*reading.error, Language::English);
    EXPECT_EQ(reading.spec->kind, SpecKind::Thick);
    EXPECT_EQ(reading.spec->inner, 4.5);
    EXPECT_EQ(reading.spec->outer, 6);
    EXPECT_EQ(reading.spec->turns, 500);
    EXPECT_EQ(reading.spec->z, -1.25);
    EXPECT_EQ(reading.spec->current, 0.75);
    // A key left out stays empty and does not become 0.
    EXPECT_FALSE(reading.spec->radius);
    // Written back, it reads as itself.
    const SpecReading again = ReadCoilSpec(CoilSpecText(*reading.spec), 1);
    ASSERT_TRUE(again.spec);
    EXPECT_EQ(CoilSpecText(*again.spec), CoilSpecText(*reading.spec));
    // The written form has its own key order, z right after the kind, and plain numbers: 5e2 comes
    // back as 500.
    EXPECT_EQ(CoilSpecText(*reading.spec), "thick,z=-1.25,inner=4.5,outer=6,length=3,turns=500,current=0.75");
}

TEST(CoilSpecText, ASystemFileWithCommentsAndABadLine) {
    // The text holds a CRLF ending, an empty line, a line of blanks and a comment after a spec;
    // two specs must remain.
    const SystemFileReading good =
        ReadCoilSystemText("# Helmholtz\r\nhelmholtz,radius=10,turns=50\n\n   \nloop,radius=2,turns=1 # probe\n", "pair.txt", 1);
    ASSERT_FALSE(good.error);
    ASSERT_EQ(good.specs.size(), 2u);
    EXPECT_EQ(good.specs[1].kind, SpecKind::Loop);

    const SystemFileReading bad = ReadCoilSystemText("loop,radius=2,turns=1\n# x\nloop,radius=2,turns=1,length=3\n", "pair.txt", 1);
    ASSERT_TRUE(bad.error);
    EXPECT_TRUE(bad.specs.empty());
    EXPECT_EQ(SystemFileErrorText(*bad.error, Language::English), "pair.txt, line 3: length: a loop takes no length");
    EXPECT_EQ(SystemFileErrorText(*bad.error, Language::Spanish), "pair.txt, línea 3: length: la espira no admite «length».");

    // With no line to blame, the message leaves the line number out.
    const SystemFileReading empty = ReadCoilSystemText("# nothing\n\n", "none.txt", 1);
    ASSERT_TRUE(empty.error);
    EXPECT_EQ(SystemFileErrorText(*empty.error, Language::English), "none.txt: cannot be read, or holds no coil");
}

TEST(CoilSpecText, ACommaIsNeverADecimalSeparator) {
    // "radius=1,5" is the radius 1 and a key "5".
    const SpecReading reading = ReadCoilSpec("loop,radius=1,5,turns=2", 1);
    // The error carries the piece as typed, here the "5" left after the split at the comma.
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->problem, SpecTextProblem::UnknownKey);
    EXPECT_EQ(reading.error->text, "5");
}

}  // namespace
