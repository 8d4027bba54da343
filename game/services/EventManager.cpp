// EventManager.cpp: subscriptions, raising, and the next-frame queue run by the bus's update.
#include "game/services/EventManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace slidegate {

// Keeps one bus alive across scene loads and routes named events to their subscribers. The static
// methods find the live bus through Instance(), so a subscription made before Awake has set it is
// lost, not held for later. TriggerEvent calls the listeners at once, on the caller's stack, while
// AddEventNextFrame only queues an action that Update later drains.
void EventManager::Awake() {
    if (m_Instance && m_Instance.get() != this) {
        sg::Destroy(node());
        return;
    }
    m_Instance = this;
    sg::Engine::Current().DontDestroyOnLoad(node());
}

void EventManager::StartListening(std::string_view eventName, const EventListener& listener) {
    EventManager* bus = Instance();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    // The map's transparent comparison lets find take the string_view as it is; a std::string is
    // built only for an event's first subscription.
    if (it == bus->eventDictionary.end())
        it = bus->eventDictionary.emplace(std::string(eventName), std::vector<EventListener>{})
                 .first;
    it->second.push_back(listener);
}

void EventManager::StopListening(std::string_view eventName, const EventListener& listener) {
    EventManager* bus = Instance();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    std::erase(it->second, listener);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    EventManager* bus = Instance();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    // A listener may subscribe or unsubscribe; that counts from the next raise.
    const std::vector<EventListener> listeners = it->second;
    for (const EventListener& listener : listeners)
        listener();
}

void EventManager::AddEventNextFrame(std::function<void()> listener) {
    EventManager* bus = Instance();
    if (!bus) {
        sg::Log::Warning("EventManager: no event bus; an action queued for the next frame is lost");
        return;
    }
    bus->eventStack.push_back(std::move(listener));
}

void EventManager::Update() {
    // Actions queued while this runs run in this same frame.
    while (!eventStack.empty()) {
        std::function<void()> action = std::move(eventStack.front());
        // The action leaves the queue before it is called, so one that throws is not run again by
        // the next Update.
        eventStack.pop_front();
        if (action) action();
    }
}

}  // namespace slidegate
