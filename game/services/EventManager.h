// EventManager.h: the game's string-keyed event bus, with a queue of actions for the next frame.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/EventListener.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads; the first bus wins, a later copy
/// destroys its node. Main thread only.
class EventManager : public sg::Component {
  public:
    /// Adds `listener` to the event's list (twice added, it runs twice). Without a bus the
    /// subscription is lost.
    static void StartListening(std::string_view eventName, const EventListener& listener);
    /// Takes every copy of `listener` off the event's list.
    static void StopListening(std::string_view eventName, const EventListener& listener);
    /// Runs the event's listeners now, in the order they were added; nothing without a bus
    /// or listeners.
    static void TriggerEvent(std::string_view eventName);
    /// Runs `listener` at the bus's next per-frame step. Needs the bus: without one the
    /// action is dropped with a warning.
    static void AddEventNextFrame(std::function<void()> listener);
    /// The live bus, or nullptr.
    static EventManager* Instance() { return m_Instance.get(); }

    void Awake() override;
    void Update() override;

  private:
    std::map<std::string, std::vector<EventListener>, std::less<>> eventDictionary;
    std::deque<std::function<void()>> eventStack;

    static inline sg::Ref<EventManager> m_Instance;
};

}  // namespace slidegate
