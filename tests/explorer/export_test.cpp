// Each view's picture and data as files: through the window's calls and
// through its file dialog.

#include <QDir>
#include <cmath>
#include <functional>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QComboBox>

#include "explorer/convergence_tab.h"
#include "explorer/inductance_tab.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"
#include "compute/number_text.h"
#include "models/csv.h"
#include "models/inductance_csv.h"
#include "plot/map_layout.h"
#include "tests/plot/svg_text.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class Export : public ExplorerFixture {
protected:
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QStringList AllLines(const QString& file) const {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The data: the lines after the comments that open every exported CSV.
    QStringList Lines(const QString& file) const {
        QStringList lines = AllLines(file);
        while (!lines.isEmpty() && lines.front().startsWith(QLatin1Char('#'))) lines.removeFirst();
        return lines;
    }
    // The comments, joined.
    std::string Comments(const QString& file) const {
        QStringList comments;
        for (const QString& line : AllLines(file))
            if (line.startsWith(QLatin1Char('#'))) comments << line;
        return comments.join(QLatin1Char('\n')).toStdString();
    }
    // What every export's comments say of the window's winding.
    void ExpectWindingSaid(const QString& file) const {
        const std::string said = Comments(file);
        for (const char* part : {"# Trazemo, explorador del campo", "# bobinado: 3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1.67 A"})
            EXPECT_NE(said.find(part), std::string::npos) << part << " not in\n" << said;
    }

    void ExpectPictures(const char* png, const char* svg, QSize pngSize = {}) {
        QString error;
        ASSERT_TRUE(window->ExportPictureTo(File(png), error)) << error.toStdString();
        const QImage image(File(png));
        ASSERT_FALSE(image.isNull());
        if (!pngSize.isEmpty()) {
            EXPECT_EQ(image.size(), pngSize);
        }
        ASSERT_TRUE(window->ExportPictureTo(File(svg), error)) << error.toStdString();
        QSvgRenderer renderer(File(svg));
        EXPECT_TRUE(renderer.isValid());
    }

    QTemporaryDir dir;
};

TEST_F(Export, TheMapsPictureAndItsPoints) {
    const trazemo::models::FieldMap map = *window->mapTab()->view()->Map();
    ExpectPictures("mapa.png", "mapa.svg", trazemo::plot::DefaultMapSize(*window->mapTab()->view()->Options().region));
    QString error;
    ASSERT_TRUE(window->ExportDataTo(File("mapa.csv"), error)) << error.toStdString();
    QStringList lines = Lines(File("mapa.csv"));
    // First what the file holds, in comment lines.
    ExpectWindingSaid(File("mapa.csv"));
    ASSERT_EQ(lines.size(), map.grid.Count() + 1);
    // The command line's header for a grid of the sheet.
    EXPECT_EQ(lines[0].toStdString(), "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT");
    // The middle point is the centre: |B| there as the probe's sheet column shows it, with all its digits.
    const QStringList centre = lines[1 + map.grid.Count() / 2].split(QLatin1Char(','));
    ASSERT_EQ(centre.size(), 5);
    EXPECT_EQ(centre[0], QStringLiteral("0"));
    EXPECT_EQ(centre[1], QStringLiteral("0"));
    EXPECT_NEAR(centre[4].toDouble(), ProbeCell(3, 1).toDouble(), 0.0005);
    EXPECT_GT(centre[4].size(), 8) << centre[4].toStdString();
    const std::string said = Comments(File("mapa.csv"));
    for (const char* part : {"modelo: lámina de corriente", "paso ", "unidades", "mT", "cm"})
        EXPECT_NE(said.find(part), std::string::npos) << part << " not in\n" << said;
}

// The coordinates are the grid's round numbers, whole or zoomed; the sheet
// has no Bt column, the helix has one.
TEST_F(Export, TheMapsCoordinatesAreShortDecimals) {
    MapTab& tab = *window->mapTab();
    auto coordinates = [&](const char* name) {
        QString error;
        EXPECT_TRUE(window->ExportDataTo(File(name), error)) << error.toStdString();
        QStringList lines = Lines(File(name));
        while (!lines.isEmpty() && lines.front().startsWith(QLatin1Char('#'))) lines.removeFirst();
        return lines;
    };
    tab.view()->setFocus();
    for (const char* name : {"entero.csv", "ampliado.csv"}) {
        SCOPED_TRACE(name);
        const QStringList lines = coordinates(name);
        ASSERT_GT(lines.size(), 1000);
        EXPECT_FALSE(lines[0].contains(QStringLiteral("bt")));
        for (int i = 1; i < lines.size(); i += 37) {
            const QStringList cells = lines[i].split(QLatin1Char(','));
            for (int c = 0; c < 2; ++c) {
                const QString& cell = cells[c];
                const int point = int(cell.indexOf(QLatin1Char('.')));
                EXPECT_TRUE(point < 0 || cell.size() - point - 1 <= 2) << cell.toStdString();
            }
        }
        QTest::keyClick(tab.view(), Qt::Key_Plus);
        QTest::keyClick(tab.view(), Qt::Key_Right, Qt::ControlModifier);
    }
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(WaitUntil([&] { return tab.view()->Map()->model == trazemo::models::Model::Helix; }));
    const QStringList helix = coordinates("helice.csv");
    EXPECT_EQ(helix[0].toStdString(), "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT");
    QString error;
    ASSERT_TRUE(window->ExportDataTo(File("helice.csv"), error));
    EXPECT_NE(Comments(File("helice.csv")).find("paso angular 0.5 rad"), std::string::npos);
}

