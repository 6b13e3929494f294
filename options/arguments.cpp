#include "options/arguments.h"

#include "compute/number_text.h"

namespace trazemo::options {

bool Arguments::Fail(const QString& error) {
    if (error_.isEmpty()) error_ = error;
    return false;
}

bool Arguments::Number(const char* name, double& target, const QString& expects,
                       const std::function<bool(double)>& accept) {
    if (!IsSet(name)) return true;
    const std::optional<double> value = ParseTypedNumber(Text(name));
    if (!value || (accept && !accept(*value))) return Expected(name, expects);
    target = *value;
    return true;
}

bool Arguments::ListOnce(const char* name) {
    const QStringList items = Value(name).split(QLatin1Char(','));
    for (int i = 0; i < items.size(); ++i)
        if (items.indexOf(items[i], i + 1) > i)
            return Fail(QStringLiteral("--%1 names '%2' twice in '%3'").arg(QLatin1String(name), items[i], Value(name)));
    return true;
}

bool Arguments::Once(const QStringList& repeatable) {
    for (const QString& name : parser_.optionNames()) {
        if (repeatable.contains(name)) continue;
        const QStringList values = parser_.values(name);
        if (values.size() > 1)
            return Fail(QStringLiteral("--%1 is given %2 times ('%3'): give it once")
                            .arg(name)
                            .arg(values.size())
                            .arg(values.join(QStringLiteral("', '"))));
    }
    return true;
}

}  // namespace trazemo::options
