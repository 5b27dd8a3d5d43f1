/*
 * Collects fields and encodes them as a body together with its matching content type. A single
 * field with a file name turns the whole form into multipart, text fields included; otherwise the
 * fields become one URL-encoded line.
 */
#include "engine/form.h"

#include <QList>
#include <QUuid>

#include <algorithm>

Form &Form::add(const char *name, const QString &text) {
    fields.push_back({name, text.toUtf8(), {}, {}});
    return *this;
}

Form &Form::addFile(const char *name, const QByteArray &bytes, const char *fileName, const char *contentType) {
    fields.push_back({name, bytes, fileName, contentType});
    return *this;
}

Form::Encoded Form::encode() const {
    const auto isFile = [](const Field &field) { return !field.fileName.isEmpty(); };
    return std::ranges::any_of(fields, isFile) ? multipart() : urlEncoded();
}

// QUrlQuery would leave "+" as it is, which a server reads as a blank.
Form::Encoded Form::urlEncoded() const {
    // The value "a+b c" goes out as "a%2Bb%20c". Names are not encoded, so they must need no
    // escaping.
    QByteArrayList pairs;
    for (const Field &field : fields) pairs << field.name + '=' + field.value.toPercentEncoding();
    return {"application/x-www-form-urlencoded", pairs.join('&')};
}

Form::Encoded Form::multipart() const {
    // A fresh random boundary for each body, so that no field's content is likely to contain it.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const Field &field : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field.name + '"';
        if (!field.fileName.isEmpty())
            body += "; filename=\"" + field.fileName + "\"\r\nContent-Type: " + field.contentType;
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    return {"multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n"};
}