// The exported picture marks the probe where it stands.
TEST_F(Export, TheMapsPictureShowsTheProbe) {
    window->probe()->MoveProbe({.rhoCm = -10, .zCm = 12.5});
    const MapView& view = *window->mapTab()->view();
    const QSize size = trazemo::plot::DefaultMapSize(*view.Options().region);
    const trazemo::plot::MapLayout layout = trazemo::plot::FieldMapLayout(*view.Options().region, size);
    const QPointF at = layout.ToPixel(-10, 12.5);
    QString error;
    ASSERT_TRUE(window->ExportPictureTo(File("sonda.png"), error)) << error.toStdString();
    const QImage image(File("sonda.png"));
    int red = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const QColor c = image.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 20);
}

TEST_F(Export, TheProfilesChartAndItsThreeModels) {
    window->tabs()->setCurrentWidget(window->profileTab());
    ASSERT_TRUE(WaitUntil([&] { return window->profileTab()->LineRequest().models.helix; }));
    ExpectPictures("perfil.png", "perfil.svg", QSize(900, 600));
    QString error;
    ASSERT_TRUE(window->ExportDataTo(File("perfil.csv"), error)) << error.toStdString();
    const QStringList lines = Lines(File("perfil.csv"));
    ASSERT_EQ(lines.size(), 122);
    EXPECT_EQ(lines[0].toStdString(), trazemo::models::CsvHeader({window->profileTab()->LineRequest().models}));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("b_helix_mT")) && lines[0].contains(QStringLiteral("b_ideal_mT")));
    ExpectWindingSaid(File("perfil.csv"));
    const std::string said = Comments(File("perfil.csv"));
    for (const char* part : {"# modelos: hélice", "lámina de corriente", "# línea: "})
        EXPECT_NE(said.find(part), std::string::npos) << part << " not in\n" << said;
}

TEST_F(Export, TheConvergenceOnceComputed) {
    window->tabs()->setCurrentWidget(window->convergenceTab());
    QString error;
    if (!window->convergenceTab()->Result()) {
        EXPECT_FALSE(window->ExportDataTo(File("early.csv"), error));
        EXPECT_TRUE(error.contains(QStringLiteral("aún no")));
        EXPECT_FALSE(QFile::exists(File("early.csv")));
    }
    ASSERT_TRUE(WaitUntil([&] { return window->convergenceTab()->Result().has_value(); }));
    ExpectPictures("convergencia.png", "convergencia.svg");
    ASSERT_TRUE(window->ExportDataTo(File("convergencia.csv"), error)) << error.toStdString();
    const QStringList lines = Lines(File("convergencia.csv"));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(), trazemo::models::ConvergenceCsvHeader());
    ExpectWindingSaid(File("convergencia.csv"));
    EXPECT_NE(Comments(File("convergencia.csv")).find("# punto: Zo "), std::string::npos);
}

TEST_F(Export, TheInductanceTableAndNagaokasChart) {
    InductanceTab& tab = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&tab);
    ASSERT_TRUE(WaitUntil([&] { return tab.Result().has_value(); }));
    // The table above the chart: the picture is the chart's size and the table's height more.
    ExpectPictures("inductancia.png", "inductancia.svg", QSize(900, 600 + tab.table()->height()));
    const QStringList texts = trazemo::plot::tests::SvgTexts(trazemo::plot::tests::FileText(File("inductancia.svg")));
    for (const QString& cell : {tab.table()->item(2, 0)->text(), tab.table()->item(0, 1)->text()})
        EXPECT_TRUE(texts.contains(cell)) << cell.toStdString() << " in " << texts.join(QStringLiteral(" | ")).toStdString();
    QString error;
    ASSERT_TRUE(window->ExportDataTo(File("inductancia.csv"), error)) << error.toStdString();
    // As trazemo-inductance --digits full writes it.
    const trazemo::models::Outcome<trazemo::models::InductanceResult> outcome =
        trazemo::models::ComputeInductance(tab.Request());
    ASSERT_TRUE(outcome.IsFinished());
    const QStringList expected = QString::fromStdString(trazemo::models::InductanceCsv(outcome.Value(), true))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(Lines(File("inductancia.csv")), expected);
    EXPECT_EQ(expected.size(), 7);
    ExpectWindingSaid(File("inductancia.csv"));
    EXPECT_NE(Comments(File("inductancia.csv")).find("# hilo: "), std::string::npos);
    EXPECT_EQ(tab.ExportBaseName(), QStringLiteral("inductancia"));
}

