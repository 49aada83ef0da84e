// A list of handlers that are all called when something happens.
#pragma once

#include <functional>
#include <map>
#include <utility>

namespace tarn {

template <typename... Arguments>
class Event {
 public:
  using Handler = std::function<void(Arguments...)>;
  enum class Subscription : int {};

  Subscription Subscribe(Handler handler) {
    const Subscription subscription{next_++};
    handlers_.emplace(subscription, std::move(handler));
    return subscription;
  }
  void Unsubscribe(Subscription subscription) { handlers_.erase(subscription); }

  // Walks a copy, so that a handler may subscribe or unsubscribe.
  void Raise(Arguments... arguments) const {
    const auto handlers = handlers_;
    for (const auto& [subscription, handler] : handlers) handler(arguments...);
  }

 private:
  std::map<Subscription, Handler> handlers_;
  int next_ = 0;
};

}  // namespace tarn
