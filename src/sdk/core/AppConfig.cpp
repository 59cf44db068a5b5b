#include "sdk/core/AppConfig.h"

#include "platform/Settings.h"

namespace brixo {

int AppConfig::gameID() { return settings()["app.gameId"].asInt(); }
std::string AppConfig::urlLogEvent() { return setting("servers.eventLog"); }
std::string AppConfig::urlstorehttp() { return setting("servers.storePage"); }

} // namespace brixo
