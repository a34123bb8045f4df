/*
 * Sends the tracker id and screen names to the host's analytics class, each as a single string
 * argument; the result of Host::call is ignored, so a refused call changes nothing here.
 */
#include "host/GoogleAnalytics.h"

#include "host/Host.h"
#include "engine.h"

#ifndef SORVANE_ANALYTICS_TRACKING_ID
#error "the build sets SORVANE_ANALYTICS_TRACKING_ID"
#endif

const char* GoogleAnalytics::trackingId() { return SORVANE_ANALYTICS_TRACKING_ID; }

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    Host::call(HostClass::Analytics, "setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    engine::log("called");
    Host::call(HostClass::Analytics, "sendScreen", "(Ljava/lang/String;)V", {screenName});
}
