// Every CSV line holds the numbers the window shows for the same fields and
// point, whichever decimal separator the window's locale uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "compute/number_text.h"
#include "tests/profile/run_tool.h"
#include "tests/support/message_recorder.h"
#include "ui/form1.h"
#include "ui/toolkit/tbutton.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/tlabel.h"

namespace {

struct Winding {
    const char *turns, *radius, *length, *current, *step;
};

struct AgreementCase {
    const char* name;
    Winding winding;
    QStringList points;  // the --zo and --ro options
};

// Sweeps whose points are short decimals, so that typing them into the window
// gives the very same doubles.
const AgreementCase kCases[] = {
    {"along the axis", {"3420", "8", "60", "1.67", "0.05"}, {"--zo", "-40:40:5"}},
    {"across, off the middle", {"1000", "5", "20", "3", "0.05"}, {"--ro", "0:9:4", "--zo", "5"}},
    {"coarse step, through the end", {"50", "10", "10", "10", "1"}, {"--zo", "-10:10:5"}},
    {"across the wire", {"3420", "8", "60", "1.67", "0.02"}, {"--ro", "7.5:8.5:3", "--zo", "12.5"}},
};

QString WithSeparator(const std::string& text, char separator) {
    std::string copy = text;
    std::replace(copy.begin(), copy.end(), '.', separator);
    return QString::fromStdString(copy);
}

std::string WithPoint(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toStdString(); }

}  // namespace

TEST(WindowAgreement, CsvLinesHoldWhatTheWindowShows) {
    for (const char separator : {'.', ','}) {
        for (const AgreementCase& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << ", separator " << separator);
            const Winding& w = c.winding;
            const ToolRun run = RunTool(QStringList{"--turns", w.turns, "--radius", w.radius, "--length", w.length,
                                                    "--current", w.current, "--step", w.step} +
                                        c.points);
            ASSERT_EQ(run.status, 0) << run.err;
            const std::vector<std::string> lines = run.Lines();
            ASSERT_GE(lines.size(), 2u);

            MessageRecorder messages;
            trazemo::TForm1 form(separator);
            form.Evueltas->SetText(WithSeparator(w.turns, separator));
            form.Eradio->SetText(WithSeparator(w.radius, separator));
            form.Elongitud->SetText(WithSeparator(w.length, separator));
            form.Ecorriente->SetText(WithSeparator(w.current, separator));
            form.Edeltaa->SetText(WithSeparator(w.step, separator));
            for (std::size_t i = 1; i < lines.size(); ++i) {
                SCOPED_TRACE(lines[i]);
                const std::vector<std::string> csv = SplitCsv(lines[i]);
                ASSERT_EQ(csv.size(), 6u);
                form.EdZo->SetText(WithSeparator(csv[0], separator));
                form.EdYo->SetText(WithSeparator(csv[1], separator));
                form.Button1->click();
                EXPECT_EQ(csv[2], WithPoint(form.Bangulo->Caption()));
                EXPECT_EQ(csv[3], WithPoint(form.Campoy->Caption()));
                EXPECT_EQ(csv[4], WithPoint(form.Campoz->Caption()));
                EXPECT_EQ(csv[5], WithPoint(form.moduB->Caption()));
            }
            EXPECT_TRUE(messages.boxes.empty());
        }
    }
}
