/*
 * Requests an advert on creation, then another whenever callInter is raised and interCargado has
 * been cleared by a notification of type advertLoaded. Until that report comes, callInter stays
 * set, so the request waits instead of being lost.
 */
#include "frontend/advert_controller.h"

namespace ember {

void AdvertController::onCreate() {
    global.interID = EMBERFIST_ADVERT_UNIT;
    requestLoad();
}

void AdvertController::onNotification(const Notification& notification) {
    game.host.log.write("Social async event...");
    const auto type = notification.find("type");
    if (type != notification.end() && type->second == advertLoaded) global.interCargado = false;
}

void AdvertController::onStep() {
    if (global.interCargado || !global.callInter) return;
    global.callInter = false;
    requestLoad();
}

void AdvertController::requestLoad() {
    game.adverts.initialise(global.interID, "");
    game.adverts.load();
    global.interCargado = true;
}

} // namespace ember
