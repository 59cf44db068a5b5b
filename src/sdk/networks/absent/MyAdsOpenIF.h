#pragma once

#include <string>

namespace brixo {
namespace corvel::sdk {

/// The operations of the plugin that shows an open ad from a path. As they stand here, they are those of a product
/// without it.
class MyAdsOpenIF {
public:
  using Text = const std::string&;

  virtual ~MyAdsOpenIF() = default;

  virtual void load(Text /*path*/, bool /*isCache*/) {}
  virtual bool show(Text /*path*/, int /*flagBtNo*/, int /*isFull*/) { return false; }
  virtual void loadAndShow(Text /*path*/, bool /*isCache*/, int /*flagBtNo*/, int /*isFull*/) {}
};

} // namespace corvel::sdk

using corvel::sdk::MyAdsOpenIF;

} // namespace brixo
