#include "tests/support/told_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

ToldEvents *recording = nullptr;

} // namespace

namespace {

void setListening(bool on) {
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(on);
}

} // namespace

ToldEvents::ToldEvents() {
    recording = this;
    setListening(true);
}

void ToldEvents::stopListening() {
    setListening(false);
}

ToldEvents::~ToldEvents() {
    recording = nullptr;
    setListening(false);
}

void ToldEvents::install() {
    QAccessible::installUpdateHandler(record);
}

void ToldEvents::record(QAccessibleEvent *event) {
    if (QAccessibleInterface *about = event->accessibleInterface(); recording && about) {
        Told told{.type = event->type(),
                  .object = about->object(),
                  .objectName = about->object() ? about->object()->objectName() : QString(),
                  .role = about->role(),
                  .name = about->text(QAccessible::Name),
                  .rect = about->rect(),
                  .state = about->state(),
                  .changed = {}};
        if (event->type() == QAccessible::StateChanged)
            told.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        recording->told.push_back(told);
    }
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->notifyAccessibilityUpdate(event);
}

std::vector<ToldEvents::Told> ToldEvents::of(QAccessible::Event type) const {
    std::vector<Told> found;
    std::ranges::copy_if(told, std::back_inserter(found), [type](const Told &one) { return one.type == type; });
    return found;
}

QStringList ToldEvents::namesOf(QAccessible::Event type) const {
    QStringList names;
    for (const Told &one : of(type)) names << one.objectName;
    return names;
}
