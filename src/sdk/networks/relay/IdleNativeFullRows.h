#pragma once

#include <array>
#include <cstddef>

#include "sdk/networks/relay/RelayTable.h"

namespace brixo {

/// The native full-screen callbacks, format code 3, of the in-house plugins that this product ships without. Nothing
/// subscribes to them, and their clicks are raised at once.
inline constexpr std::array<RelayRow, 9> idleNativeFullRows{{
    {3, PluginCallback::Loaded, "onNtFullLoaded", "onNativeFullLoaded"},
    {3, PluginCallback::LoadFail, "onNtFullLoadFail", "onNativeFullLoadFail"},
    {3, PluginCallback::FailedToShow, "onNtFullFailedToShow", "onNativeFullFailedToShow"},
    {3, PluginCallback::Showed, "onNtFullShowed", "onNativeFullShowed"},
    {3, PluginCallback::Click, "onNtFullClick", "onNativeFullClick", "", Delivery::AtOnce},
    {3, PluginCallback::Impresstion, "onNtFullImpresstion", "onNativeFullImpresstion"},
    {3, PluginCallback::Dismissed, "onNtFullDismissed", "onNativeFullDismissed"},
    {3, PluginCallback::Paid, "onNtFullPaid", "onNativeFullPaid"},
    {3, PluginCallback::FinishShow, "", "onNativeFullFinishShow"},
}};

/// The rows of several formats as one table's rows.
template <std::size_t... Sizes>
constexpr std::array<RelayRow, (Sizes + ...)> joinRows(const std::array<RelayRow, Sizes>&... parts) {
  std::array<RelayRow, (Sizes + ...)> rows{};
  std::size_t next = 0;
  ((std::ranges::copy(parts, rows.begin() + next), next += parts.size()), ...);
  return rows;
}

} // namespace brixo
