#pragma once

#include "sdk/networks/admob/plugin/AdsAdmobMyIF.h"
#include "sdk/networks/relay/PluginProxy.h"
#include "sdk/networks/relay/PluginReport.h"

namespace brixo {

/// One object of the Java AdMob plugin, with the ten callbacks through which it reports on its own thread.
class AdmobProxy : public PluginProxy, public AdsAdmobMyIF {
public:
  static constexpr const char* AdsAdmobMyName = "corvel.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr const char* IFAdsAdmobMyName = "corvel.plugin.myads.adsmob.IFAdsAdmobMy";

  JavaValue callJava(std::string_view method, const JavaArguments& arguments) override;

protected:
  explicit AdmobProxy(ReportReceiver receive);

private:
  const JavaHandle& adsAdmobMy() const { return plugin(); }
};

} // namespace brixo
