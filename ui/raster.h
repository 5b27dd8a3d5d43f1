#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Shows pixels (a download, a photo, a frame of video) as large as they fit, in their own proportions.
class Raster : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)

public:
    Raster() { setFlag(ItemHasContents); }

    QVariant image() const { return pixels; }
    void setImage(const QVariant &image);

signals:
    void imageChanged();

private:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &now, const QRectF &before) override;

    QImage pixels;
    bool isNew = false;
};
