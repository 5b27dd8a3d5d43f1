/*
 * Reads JSON values leniently into C++ types and writes flat objects of strings. Numbers and flags
 * are also accepted as text, and each read() returns false for a value that does not fit. On
 * failure only the bool reader touches its output, which it sets to false.
 */
#include "engine/json.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace json {
namespace {

std::optional<double> numberOf(const QJsonValue &value) {
    if (value.isDouble()) return value.toDouble();
    bool isNumber = false;
    // toString() is empty for anything but a string, so null or an object is no number. Text such
    // as "inf" does parse, hence the check for a finite result.
    const double number = value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Qt writes whole documents only, so a lone value is written as an array and unwrapped.
QByteArray written(const QJsonValue &value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace

bool read(const QJsonValue &value, bool &out) {
    out = value == true || value == "true";
    return value.isBool() || out || value == "false";
}

bool read(const QJsonValue &value, int &out) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = numberOf(value);
    // Takes 3.0 and "3" but refuses 3.5 and 2147483648; the range must be checked before the cast,
    // which is undefined outside it.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
        return false;
    out = static_cast<int>(*number);
    return true;
}

bool read(const QJsonValue &value, float &out) {
    const std::optional<double> number = numberOf(value);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(*number);
    return true;
}

bool read(const QJsonValue &value, QString &out) {
    if (value.isArray() || value.isObject()) return false;
    // Other plain values become their JSON text: 5 gives "5" and null gives "null".
    out = value.isString() ? value.toString() : QString::fromUtf8(written(value));
    return true;
}

// From "row, column" it returns "row" and leaves "column". After the last name the search finds
// nothing, and min() cuts that to the length, which leaves names empty. The result points into the
// caller's text.
QLatin1String takeName(std::string_view &names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return QLatin1String(name.data(), std::ssize(name));
}

std::optional<QJsonObject> parseObject(const QByteArray &text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QByteArray write(const std::vector<std::pair<QString, QString>> &members) {
    QByteArrayList pairs;
    for (const auto &[name, text] : members) pairs << written(name) + ':' + written(text);
    return '{' + pairs.join(',') + '}';
}

} // namespace json
