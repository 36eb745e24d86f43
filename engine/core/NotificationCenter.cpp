/*
 * Keeps observers in a list in registration order and calls the matching ones directly from
 * postNotification. Removal only marks an observer dead; compact() frees the marked ones once
 * m_posting is back to 0, so posts that are still walking their copies keep valid pointers. Both
 * addObserver forms end in add(), which refuses duplicates, and an observer carries either a
 * selector or a handler.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object)
{
    if (!selector) {
        return;
    }
    Observer observer;
    observer.target = target;
    observer.selector = selector;
    observer.name = name;
    observer.object = object;
    add(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, Handler handler, const std::string& name, Ref* object)
{
    if (!handler) {
        return;
    }
    Observer observer;
    observer.target = target;
    observer.handler = std::move(handler);
    observer.name = name;
    observer.object = object;
    add(std::move(observer));
}

void NotificationCenter::add(Observer observer)
{
    // Target and name alone make a duplicate: the same pair with another object filter or callback
    // is ignored, and the first registration stays. A dead entry does not count, so a target can
    // be removed and added again within one post.
    if (!observer.target || hasObserver(observer.target, observer.name)) {
        return;
    }
    m_observers.push_back(new Observer(std::move(observer)));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name)
{
    for (Observer* observer : m_observers) {
        if (!observer->dead && observer->target == target && observer->name == name) {
            observer->dead = true;
        }
    }
    compact();
}

int NotificationCenter::removeAllObservers(Ref* target)
{
    int removed = 0;
    for (Observer* observer : m_observers) {
        if (!observer->dead && observer->target == target) {
            observer->dead = true;
            ++removed;
        }
    }
    compact();
    return removed;
}

void NotificationCenter::removeObserversByName(const std::string& name)
{
    for (Observer* observer : m_observers) {
        if (observer->name == name) {
            observer->dead = true;
        }
    }
    compact();
}

void NotificationCenter::postNotification(const std::string& name)
{
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // The copies' storage is kept for reuse (one per nesting level), so a post allocates nothing.
    static std::vector<std::vector<Observer*>> spare;
    std::vector<Observer*> observers;
    // A nested post finds the outer post's storage already taken and uses another vector, or a new
    // one at the first such depth.
    if (!spare.empty()) {
        observers.swap(spare.back());
        spare.pop_back();
    }
    ++m_posting;
    // Observers are freed only by compact() once no post runs, so the copy stays valid.
    observers.assign(m_observers.begin(), m_observers.end());
    for (Observer* observer : observers) {
        // Checked at the moment of delivery, so an observer removed by an earlier callback of this
        // same post is skipped.
        if (observer->dead || observer->name != name) {
            continue;
        }
        // Differing objects are skipped only when both sides name one: a filter on A misses a post
        // with B, but hears a post with nullptr.
        if (observer->object && object && observer->object != object) {
            continue;
        }
        if (observer->selector) {
            (observer->target->*observer->selector)(object);
        } else {
            Handler handler = observer->handler;
            handler(object);
        }
    }
    --m_posting;
    observers.clear();
    // Handed back empty but with its capacity, for the next post to pick up.
    spare.push_back(std::move(observers));
    compact();
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const
{
    return std::any_of(m_observers.begin(), m_observers.end(), [&](const Observer* observer) {
        return !observer->dead && observer->target == target && observer->name == name;
    });
}

unsigned int NotificationCenter::observerCount() const
{
    // Dead observers can still be in the list while a post runs, so the list's size would count
    // too many.
    return static_cast<unsigned int>(std::count_if(
        m_observers.begin(), m_observers.end(), [](const Observer* observer) { return !observer->dead; }));
}

void NotificationCenter::compact()
{
    // Removals made inside a callback return here; the outermost post calls again after its loop
    // and frees them.
    if (m_posting > 0) {
        return;
    }
    // remove_if tests each element once, so each dead observer is deleted once, and the survivors
    // keep their registration order.
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                          [](Observer* observer) {
                              if (observer->dead) {
                                  delete observer;
                                  return true;
                              }
                              return false;
                          }),
        m_observers.end());
}

} // namespace engine
