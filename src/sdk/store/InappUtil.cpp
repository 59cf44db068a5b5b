/*
 * Builds the catalogue from JSON whose top level names countries and whose second level names
 * sections of products. Each product becomes one shared record, filed under its id and under its
 * sku. An error is thrown through to the caller of parserDataSkus, so no half-read catalogue is
 * returned.
 */
#include "sdk/store/InappUtil.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/JsonDecoder.h"

namespace brixo {
namespace {

// The section a product is listed in decides its type. Sections with other names are passed over.
constexpr std::pair<std::string_view, ProductType> sections[] = {
    {"sub", ProductType::Subscription},
    {"consum", ProductType::Consumable},
    {"non_consum", ProductType::NonConsumable},
};

// A missing member leaves the value as it was, so the defaults of PkgObject and InappRcvObject
// hold. The overload is picked by the type of the field, which lets getReceiver use one call for
// numbers and texts.
void readMember(const JsonValue& object, std::string_view name, int& value) {
  if (const auto member = object.find(name)) value = member->asInt();
}

void readMember(const JsonValue& object, std::string_view name, std::string& value) {
  if (const auto member = object.find(name)) value = member->toText();
}

void loadDailyCounters(PkgObject& package) {
  package.countRcvDaily = prefs().getInt(package.dayCountKey());
  package.dayPurchased = prefs().getInt(package.purchaseDayKey());
  package.dayRcvFakeSub = prefs().getInt(package.lastDayKey());
}

PkgObject readProduct(const JsonValue& data, ProductType type) {
  PkgObject package{.id = data["id"].asText(), .sku = data["pkg"].asText(), .typeInapp = type};
  package.price = data["price"].asText();
  readMember(data, "vip", package.vip);
  if (type != ProductType::NonConsumable) readMember(data, "period", package.periodSub);
  // A consumable with a period is a daily pack, and its progress comes from the preferences so
  // that it carries on after a restart.
  if (type == ProductType::Consumable && data.has("period")) loadDailyCounters(package);
  readMember(data, "mem_price", package.memPrice);
  // The price text that PurchaseFlow::OnProductsFetched stored under the sku goes before the
  // catalogue's, which serves until there is one.
  if (package.memPrice == 1) package.price = prefs().getText(package.sku, package.price);
  InappUtil::getReceiver(data, package);
  return package;
}

void readSection(const JsonValue& products, ProductType type, InappCountryOb& country) {
  for (const JsonValue& data : products.elements()) {
    const auto package = std::make_shared<PkgObject>(readProduct(data, type));
    // Both names must be unique within a country; the same product may appear again under another
    // country.
    if (!country.listWithId.add(package->id, package) || !country.listWithSku.add(package->sku, package)) {
      throw JsonError(package->id + " is listed twice under " + country.countryCode);
    }
  }
}

} // namespace

InappUtil::Countries InappUtil::parserDataSkus(std::string_view text) {
  Countries countries;
  for (const auto& [code, value] : JsonDecoder::DecodeText(text).members()) {
    InappCountryOb& country = countries.set(code, {.countryCode = code});
    for (const auto& [name, products] : value.members()) {
      for (const auto& [section, type] : sections) {
        if (name == section) readSection(products, type, country);
      }
    }
  }
  return countries;
}

void InappUtil::getReceiver(const JsonValue& data, PkgObject& ob) {
  const auto receiver = data.find("receiver");
  // A product without a receiver is valid and keeps the default rewards, while a receiver of
  // another kind is an error.
  if (!receiver) return;
  if (!receiver->isObject()) throw JsonError("the receiver of " + ob.id + " is no object");
  forEachField(ob.rcv, [&](std::string_view name, auto& field) { readMember(*receiver, name, field); });
}

} // namespace brixo
