#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The fields of a form post, in the order in which they are added. It goes out URL-encoded, or as multipart
// form data once it holds a file.
class Form {
public:
    struct Encoded {
        QByteArray contentType;
        QByteArray body;
    };

    Form &add(const char *name, const QString &text);
    Form &add(const char *name, const char *text) { return add(name, QString::fromUtf8(text)); }
    Form &add(const char *name, int number) { return add(name, QString::number(number)); }
    Form &add(const char *name, bool flag) { return add(name, flag ? "true" : "false"); }
    Form &addFile(const char *name, const QByteArray &bytes, const char *fileName, const char *contentType);

    Encoded encode() const;

private:
    struct Field {
        QByteArray name;
        QByteArray value;
        QByteArray fileName;
        QByteArray contentType;
    };

    Encoded urlEncoded() const;
    Encoded multipart() const;

    std::vector<Field> fields;
};
