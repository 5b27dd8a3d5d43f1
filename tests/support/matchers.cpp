/*
 * Builds the matchers for forms and texts, and makes Qt values and requests readable in failure
 * messages. The test library finds each PrintTo by the type of its argument, which is why the one
 * for Received belongs to that type's namespace.
 */
#include "tests/support/matchers.h"

namespace {

MATCHER_P(FormWith, expected, "has the fields " + testing::PrintToString(expected)) {
    return std::ranges::all_of(expected, [&](const auto &wanted) {
        // Asks for presence as well as value, so a field expected to be "" must still have been
        // sent.
        return arg.field(wanted.first) && arg.value(wanted.first) == wanted.second;
    });
}

MATCHER_P(TextWith, piece, "contains " + testing::PrintToString(piece)) {
    return arg.contains(piece);
}

} // namespace

testing::Matcher<const practice::Received &> HasFields(Fields expected) {
    return FormWith(std::move(expected));
}

testing::Matcher<const QString &> HasText(QString piece) {
    return TextWith(std::move(piece));
}

void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// Prints at most the first 200 bytes, to keep a long body from flooding the message.
void PrintTo(const QByteArray &bytes, std::ostream *out) {
    *out << testing::PrintToString(bytes.left(200).toStdString());
}

void PrintTo(const QRect &box, std::ostream *out) {
    *out << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height();
}

void practice::PrintTo(const Received &request, std::ostream *out) {
    *out << request.method.toStdString() << ' ' << request.target.toStdString();
    // A field with a file name shows that name in place of its value.
    for (const Received::Field &field : request.form)
        *out << ' ' << field.name.toStdString() << '='
             << (field.fileName.isEmpty() ? field.value.toStdString() : field.fileName.toStdString());
}
