#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>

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
    void clear() { told.clear(); }
    // As the tool goes away.
    static void stopListening();

    // Called once, before the application's own handler: it records, and passes events on to the platform.
    static void install();

private:
    static void record(QAccessibleEvent *event);

    std::vector<Told> told;
};
