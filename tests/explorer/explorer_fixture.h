#pragma once
// A fresh explorer window for each test, shown offscreen at the size it opens
// with, numbers shown with '.', and the means to wait for its background jobs
// while the event loop runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "explorer/explorer_window.h"
#include "explorer/inputs_panel.h"
#include "explorer/map_tab.h"
#include "explorer/map_view.h"
#include "explorer/number_field.h"
#include "explorer/probe_panel.h"

namespace trazemo::explorer_test {

// Runs the event loop until `done` holds or `milliseconds` pass; whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(2);
    }
    return true;
}

class ExplorerFixture : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<explorer::ExplorerWindow>('.');
        window->resize(1180, 760);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override { window.reset(); }

    // Replaces a field's text as typed, then Enter, which settles the typing
    // and so announces the change at once.
    static void Type(QLineEdit* field, const QString& text) {
        TypeOnly(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The same keys without Enter: the change waits for the typing to settle.
    static void TypeOnly(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    QTableWidget& ProbeTable() const { return *window->probe()->table(); }
    QString ProbeCell(int row, int column) const { return ProbeTable().item(row, column)->text(); }

    // Waits until the probe's helix column shows a result.
    bool WaitForProbeHelix() const {
        return WaitUntil([this] { return ProbeCell(0, 0) != QStringLiteral("calculando…"); });
    }

    std::unique_ptr<explorer::ExplorerWindow> window;
};

}  // namespace trazemo::explorer_test
