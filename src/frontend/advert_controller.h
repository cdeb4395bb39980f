#pragma once

#include "core/game.h"

namespace ember {

inline constexpr Kind obj_inter{"obj_inter"};

/// Keeps one advert loaded: after each showing it asks for the next, once the last load has been reported.
class AdvertController : public Object {
public:
    explicit AdvertController(Room& room) : Object(room, obj_inter) {}

protected:
    void onCreate() override;
    void onNotification(const Notification& notification) override;
    void onStep() override;

private:
    void requestLoad();
};

} // namespace ember
