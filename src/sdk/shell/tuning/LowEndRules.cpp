/*
 * Rates a device by its name and its hardware figures, without keeping any state. isWeakModel()
 * looks for listed name parts in the model, and deviceScore() adds up points for memory, cores and
 * graphics. Which score counts as weak is left to the caller.
 */
#include "sdk/shell/tuning/LowEndRules.h"

#include <algorithm>

#include "base/Text.h"

namespace brixo {
namespace {

// Each entry matches anywhere in the name, so a short one covers a whole family: "SM-J2" also hits
// a model such as "SM-J260F". Entries are in upper case, like the names they are compared with.
constexpr std::string_view weakModels[] = {"SM-A107F",
                                           "SAMSUNG J6PRIMELTE",
                                           "SM-J2",
                                           "SM-J200",
                                           "SM-J250",
                                           "VIVO Y11",
                                           "VIVO Y12",
                                           "VIVO Y15",
                                           "VIVO 2034",
                                           "VIVO 1906",
                                           "VIVO 1904",
                                           "VIVO 1906",
                                           "VIVO 2015",
                                           "VIVO 1915",
                                           "VIVO 1907",
                                           "VIVO 2120",
                                           "REDMI 6A",
                                           "REDMI 7A",
                                           "REDMI 8A",
                                           "REALME RMX2185",
                                           "XIAOMI OLIVELITE",
                                           "REDMI OLIVEWOOD",
                                           "CPH1803",
                                           "CPH1909",
                                           "TECNO",
                                           "INFINIX",
                                           "ITEL",
                                           "MALI-400",
                                           "MALI-450",
                                           "MALI-T720",
                                           "POSITIVO T770G",
                                           "LENOVO 8505F",
                                           "LGE DH0LM",
                                           "MOTOROLA CHANNEL"};

// The strong test goes first, so a value that passes both gets 3. A value that passes neither
// still gets 1, which is why the sum of three parts cannot fall below 3.
int points(bool isStrong, bool isFair) { return isStrong ? 3 : isFair ? 2 : 1; }

} // namespace

bool isWeakModel(std::string_view model) {
  return std::ranges::any_of(weakModels, [&](std::string_view weak) { return text::contains(model, weak); });
}

int deviceScore(const DeviceInfo& device) {
  const auto hasChip = [name = text::lower(device.graphicsName)](const char* chip) {
    return text::contains(name, chip);
  };
  // A device with 6000 MB, eight cores and an "Adreno 610" gets 2 + 3 + 2 = 7. The limits are
  // inclusive: 4000 MB gives two points, 3999 MB one.
  return points(device.memoryMb >= 8000, device.memoryMb >= 4000) +
         points(device.processorCount >= 8, device.processorCount >= 4) +
         points(hasChip("g710") || hasChip("adreno 7"), hasChip("g76") || hasChip("adreno 6"));
}

} // namespace brixo
