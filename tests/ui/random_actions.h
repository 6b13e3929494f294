#pragma once
// The pieces of the randomised UI test that do not drive the window: seeded
// draws that mean one sequence with any compiler, the keys a user may press,
// the hostile texts to paste and the form of a result.

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The number in an environment variable, or the default when it is not set.
inline std::optional<std::uint64_t> EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    std::uint64_t value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

// Draws from std::mt19937_64, whose output sequence the standard fixes; the
// distributions are plain modulo, so a seed gives the same actions with any
// standard library (the standard's distributions are not pinned down).
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool Percent(unsigned p) { return Below(100) < p; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937_64 engine_;
};

// Texts that no key filter lets through but the context menu's Paste does.
inline std::vector<QString> HostileTexts() {
    std::vector<QString> texts = {
        "1E308", "1E-320", "1E4933", "-1E4933", "1E-5000", "1.7976931348623157E308", "1.8E308", "-1E308",
        "4.9E-324", "2.5E-4950", "-", ".", ",", "+", " ", "  5 ", "1.5,2", "5-", "-5-", "E", "1e", "1E",
        "e5", ".e", "--1", "0", "-0", "1,5", "-,5", "+.5E+3", "1..2", "0,0,1", "1 2", "5\t", "\t5", "5\n6",
        "0x10", "inf", "nan", "-.", "+,", "'", "1E15", "999999999999999999999", "0.0000001", "-1.5",
        QString::fromUtf8("ñandú"), QString::fromUtf8("½"), QString::fromUtf8("٣٫٥"), QString::fromUtf8("中文"),
        QString::fromUtf8("€5"), QString::fromUtf8("5µ"), QString(),
        QStringLiteral("5") + QChar(0) + QStringLiteral("1"), QChar(0) + QStringLiteral("-"),
    };
    // Thousands of digits: beyond the extended range, tiny, and equal to one.
    texts.push_back(QString(3000, QLatin1Char('9')));
    texts.push_back(QStringLiteral("0.") + QString(4000, QLatin1Char('0')) + QStringLiteral("1"));
    texts.push_back(QStringLiteral("1") + QString(5000, QLatin1Char('0')) + QStringLiteral("E-5000"));
    texts.push_back(QStringLiteral("-") + QString(2000, QLatin1Char('7')) + QStringLiteral(",5"));
    return texts;
}

// A result as Calcular writes it: at least one integer digit, the separator,
// three decimals; never a minus on a value that rounds to zero.
inline bool IsThreeDecimals(const QString& text, QChar separator) {
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+([.,])[0-9]{3}$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || match.capturedView(1) != QString(separator)) return false;
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString digits = text.mid(negative ? 1 : 0);
    digits.remove(separator);
    return !(negative && digits.count(QLatin1Char('0')) == digits.size());
}

// The keys a user may press. Escape and Alt+E close the window and are left out.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

inline Key Character(QChar c) {
    const ushort u = c.unicode();
    Qt::Key key = Qt::Key_unknown;
    if (u >= 'a' && u <= 'z')
        key = Qt::Key(Qt::Key_A + (u - 'a'));
    else if (u >= 0x20 && u < 0x7f)
        key = Qt::Key(QChar(u).toUpper().unicode());
    return {nullptr, key, Qt::NoModifier, QString(c)};
}

inline const Key kEditingKeys[] = {
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
    {"Left", Qt::Key_Left, Qt::NoModifier, {}},
    {"Right", Qt::Key_Right, Qt::NoModifier, {}},
    {"Up", Qt::Key_Up, Qt::NoModifier, {}},
    {"Down", Qt::Key_Down, Qt::NoModifier, {}},
    {"Home", Qt::Key_Home, Qt::NoModifier, {}},
    {"End", Qt::Key_End, Qt::NoModifier, {}},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {}},
    {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, {}},
    {"Shift+End", Qt::Key_End, Qt::ShiftModifier, {}},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
    {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, {}},
    {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, {}},
    {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, {}},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, {}},
    {"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {"Space", Qt::Key_Space, Qt::NoModifier, " "},
    {"Alt+C", Qt::Key_C, Qt::AltModifier, {}},
    {"Alt+B", Qt::Key_B, Qt::AltModifier, {}},
    {"Alt+N", Qt::Key_N, Qt::AltModifier, {}},
    {"Alt+R", Qt::Key_R, Qt::AltModifier, {}},
    {"Alt+L", Qt::Key_L, Qt::AltModifier, {}},
    {"Alt+O", Qt::Key_O, Qt::AltModifier, {}},
};

inline bool IsEnter(const Key& key) {
    return (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) &&
           !(key.modifiers & (Qt::AltModifier | Qt::ControlModifier));
}

inline bool IsAlt(const Key& key, Qt::Key letter) { return key.key == letter && key.modifiers == Qt::AltModifier; }

// The offscreen platform warns each time the angle's list opens; the warnings
// say nothing about the program and would bury the test's own output.
class QuietPopupWarnings {
public:
    QuietPopupWarnings() { previous_ = qInstallMessageHandler(&Handle); }
    ~QuietPopupWarnings() { qInstallMessageHandler(previous_); }
    QuietPopupWarnings(const QuietPopupWarnings&) = delete;
    QuietPopupWarnings& operator=(const QuietPopupWarnings&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QStringLiteral("This plugin does not support raise()") ||
            message == QStringLiteral("This plugin does not support grabbing the keyboard"))
            return;
        if (previous_) previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};
