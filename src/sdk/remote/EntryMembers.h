#pragma once

#include "base/JsonValue.h"

namespace brixo {

class ObjectAdsCf;

/// Whose an entry of the remote ad configuration is. Each may set more than the one before it.
enum class EntryScope { Candidate, Own, Default };

// Each writes the members that an entry holds into a record, in a fixed order, and throws at one of the wrong kind.
void applyRegionEntry(const JsonValue& entry, ObjectAdsCf& record, EntryScope scope);
void applyChainedEntry(const JsonValue& entry, ObjectAdsCf& record, EntryScope scope);
void applyMyTargetFloors(const JsonValue& entry, ObjectAdsCf& record, EntryScope scope);
void applyYandexFloors(const JsonValue& entry, ObjectAdsCf& record, EntryScope scope);

} // namespace brixo
