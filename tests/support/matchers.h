#pragma once

#include "tools/practice-server/game.h"

#include <QRect>
#include <gmock/gmock.h>

#include <ostream>

using Fields = std::vector<std::pair<QString, QString>>;

// The form has these fields with these values, among others. The server itself checks the order.
testing::Matcher<const practice::Received &> HasFields(Fields expected);
testing::Matcher<const QString &> HasText(QString piece);

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QRect &box, std::ostream *out);
namespace practice {
void PrintTo(const Received &request, std::ostream *out);
}
