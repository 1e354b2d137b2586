/*
 * Lets a script act on the ads of the run through the single command "ad". CheckAd judges the
 * words and returns the problem, or an empty string when they are fine. Ad counts on that check:
 * it indexes the arguments without testing them again and passes the order to the SDK of the
 * current run. A new word has to be added to both, since Ad treats whatever it does not name as
 * playfail.
 */
#include "app/runner/ad_commands.h"

#include "app/runner/run_ads.h"
#include "engine/runtime/script/script_commands.h"
#include "mediation/local_sdk.h"

namespace {

bool IsSwitch(const std::string& word) { return word == "on" || word == "off"; }

std::string CheckAd(const ScriptCommand& c) {
  const std::string usage = "expected close, click, fill on|off or playfail on|off";
  if (c.args.empty()) return usage;
  const std::string& what = c.args[0];
  if (what == "close" || what == "click") {
    return c.args.size() == 1 ? std::string() : what + " takes nothing after it";
  }
  if (what == "fill" || what == "playfail") {
    if (c.args.size() == 2 && IsSwitch(c.args[1])) return {};
    return what + ": expected on or off";
  }
  return usage + ", got '" + what + "'";
}

void Ad(const ScriptCommand& c, ScriptContext& context) {
  // Looked up at each command, as the SDK exists only while a RunAds lives.
  mediation::LocalSdk* sdk = RunAds::Current();
  if (!sdk) {
    context.Fail(c, "no ad SDK in this run");
    return;
  }
  const std::string& what = c.args[0];
  if (what == "close")
    sdk->CloseShowing();
  else if (what == "click")
    sdk->ClickShowing();
  else if (what == "fill")
    sdk->SetFill(c.args[1] == "on");
  else
    sdk->SetPlayFail(c.args[1] == "on");
}

}  // namespace

void RegisterAdCommands() {
  ScriptCommands::Register({"ad", "ad close|click|fill on|off|playfail on|off",
                            "the showing ad closed or clicked; later loads of every ad source\n"
                            "                    fill (on) or fail (off); later shows fail to "
                            "play (on) or play (off)",
                            CheckAd, Ad});
}
