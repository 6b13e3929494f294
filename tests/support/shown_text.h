#pragma once
// How a test names a text in a failure report or trace: quoted, in UTF-8,
// control characters (a NUL among them) escaped, long texts cut in the middle.

#include <QString>
#include <string>

inline std::string Shown(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c.unicode() < 0x20)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    constexpr int kHead = 24, kTail = 8;
    if (escaped.size() > kHead + kTail + 16)
        escaped = escaped.left(kHead) + QStringLiteral("…(%1 characters)…").arg(text.size()) + escaped.right(kTail);
    return '"' + escaped.toStdString() + '"';
}
