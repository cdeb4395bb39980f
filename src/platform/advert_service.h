#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/pen.h"

namespace ember {

/// An event from a service that answers in its own time. Its entry "type" names the event.
using Notification = std::map<std::string, std::string, std::less<>>;

/// The type of the notification by which an advert service reports the end of a load.
inline constexpr std::string_view advertLoaded = "intersitial_load";

/// Shows adverts between matches. The game stands still while one covers it.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void initialise(std::string_view unit, std::string_view options) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    /// What the service has to report since the last call.
    virtual std::vector<Notification> takeNotifications() = 0;

    virtual bool covering() const = 0;
    /// Runs in place of the game's step while the advert covers it.
    virtual void step(const Input& input) = 0;
    /// Draws in place of the game, in port pixels.
    virtual void draw(Pen& pen) const = 0;
};

} // namespace ember
