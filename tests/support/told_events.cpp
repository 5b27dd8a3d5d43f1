/*
 * Records accessibility events on their way to the platform, and checks whether a tool that relied
 * on them alone would still know the truth. record() adds to the ToldEvents that `recording`
 * points to, if there is one, and passes the event on in either case. readAll() takes a snapshot
 * of the tree; untrueOf() replays the events told since on a copy of it and compares the outcome
 * with the tree as it is now.
 */
#include "tests/support/told_events.h"

#include <functional>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// The update handler is a plain function without an object, so it finds its recorder through this
// pointer.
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

// Leaves `recording` set, so events that still arrive are recorded.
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
        // Copied at once: the event lasts only for the call, and later checks need the state as it
        // was told, not as it has become.
        Told told{.type = event->type(),
                  .object = about->object(),
                  .objectName = about->object() ? about->object()->objectName() : QString(),
                  .role = about->role(),
                  .name = about->text(QAccessible::Name),
                  .rect = about->rect(),
                  .state = about->state(),
                  .changed = {}};
        // Only this type of event has changedStates(), so the cast depends on the check.
        if (event->type() == QAccessible::StateChanged)
            told.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        recording->told.push_back(told);
    }
    // An installed handler takes the place of Qt's own delivery, so without this the desktop would
    // hear nothing.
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

namespace {

void forEachOffered(QAccessibleInterface &node, const std::function<void(QAccessibleInterface &)> &visit) {
    for (int index = 0; index < node.childCount(); ++index) {
        if (QAccessibleInterface *child = node.child(index)) {
            visit(*child);
            forEachOffered(*child, visit);
        }
    }
}

} // namespace

void ToldEvents::readAll(QAccessibleInterface &root) {
    kept.clear();
    // Earlier events are already part of the snapshot: after 40 of them, the replay starts at
    // index 40.
    keptSince = told.size();
    forEachOffered(root, [this](QAccessibleInterface &node) {
        if (QObject *object = node.object())
            kept[object] = {
                .object = object, .showing = !node.state().invisible, .enabled = !node.state().disabled};
    });
}

QStringList ToldEvents::untrueOf(QAccessibleInterface &root) const {
    std::map<const QObject *, Kept> known = kept;
    for (std::size_t index = keptSince; index < told.size(); ++index) {
        const Told &event = told[index];
        const auto found = known.find(event.object.data());
        // The map goes by address, which a new object can get after an old one is deleted. The
        // kept QPointer turns null with its object, so this comparison keeps the events of the new
        // one from changing the entry of the old.
        if (!event.object || found == known.end() || found->second.object != event.object) continue;
        if (event.type == QAccessible::ObjectShow || event.type == QAccessible::ObjectHide)
            found->second.showing = event.type == QAccessible::ObjectShow;
        // A change of some other state leaves `enabled` as it was.
        if (event.type == QAccessible::StateChanged && event.changed.disabled)
            found->second.enabled = !event.state.disabled;
    }
    QStringList untrue;
    forEachOffered(root, [&](QAccessibleInterface &node) {
        const auto found = known.find(node.object());
        // An object that came after the snapshot was never met, so nothing is claimed of it.
        if (found == known.end() || !found->second.object) return;
        const QString name = node.object()->objectName() + " '" + node.text(QAccessible::Name) + "'";
        // The two are opposites, so equal values are the mismatch: told showing (true) and yet
        // invisible (true).
        if (found->second.showing == node.state().invisible)
            untrue << name + (found->second.showing ? " was told showing" : " was told not showing");
        if (found->second.enabled == node.state().disabled)
            untrue << name + (found->second.enabled ? " was told enabled" : " was told disabled");
    });
    return untrue;
}
