#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>

#include <map>
#include <vector>

// What assistive tools are told, as it goes out to the desktop's accessibility bus, from the making of a ToldEvents
// to its end. While one lives, an assistive tool is listening.
class ToldEvents {
public:
    struct Told {
        QAccessible::Event type;
        QPointer<QObject> object;
        // Of the item, which is that of the scene object that it shows.
        QString objectName;
        QAccessible::Role role;
        QString name;
        QRect rect;
        QAccessible::State state;
        // Of a change of states.
        QAccessible::State changed;
    };

    ToldEvents();
    ~ToldEvents();
    ToldEvents(const ToldEvents &) = delete;
    ToldEvents &operator=(const ToldEvents &) = delete;

    std::vector<Told> of(QAccessible::Event type) const;
    // The objects' names, in the order in which they were told of.
    QStringList namesOf(QAccessible::Event type) const;
    void clear() {
        told.clear();
        kept.clear();
        keptSince = 0;
    }
    // As the tool goes away.
    static void stopListening();

    // Reads every item that is offered, as a tool does that comes to a screen, and from then on keeps to what it is
    // told: the items that it met, and whether each is showing and takes presses.
    void readAll(QAccessibleInterface &root);
    // The items offered now that the tool met and that are not as it was told, each with what is untrue.
    QStringList untrueOf(QAccessibleInterface &root) const;

    // Called once, before the application's own handler: it records, and passes events on to the platform.
    static void install();

private:
    static void record(QAccessibleEvent *event);

    struct Kept {
        QPointer<QObject> object;
        bool showing = false;
        bool enabled = false;
    };

    std::vector<Told> told;
    // By the objects that the tool met, with the number of events that it had been told by then.
    std::map<const QObject *, Kept> kept;
    std::size_t keptSince = 0;
};
