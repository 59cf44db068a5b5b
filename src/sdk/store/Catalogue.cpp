/*
 * Chooses the package list for the player's country and keeps it for lookups. initData() tries the
 * file in the data folder and falls back on the built-in list. Either goes through use(), which
 * parses the text, picks the country, takes out packages whose grant cannot be read and only then
 * replaces the current list. getListSkuApp() fetches the file for a later initData() and leaves
 * the list in use alone.
 */
#include "sdk/store/Catalogue.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/ui/CountryCodeUtil.h"

namespace brixo {
namespace {

constexpr std::string_view listFile = "/files/cf_ina_ga.txt";
/// Hundreds of times the size of any list a country needs.
constexpr size_t largestList = 1 << 20;
constexpr std::string_view linkKey = "mem_link_inapp";
/// In front of a link whose list has arrived.
constexpr std::string_view downloadedMark = "105";

// The leading slash has to go, since joining an absolute path would discard the data folder.
std::filesystem::path listPath() { return dataPath() / listFile.substr(1); }

bool isTooShort(std::string_view text) { return text::length(text) <= 9; }

std::string builtInList() { return contentFiles().read("Inapp/Android/data.json"); }

} // namespace

REGISTER_CONTENT("Inapp/Android/data", ".json",
                 [](std::string_view) { InappUtil::parserDataSkus(builtInList()).at("default"); });

void Catalogue::initData() {
  // From the data folder on, so that the line is the same wherever that lies.
  logLine("corvelkit: IAP fetchInitialProducts path={}", listFile);
  const std::string downloaded = readFile(listPath(), largestList).value_or("");
  // use() throws before it changes any member if the text cannot be parsed or has no fitting
  // country, so the built-in list can still be taken afterwards.
  if (!isTooShort(downloaded) && logFailureOf([&] { use(downloaded); })) return;
  logLine("corvelkit: IAP fetchInitialProducts read default");
  use(builtInList());
}

void Catalogue::use(std::string_view text) {
  InappUtil::Countries countries = InappUtil::parserDataSkus(text);
  const std::string code = CountryCodeUtil::convertToCountryCode(prefs().getText(DeviceIdentity::countryKey));
  const InappCountryOb* country = countries.contains(code) ? countries.find(code) : countries.find("default");
  if (!country) throw JsonError("the list has neither \"" + code + "\" nor \"default\"");
  // A copy, so that withholding removes packages from the chosen country only and listAll keeps
  // them. It must be made before countries is moved, because the pointer leads into it.
  InappCountryOb chosen = *country;
  withholdUnreadable(chosen);
  current_ = std::move(chosen);
  listAll = std::move(countries);
}

/// Each connection loads the list again; a package is named once while it stays withheld.
void Catalogue::withholdUnreadable(InappCountryOb& country) {
  const auto before = std::exchange(withheld_, {});
  // Walks over a copy of the map, because the loop erases from the original.
  for (const auto& [id, package] : OrderedMap(country.listWithId)) {
    const auto why = package->rcv.unreadableGrant();
    if (!why) continue;
    const bool wasWithheld = std::ranges::any_of(before, [&](const auto& old) { return old->id == id; });
    if (!wasWithheld) logLine("corvelkit: IAP {} is not offered: its receiver's {}", id, *why);
    withheld_.push_back(package);
    country.listWithId.erase(id);
    country.listWithSku.erase(package->sku);
  }
}

void Catalogue::getListSkuApp() {
  const std::string link = prefs().getText(linkKey);
  if (isTooShort(link) || link.starts_with(downloadedMark)) return;
  // The stored link has a mark of three characters in front of the address. Once the list has
  // arrived the mark becomes "105", and the next call returns at the check above.
  const std::string url = text::cut(link, downloadedMark.size());
  const auto onDone = [url](int state) {
    if (state == 1) prefs().setText(linkKey, std::string(downloadedMark) + url);
  };
  const std::filesystem::path file = listPath();
  std::error_code ignored; // the download reports what is wrong with the folder
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::filesystem::exists(file, ignored) ? onDone(1) : DownLoadUtil::downloadText(url, file, onDone);
}

bool Catalogue::isWithheld(std::string_view sku) const {
  return std::ranges::any_of(withheld_, [&](const auto& package) { return package->sku == sku; });
}

bool Catalogue::isWithheldId(std::string_view skuId) const {
  return std::ranges::any_of(withheld_, [&](const auto& package) { return package->id == skuId; });
}

const PkgObject& Catalogue::orBlank(std::string_view skuId) const {
  // Lets the getters in the header read 0 or false for an unknown package without testing for
  // null.
  static const PkgObject blank;
  const PkgObject* package = withId(skuId);
  return package ? *package : blank;
}

const InappRcvObject* Catalogue::getReceiver(std::string_view skuId) const {
  const PkgObject* package = withId(skuId);
  return package ? &package->rcv : nullptr;
}

std::string Catalogue::getSkuIdBySku(const std::string& sku) const {
  const PkgObject* package = withSku(sku);
  return package ? package->id : sku;
}

} // namespace brixo
