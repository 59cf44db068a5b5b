#pragma once

#include "sdk/core/GameRes.h"

namespace brixo {

/// Tells the attribution service and the event log of a changed amount.
void reportResourceChange(const ResChange& change);

} // namespace brixo
