// Writing a picture: PNG or SVG by the file's ending, of the asked size,
// written whole or not at all: a file that cannot be written leaves nothing,
// and a picture written over an older file replaces it entirely.
#include "plot/chart_file.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/plot/svg_text.h"

using trazemo::plot::WritePicture;
using trazemo::plot::WriteWhole;
using trazemo::plot::tests::FileText;

namespace {

// A red square on white, with a caption.
void Paint(QPainter& painter) {
    painter.fillRect(QRect(10, 10, 50, 40), QColor(200, 0, 0));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(80, 40), QStringLiteral("prueba 1,5"));
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ChartFile, WritesPngOrSvgByTheEnding) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("a.png")), svg = dir.filePath(QStringLiteral("a.SVG"));
    ASSERT_TRUE(WritePicture(png, QSize(320, 200), QStringLiteral("Título"), Paint));
    ASSERT_TRUE(WritePicture(svg, QSize(320, 200), QStringLiteral("Título"), Paint));
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(320, 200));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(300, 190), QColor(Qt::white));  // on white
    EXPECT_TRUE(Bytes(png).startsWith("\x89PNG"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(320, 200));  // in pixels, not millimetres
    const QString text = FileText(svg);
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Título</title>")));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"320\" height=\"200\"")));
    EXPECT_TRUE(text.contains(QStringLiteral(">prueba 1,5</text>")));
}

// A folder that does not exist, or a file standing where a folder must be:
// false, and no file.
TEST(ChartFile, AnUnwritablePathLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& path : {dir.filePath(QStringLiteral("no/such/folder/p.png")),
                                dir.filePath(QStringLiteral("no/such/folder/p.svg")),
                                dir.filePath(QStringLiteral("plain/p.png")), dir.filePath(QStringLiteral("plain/p.svg"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(WritePicture(path, QSize(320, 200), QStringLiteral("t"), Paint));
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(WriteWhole(path, QByteArray("bytes")));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // A folder where the file should be stays a folder.
    EXPECT_FALSE(WritePicture(dir.path(), QSize(320, 200), QStringLiteral("t"), Paint));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
    // Nothing was left behind in the folder either: only the blocker.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("plain")});
}

// A longer older file is replaced whole: the new file is byte for byte the
// picture written afresh, with nothing of the old one after it.
TEST(ChartFile, WritingOverAFileReplacesItWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"over.png", "over.svg"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QString fresh = dir.filePath(QStringLiteral("fresh_") + QString::fromLatin1(name));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4 << 20, 'x'));  // 4 MiB, far longer than the picture
        old.close();
        ASSERT_TRUE(WritePicture(path, QSize(320, 200), QStringLiteral("t"), Paint));
        ASSERT_TRUE(WritePicture(fresh, QSize(320, 200), QStringLiteral("t"), Paint));
        const QByteArray written = Bytes(path);
        EXPECT_EQ(written, Bytes(fresh));
        EXPECT_LT(written.size(), 1 << 20);
        EXPECT_FALSE(written.contains("xxxxxxxx"));
    }
    // WriteWhole alike, with bytes of any kind.
    const QString path = dir.filePath(QStringLiteral("bytes.bin"));
    ASSERT_TRUE(WriteWhole(path, QByteArray(1000, 'a')));
    ASSERT_TRUE(WriteWhole(path, QByteArray("new\0content", 11)));
    EXPECT_EQ(Bytes(path), QByteArray("new\0content", 11));
}

namespace {

struct SampleCase {
    const char* name;
    QPen pen;
    int dashes;  // at least, in the legend's sample
};
void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }

// The dark stretches along a line drawn with `pen`, as long as the legend's
// sample of a line (Qt Charts: 1.5 times half its font's height), on white.
int DarkStretches(const QPen& pen, const QFont& font) {
    const int length = int(std::round(QFontMetrics(font).height() / 2 * 1.5));
    QImage image(length + 20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(QPointF(10, 10), QPointF(10 + length, 10));
    painter.end();
    int stretches = 0;
    bool dark = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool now = qGray(image.pixel(x, 10)) < 160;
        stretches += now && !dark;
        dark = now;
    }
    return stretches;
}

class LegendSample : public testing::TestWithParam<SampleCase> {};

// A dashed or dotted line's sample shows its dashes, however wide its pen; a
// solid one stays one stroke.
TEST_P(LegendSample, ShowsTheLinesDashes) {
    QFont font;
    font.setPixelSize(13);
    const QPen sample = trazemo::plot::LegendSamplePen(GetParam().pen, font);
    EXPECT_EQ(sample.color(), GetParam().pen.color());
    EXPECT_EQ(sample.widthF(), GetParam().pen.widthF());
    const int stretches = DarkStretches(sample, font);
    if (GetParam().dashes == 1) EXPECT_EQ(stretches, 1);
    else EXPECT_GE(stretches, GetParam().dashes);
}

INSTANTIATE_TEST_SUITE_P(Pens, LegendSample,
                         testing::Values(SampleCase{"dashed", QPen(Qt::black, 2, Qt::DashLine), 2},
                                         SampleCase{"wide_red_dashes", QPen(QColor(0xc0, 0, 0), 5, Qt::DashLine), 2},
                                         SampleCase{"dotted", QPen(Qt::black, 2, Qt::DotLine), 2},
                                         SampleCase{"solid", QPen(Qt::black, 4), 1}),
                         [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

}  // namespace
