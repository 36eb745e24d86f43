#pragma once

#include "engine/base/Selectors.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Name-keyed broadcast, delivered synchronously in registration order. An observer with an object
// filter hears only posts carrying that object, or none; a post carrying an object reaches the
// observers without a filter too. Targets are not retained: remove them before they go.
// An observer removed during a post hears nothing more from it; one added during a post hears the
// next post.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // A second registration of the same target for the same name is ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object);
    void addObserver(Ref* target, Handler handler, const std::string& name, Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(Ref* target);
    void removeObserversByName(const std::string& name);

    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);

    bool hasObserver(const Ref* target, const std::string& name) const;
    unsigned int observerCount() const;

private:
    struct Observer {
        Ref* target = nullptr;
        SEL_CallFuncO selector = nullptr;
        Handler handler;
        std::string name;
        Ref* object = nullptr;
        bool dead = false;
    };

    NotificationCenter() = default;
    void add(Observer observer);
    void compact();

    std::vector<Observer*> m_observers;
    int m_posting = 0;
};

} // namespace engine
