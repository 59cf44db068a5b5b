/*
 * Registers the table of names and hands it out by reference.
 */
#include "game/common/Utilities.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_TABLE("tables/BotNames", std::vector<std::string>);

const std::vector<std::string>& Utilities::names() { return table<std::vector<std::string>>("tables/BotNames"); }

} // namespace brixo
