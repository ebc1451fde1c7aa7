/*
 * Forwards the game's static Chartboost calls to the current runtime's ChartboostStandIn, which
 * holds the session, the caches and the callback lists; nothing is stored here. Create has to come
 * first, since a cache or show request without a started session ends in a failure report. The
 * interstitial and more-apps calls differ only in the AdKind they pass on. The event functions
 * hand back a reference to the live list, so a handler added with += is one the session will later
 * invoke.
 */
#include "packages/sdk/chartboost/Chartboost.h"

#include "engine/core/Runtime.h"
#include "packages/sdk/chartboost/ChartboostStandIn.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::chartboost {

namespace {
// Looks the runtime up afresh on every call, so the static functions follow whichever runtime is
// current; call is the name handed to that lookup.
ChartboostStandIn& StandIn(const char* call) {
    return ChartboostStandIn::Current(call);
}
}  // namespace

Chartboost* Chartboost::Create() {
    // Fetched first so that, with no runtime alive, the throw comes before any object is made.
    engine::Runtime& runtime = SdkHost::CurrentRuntime("Chartboost::Create");
    engine::SceneObject* object = runtime.ActiveScene().CreateObject("Chartboost");
    runtime.Scenes().KeepAcrossLoads(*object);
    auto* chartboost = object->AddComponent<Chartboost>();
    // Runs on every Create, but while the session is starting or up it only logs; the new scene
    // object is made all the same.
    runtime.Process<ChartboostStandIn>().Start();
    return chartboost;
}

// False while the session is still starting and also after it failed, so false alone does not tell
// the two apart.
bool Chartboost::isInitialized() {
    return StandIn("Chartboost::isInitialized").IsInitialized();
}

bool Chartboost::isAnyViewVisible() {
    return StandIn("Chartboost::isAnyViewVisible").IsAnyViewVisible();
}

void Chartboost::cacheInterstitial(const CBLocation& location) {
    StandIn("Chartboost::cacheInterstitial").Cache(AdKind::Interstitial, location);
}

bool Chartboost::hasInterstitial(const CBLocation& location) {
    return StandIn("Chartboost::hasInterstitial").Has(AdKind::Interstitial, location);
}

void Chartboost::showInterstitial(const CBLocation& location) {
    StandIn("Chartboost::showInterstitial").Show(AdKind::Interstitial, location);
}

void Chartboost::cacheMoreApps(const CBLocation& location) {
    StandIn("Chartboost::cacheMoreApps").Cache(AdKind::MoreApps, location);
}

bool Chartboost::hasMoreApps(const CBLocation& location) {
    return StandIn("Chartboost::hasMoreApps").Has(AdKind::MoreApps, location);
}

void Chartboost::showMoreApps(const CBLocation& location) {
    StandIn("Chartboost::showMoreApps").Show(AdKind::MoreApps, location);
}

// Handlers can still be added just after Create returns, because the result is posted for later.
CallbackList<bool>& Chartboost::didInitialize() {
    return StandIn("Chartboost::didInitialize").DidInitialize();
}

CallbackList<CBLocation>& Chartboost::didCacheInterstitial() {
    return StandIn("Chartboost::didCacheInterstitial").ContentOf(AdKind::Interstitial).didCache;
}

CallbackList<CBLocation, CBImpressionError>& Chartboost::didFailToLoadInterstitial() {
    return StandIn("Chartboost::didFailToLoadInterstitial").ContentOf(AdKind::Interstitial).didFailToLoad;
}

CallbackList<CBLocation>& Chartboost::didDisplayInterstitial() {
    return StandIn("Chartboost::didDisplayInterstitial").ContentOf(AdKind::Interstitial).didDisplay;
}

CallbackList<CBLocation>& Chartboost::didClickInterstitial() {
    return StandIn("Chartboost::didClickInterstitial").ContentOf(AdKind::Interstitial).didClick;
}

CallbackList<CBLocation>& Chartboost::didCloseInterstitial() {
    return StandIn("Chartboost::didCloseInterstitial").ContentOf(AdKind::Interstitial).didClose;
}

CallbackList<CBLocation>& Chartboost::didDismissInterstitial() {
    return StandIn("Chartboost::didDismissInterstitial").ContentOf(AdKind::Interstitial).didDismiss;
}

CallbackList<CBLocation>& Chartboost::didCacheMoreApps() {
    return StandIn("Chartboost::didCacheMoreApps").ContentOf(AdKind::MoreApps).didCache;
}

CallbackList<CBLocation, CBImpressionError>& Chartboost::didFailToLoadMoreApps() {
    return StandIn("Chartboost::didFailToLoadMoreApps").ContentOf(AdKind::MoreApps).didFailToLoad;
}

CallbackList<CBLocation>& Chartboost::didDisplayMoreApps() {
    return StandIn("Chartboost::didDisplayMoreApps").ContentOf(AdKind::MoreApps).didDisplay;
}

CallbackList<CBLocation>& Chartboost::didClickMoreApps() {
    return StandIn("Chartboost::didClickMoreApps").ContentOf(AdKind::MoreApps).didClick;
}

CallbackList<CBLocation>& Chartboost::didCloseMoreApps() {
    return StandIn("Chartboost::didCloseMoreApps").ContentOf(AdKind::MoreApps).didClose;
}

CallbackList<CBLocation>& Chartboost::didDismissMoreApps() {
    return StandIn("Chartboost::didDismissMoreApps").ContentOf(AdKind::MoreApps).didDismiss;
}

}  // namespace sdk::chartboost
