// Archivo's "Abrir sistema…" and "Guardar sistema…": the command lines'
// system files (one --coil SPEC a line, '#' comments), read by the same
// reader; a file written is read back to the same coils, and by
// trazemo-profile --coils; a bad file is refused with its line, the system in
// hand kept.

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "explorer/coil_table.h"
#include "explorer/guide.h"
#include "explorer_fixture.h"
#include "models/coil_spec_text.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
namespace models = trazemo::models;

class SystemFile : public ExplorerFixture {
protected:
    QString Write(const char* name, const char* text) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QTemporaryDir dir;
};

constexpr const char* kSystem =
    "# a Helmholtz pair with a thick coil above it\n"
    "helmholtz,radius=12,turns=150,current=2,wire=0.8\n"
    "\n"
    "thick,z=9.5,inner=8,outer=10,length=2,turns=50,current=-1.5  # reversed\n";

TEST_F(SystemFile, OpensIntoTheTableAndSavesTheSameCoils) {
    const models::SystemFileReading expected = models::ReadCoilSystemText(kSystem, "expected", 1);
    ASSERT_FALSE(expected.error);
    const models::CoilSystem system = models::SystemOf(expected.specs, 1);
    QString error;
    ASSERT_TRUE(window->OpenSystemFile(Write("in.txt", kSystem), error)) << error.toStdString();
    EXPECT_EQ(window->inputs()->Choice(), SystemChoice::Custom);
    EXPECT_EQ(window->inputs()->coils()->Rows(), 3);
    ASSERT_TRUE(window->mapTab()->Given().system);
    // The field's coils; the wire is the wire's field, shared by the loops.
    EXPECT_EQ(window->mapTab()->Given().system->coils.size(), 3u);
    EXPECT_EQ(*window->inputs()->wire()->Value(), 0.8);
    for (std::size_t i = 0; i < 3; ++i) {
        models::Coil shown = window->mapTab()->Given().system->coils[i];
        shown.wireDiameter = system.coils[i].wireDiameter;
        EXPECT_EQ(shown, system.coils[i]) << "coil " << i + 1;
    }

    const QString saved = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(window->SaveSystemFile(saved, error)) << error.toStdString();
    const models::SystemFileReading again = models::ReadCoilSystemFile(saved.toStdString(), 7);
    ASSERT_FALSE(again.error);
    EXPECT_EQ(models::SystemOf(again.specs, 7), system);  // every current written, none the caller's
    // And the command line reads it.
    QProcess tool;
    tool.start(QStringLiteral(TRAZEMO_PROFILE_PROGRAM),
               {"--coils", saved, "--zo", "0", "--ro", "0", "--models", "sheet"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// The guide's example is a file the window opens: a Helmholtz pair of
// radius 10 cm, its coils at ±5 cm, and a reversed loop at the middle.
TEST_F(SystemFile, TheGuidesExampleOpens) {
    QString error;
    ASSERT_TRUE(window->OpenSystemFile(Write("guia.txt", GuideSystemExampleFile().toUtf8().constData()), error))
        << error.toStdString();
    EXPECT_EQ(window->inputs()->Choice(), SystemChoice::Custom);
    EXPECT_EQ(window->inputs()->coils()->Rows(), 3);
    ASSERT_TRUE(window->mapTab()->Given().system);
    const std::vector<models::Coil>& coils = window->mapTab()->Given().system->coils;
    ASSERT_EQ(coils.size(), 3u);
    const double centres[] = {-0.05, 0.05, 0}, currents[] = {1.5, 1.5, -0.5}, radii[] = {0.1, 0.1, 0.02};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(coils[i].kind, models::CoilKind::Loop) << "coil " << i + 1;
        EXPECT_NEAR(coils[i].centre, centres[i], 1e-15) << "coil " << i + 1;
        EXPECT_NEAR(coils[i].radius, radii[i], 1e-15) << "coil " << i + 1;
        EXPECT_EQ(coils[i].current, currents[i]) << "coil " << i + 1;
    }
}

struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no such file
    const char* said;  // a part of the message
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSystemFile : public SystemFile, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSystemFile, IsRefusedWithItsLineAndTheSystemKept) {
    const BadFileCase& c = GetParam();
    window->inputs()->Choose(SystemChoice::Maxwell);
    const std::optional<models::CoilSystem> before = window->mapTab()->Given().system;
    ASSERT_TRUE(before);
    const QString path = c.text ? Write("bad.txt", c.text) : dir.filePath(QStringLiteral("missing.txt"));
    QString error;
    EXPECT_FALSE(window->OpenSystemFile(path, error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.said))) << error.toStdString();
    EXPECT_EQ(window->inputs()->Choice(), SystemChoice::Maxwell);
    EXPECT_EQ(window->mapTab()->Given().system, before);
    EXPECT_EQ(window->inputs()->coils()->Rows(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSystemFile,
    testing::Values(BadFileCase{"refused_coil", "loop,radius=5,turns=10\nloop,radius=-1,turns=3\n", "línea 2"},
                    BadFileCase{"unknown_kind", "# one\n\ncoil,radius=5\n", "línea 3"},
                    BadFileCase{"no_coil", "# nothing but a comment\n", "ninguna bobina"},
                    BadFileCase{"missing", nullptr, "no se puede leer"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// A file of one preset of loops opens as that preset, its radius, turns and
// current in the fields; any other file, or a number the fields would not
// show whole, as "Personalizado". Either way the coils are the file's.
struct PresetFileCase {
    const char* name;
    const char* text;
    SystemChoice choice;
};

void PrintTo(const PresetFileCase& c, std::ostream* os) { *os << c.name; }

class PresetFile : public SystemFile, public testing::WithParamInterface<PresetFileCase> {};

TEST_P(PresetFile, OpensAsItsPresetWhenThePresetMakesItsCoils) {
    const PresetFileCase& c = GetParam();
    const models::SystemFileReading expected = models::ReadCoilSystemText(c.text, "expected", 1.67);
    ASSERT_FALSE(expected.error);
    QString error;
    ASSERT_TRUE(window->OpenSystemFile(Write("preset.txt", c.text), error)) << error.toStdString();
    EXPECT_EQ(window->inputs()->Choice(), c.choice);
    ASSERT_TRUE(window->mapTab()->Given().system);
    const models::CoilSystem file = models::SystemOf(expected.specs, 1.67);
    const std::vector<models::Coil>& shown = window->mapTab()->Given().system->coils;
    ASSERT_EQ(shown.size(), file.coils.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The table holds z in cm: back in metres it may differ in its last bit.
        models::Coil coil = shown[i];
        coil.wireDiameter = file.coils[i].wireDiameter;
        EXPECT_NEAR(coil.centre, file.coils[i].centre, 1e-16) << "coil " << i + 1;
        coil.centre = file.coils[i].centre;
        EXPECT_EQ(coil, file.coils[i]) << "coil " << i + 1;
    }
    if (c.choice != SystemChoice::Custom) {
        EXPECT_EQ(*window->inputs()->radius()->Value(), *expected.specs.front().radius);
        EXPECT_EQ(*window->inputs()->coilTurns()->Value(), *expected.specs.front().turns);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PresetFile,
    testing::Values(
        PresetFileCase{"helmholtz", "helmholtz,radius=10,turns=100,current=2\n", SystemChoice::Helmholtz},
        PresetFileCase{"maxwell_with_a_wire", "# Maxwell\nmaxwell,radius=10,turns=100,wire=0.5\n", SystemChoice::Maxwell},
        PresetFileCase{"gradient", "maxwell-gradient,radius=20,turns=50,current=-1\n", SystemChoice::MaxwellGradient},
        PresetFileCase{"thick_pair", "helmholtz,inner=9,outer=11,length=2,turns=100\n", SystemChoice::Custom},
        PresetFileCase{"spaced_pair", "helmholtz,radius=10,turns=100,spacing=12\n", SystemChoice::Custom},
        PresetFileCase{"moved_pair", "anti-helmholtz,radius=10,turns=100,z=3\n", SystemChoice::Custom},
        PresetFileCase{"radius_to_more_digits_than_shown", "helmholtz,radius=10.12345678901234567,turns=100\n",
                       SystemChoice::Custom},
        PresetFileCase{"a_pair_and_a_loop", "helmholtz,radius=10,turns=100\nloop,radius=2,turns=20\n",
                       SystemChoice::Custom}),
    [](const testing::TestParamInfo<PresetFileCase>& info) { return std::string(info.param.name); });

}  // namespace
