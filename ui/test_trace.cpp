#include "ui/test_trace.h"

#include <QFile>
#include <QWidget>
#include <memory>

#include "ui/toolkit/message_box.h"
#include "ui/toolkit/tedit.h"

namespace trazemo {

void TraceForTestsIfAsked(QWidget& window) {
    const QString path = qEnvironmentVariable("TRAZEMO_TEST_TRACE");
    if (path.isEmpty()) return;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    auto write = [file](const QString& line) {
        QString escaped = line;
        escaped.replace(QStringLiteral("\r"), QString()).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        file->write(escaped.toUtf8() + '\n');
        file->flush();
    };
    for (toolkit::TEdit* field : window.findChildren<toolkit::TEdit*>())
        // The text as it stands once the change is handled: a change handler
        // may have changed it again, nested, before this runs.
        QObject::connect(field, &QLineEdit::textChanged, field, [write, field] {
            write(QStringLiteral("text %1: %2").arg(field->objectName(), field->text()));
        });
    toolkit::SetMessagePresenter([write](const toolkit::MessageBoxRequest& box) {
        write(QStringLiteral("box: ") + box.text);
        // Then the real box, which the test closes with a key.
        const toolkit::MessagePresenter self = toolkit::SetMessagePresenter({});
        toolkit::ShowMessageBox(box.text, box.icon);
        toolkit::SetMessagePresenter(self);
    });
}

}  // namespace trazemo
