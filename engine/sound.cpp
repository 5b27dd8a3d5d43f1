/*
 * Maps a clip's samples from its file, past the header, and yields an empty clip on failure.
 */
#include "engine/sound.h"

#include "engine/log.h"

#include <QFile>

Clip Clip::fromFile(const QString &path, const QString &name) {
    constexpr qint64 headerSize = 44;
    auto file = std::make_shared<QFile>(path);
    const qint64 size = file->size() - headerSize;
    const uchar *samples = size > 0 && file->open(QIODevice::ReadOnly) ? file->map(headerSize, size) : nullptr;
    if (!samples) {
        qCCritical(engineLog) << "missing clip" << path;
        return {};
    }
    file->close(); // the mapping lasts as long as the object
    // fromRawData does not copy, so the samples stay valid only while some clip holds `file`.
    return {name, QByteArray::fromRawData(reinterpret_cast<const char *>(samples), size), file};
}
