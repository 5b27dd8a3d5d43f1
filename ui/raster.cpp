/*
 * Keeps the image in the item and hands it to the scene graph at the next paint, so a resize moves
 * the rectangle and reuses the texture.
 */
#include "ui/raster.h"

#include <QQuickWindow>
#include <QSGImageNode>

void Raster::setImage(const QVariant &image) {
    pixels = image.value<QImage>();
    isNew = true;
    update();
    emit imageChanged();
}

void Raster::geometryChange(const QRectF &now, const QRectF &before) {
    QQuickItem::geometryChange(now, before);
    update();
}

QSGNode *Raster::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    if (pixels.isNull()) {
        delete old;
        return nullptr;
    }
    auto *node = old ? static_cast<QSGImageNode *>(old) : window()->createImageNode();
    if (std::exchange(isNew, false) || !old) {
        node->setTexture(window()->createTextureFromImage(pixels));
        // The node deletes its texture when it gets another or goes itself.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    // An image of 200x100 in an item of 100x100 becomes 100x50, 25 from the top.
    QRectF fitted({}, QSizeF(pixels.size()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    node->setRect(fitted);
    return node;
}
