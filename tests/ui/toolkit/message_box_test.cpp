// The toolkit layer: message boxes, the error box and the application title;
// the real modal box, closed by the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/support/message_recorder.h"
#include "ui/toolkit/app_title.h"
#include "ui/toolkit/message_box.h"

namespace {

using trazemo::toolkit::MessageIcon;

// Message boxes, the error box and the application title

TEST(ToolkitErrorBox, FullStopIsAppendedOnlyAfterCharactersSortingAfterTheDot) {
    struct Case {
        QString message;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"boom", "boom."},
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"value 5", "value 5."},         // '5' sorts after '.'
        {"a/b/", "a/b/."},               // '/' is the character right after '.'
        {"ends with a dot.", "ends with a dot."},
        {"Pone un valor aceptable!", "Pone un valor aceptable!"},  // '!' sorts before '.'
        {"trailing space ", "trailing space "},
        {"minus -", "minus -"},          // '-' is the character right before '.'
        {"comma,", "comma,"},
        {"x", "x."},
        {".", "."},
        {"", ""},
        {QString::fromUtf8("cálculo á"), QString::fromUtf8("cálculo á.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(trazemo::toolkit::ErrorBoxText(c.message), c.shown);
    }
}

TEST(ToolkitErrorBox, ShowsTheErrorIconTheTitleAndTheFullStopRule) {
    const std::vector<QString> messages = {"boom", "Invalid floating point operation", "Hola!", ""};
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        MessageRecorder recorder;
        trazemo::toolkit::ShowErrorBox(message);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, trazemo::toolkit::ErrorBoxText(message));
        EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(recorder.boxes[0].title, trazemo::toolkit::ApplicationTitle());
    }
}

TEST(ToolkitMessageBox, PlainBoxKeepsItsTextAndHasNoIcon) {
    MessageRecorder recorder;
    trazemo::toolkit::ShowMessageBox("Pone un valor aceptable!");
    trazemo::toolkit::ShowMessageBox("sin punto");
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "Pone un valor aceptable!");
    EXPECT_EQ(recorder.boxes[1].text, "sin punto");  // no full stop on the plain box
    for (const auto& box : recorder.boxes) {
        EXPECT_EQ(box.icon, MessageIcon::None);
        EXPECT_EQ(box.title, trazemo::toolkit::ApplicationTitle());
    }
}

TEST(ToolkitApplicationTitle, FileNameUpToTheFirstDotWithTheRestInLowerCase) {
    struct Case {
        QString path;
        QString title;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/Trazemo", "Trazemo"},
        {"C:/x/TRAZEMO.EXE", "Trazemo"},
        {"/x/tra.ze.mo", "tra"},
        {"/x/trazemo", "trazemo"},
        {"/x/Trazemo.exe", "Trazemo"},
        {"/some.dir/Trazemo", "Trazemo"},  // a dot in a folder name does not count
        {"TrAzEmO", "Trazemo"},
        {"/x/.hidden", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(trazemo::toolkit::ApplicationTitleFromPath(c.path), c.title);
    }
}

TEST(ToolkitApplicationTitle, RunningProgramIsTitledAfterItsExecutable) {
    EXPECT_EQ(trazemo::toolkit::ApplicationTitle(),
              trazemo::toolkit::ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(trazemo::toolkit::ApplicationTitle(), "toolkit_tests");  // its first letter as stored
}

// The real modal box, closed by the keyboard

class ToolkitModalBox : public ::testing::Test {
protected:
    void SetUp() override { previous_ = trazemo::toolkit::SetMessagePresenter({}); }
    void TearDown() override { trazemo::toolkit::SetMessagePresenter(previous_); }

    struct Seen {
        bool found = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        bool closedByKey = false;
        QPoint centre;
    };

    // Shows the box; once it runs modally, inspects it and presses the key.
    Seen ShowAndPress(const std::function<void()>& show, Qt::Key key) {
        Seen seen;
        int attempts = 0;
        std::function<void()> inspect = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (++attempts < 100) {
                    QTimer::singleShot(0, inspect);
                } else {  // never wait for a box that nobody closes
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        if (auto* other = qobject_cast<QMessageBox*>(widget); other && other->isVisible())
                            other->done(QMessageBox::Ok);
                }
                return;
            }
            seen.found = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->buttons().size();
            seen.centre = box->frameGeometry().center();
            QPointer<QMessageBox> guard(box);
            QTest::keyClick(box, key);
            seen.closedByKey = !guard || !guard->isVisible();
            if (guard && guard->isVisible()) guard->done(QMessageBox::Ok);  // do not hang
        };
        QTimer::singleShot(0, inspect);
        show();
        return seen;
    }

private:
    trazemo::toolkit::MessagePresenter previous_;
};

TEST_F(ToolkitModalBox, PlainBoxIsClosedByEnterOrEscape) {
    struct Key {
        Qt::Key key;
        const char* name;
    };
    for (const Key& k : {Key{Qt::Key_Return, "Return"}, Key{Qt::Key_Enter, "keypad Enter"},
                         Key{Qt::Key_Escape, "Escape"}}) {
        SCOPED_TRACE(k.name);
        bool returned = false;
        const Seen seen = ShowAndPress(
            [&] {
                trazemo::toolkit::ShowMessageBox("Hola");
                returned = true;
            },
            k.key);
        ASSERT_TRUE(seen.found) << "no modal message box appeared";
        EXPECT_TRUE(returned);
        EXPECT_EQ(seen.title, trazemo::toolkit::ApplicationTitle());
        EXPECT_EQ(seen.text, "Hola");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.closedByKey);
    }
}

TEST_F(ToolkitModalBox, ErrorBoxHasTheErrorIconAndTheFullStop) {
    const Seen seen = ShowAndPress([] { trazemo::toolkit::ShowErrorBox("boom"); }, Qt::Key_Escape);
    ASSERT_TRUE(seen.found) << "no modal message box appeared";
    EXPECT_EQ(seen.title, trazemo::toolkit::ApplicationTitle());
    EXPECT_EQ(seen.text, "boom.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.closedByKey);
}

TEST_F(ToolkitModalBox, BoxIsCentredOnTheScreen) {
    const Seen seen = ShowAndPress([] { trazemo::toolkit::ShowMessageBox("Pone un valor aceptable!"); }, Qt::Key_Return);
    ASSERT_TRUE(seen.found) << "no modal message box appeared";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPoint centre = screen->availableGeometry().center();
    EXPECT_LE(std::abs(seen.centre.x() - centre.x()), 1) << seen.centre.x() << " vs " << centre.x();
    EXPECT_LE(std::abs(seen.centre.y() - centre.y()), 1) << seen.centre.y() << " vs " << centre.y();
}

}  // namespace
