#pragma once

#include "platform/advert_service.h"

namespace ember {

/// The game's own advert service. It uses no network, and its one advert is a card that teaches the controls, which
/// leaves at any press or after three seconds.
class ControlsCard : public AdvertService {
public:
    void initialise(std::string_view /*unit*/, std::string_view /*options*/) override {}
    void load() override;
    void show() override;
    std::vector<Notification> takeNotifications() override;

    bool covering() const override { return stepsLeft_ > 0; }
    void step(const Input& input) override;
    void draw(Pen& pen) const override;

private:
    std::vector<Notification> toReport_;
    int stepsLeft_ = 0;
};

} // namespace ember