TEST_F(Export, AFileThatCannotBeWrittenIsSaidInSpanish) {
    QString error;
    EXPECT_FALSE(window->ExportDataTo(File("no/such/folder/mapa.csv"), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede escribir"))) << error.toStdString();
    EXPECT_FALSE(window->ExportPictureTo(File("no/such/folder/mapa.png"), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede escribir"))) << error.toStdString();
}

// The button opens the usual save dialog; a name typed without an ending
// takes the chosen kind's.
TEST_F(Export, ThroughTheFileDialog) {
    const QString base = File("desde-el-dialogo");
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("exportDialog"));
        dialog->selectNameFilter(QStringLiteral("Imagen SVG (*.svg)"));
        emit dialog->filterSelected(QStringLiteral("Imagen SVG (*.svg)"));
        dialog->selectFile(base);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    QPushButton* button = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Exportar imagen…")) button = b;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(QSvgRenderer(base + QStringLiteral(".svg")).isValid());
}

}  // namespace

namespace {

// Ctrl+E in a text field opens the export rather than moving to the end of
// the line, and types nothing into the field.
TEST_F(Export, CtrlEWorksWhileATextFieldHasTheFocus) {
    NumberField& radius = *window->inputs()->radius();
    radius.setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == &radius; }, 5000));
    radius.setCursorPosition(0);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        asked = dialog && dialog->objectName() == QStringLiteral("exportDialog");
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    });
    QTest::keyClick(&radius, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_EQ(radius.text(), QStringLiteral("8"));
    EXPECT_EQ(radius.cursorPosition(), 0);  // not moved to the end as a field's Ctrl+E does
}

// The convergence's data keep every digit: its differences are far below a
// thousandth of a mT.
TEST_F(Export, TheConvergenceDataHaveFullDigits) {
    window->tabs()->setCurrentWidget(window->convergenceTab());
    ASSERT_TRUE(WaitUntil([&] { return window->convergenceTab()->Result().has_value(); }));
    QString error;
    ASSERT_TRUE(window->ExportDataTo(File("convergencia.csv"), error)) << error.toStdString();
    const QStringList lines = Lines(File("convergencia.csv"));
    const QStringList header = lines[0].split(QLatin1Char(','));
    const qsizetype column = header.indexOf(QStringLiteral("db_finest_mT"));
    ASSERT_GE(column, 0) << lines[0].toStdString();
    int small = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString cell = lines[i].split(QLatin1Char(','))[column];
        EXPECT_NE(cell, QStringLiteral("0.000"));
        const std::optional<double> value = trazemo::ParseTypedNumber(cell.toStdString());
        ASSERT_TRUE(value.has_value()) << cell.toStdString();
        if (*value != 0 && std::fabs(*value) < 1e-3) {
            ++small;
            EXPECT_GE(cell.size(), 8) << cell.toStdString();  // its significant digits, not a rounded 0
        }
    }
    EXPECT_GT(small, 0);
}

}  // namespace

namespace {

// Under the decimal comma every picture the window writes has commas: no
// number in it has a point.
TEST(ExportWithTheDecimalComma, EveryPictureHasCommas) {
    ExplorerWindow window(',');
    window.resize(1180, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    struct View {
        QWidget* tab;
        std::function<bool()> ready;
        const char* file;
    };
    const View views[] = {
        {window.mapTab(), [] { return true; }, "mapa.svg"},
        {window.profileTab(), [&] { return window.profileTab()->LineRequest().models.helix; }, "perfil.svg"},
        {window.convergenceTab(), [&] { return window.convergenceTab()->Result().has_value(); }, "convergencia.svg"},
        {window.inductanceTab(), [&] { return window.inductanceTab()->Result().has_value(); }, "inductancia.svg"},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.file);
        window.tabs()->setCurrentWidget(view.tab);
        ASSERT_TRUE(WaitUntil(view.ready));
        const QString file = dir.filePath(QString::fromLatin1(view.file));
        QString error;
        ASSERT_TRUE(window.ExportPictureTo(file, error)) << error.toStdString();
        const QStringList texts = trazemo::plot::tests::SvgTexts(trazemo::plot::tests::FileText(file));
        EXPECT_EQ(trazemo::plot::tests::NumbersWith(texts, '.'), QStringList()) << texts.join(" | ").toStdString();
        EXPECT_FALSE(trazemo::plot::tests::NumbersWith(texts, ',').isEmpty()) << texts.join(" | ").toStdString();
    }
}

}  // namespace
