/*
 * Builds one overlay hierarchy that outlives scene loads and keeps it in step with the ad host.
 * Create makes a root with a full-screen panel and a banner strip, both hidden, and hands them to
 * the view component on that root. From then on Update asks SdkHost what is showing, switches the
 * two objects and rewrites their texts, so the view holds no ad state of its own.
 */
#include "app/AdOverlayView.h"

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/sdk/core/SdkHost.h"

namespace app {

namespace {

// The text sits on a child stretched over the parent, so it is centred in whatever size the parent
// has.
engine::Text* AddText(engine::SceneObject& parent, int size) {
    engine::SceneObject* o = parent.GetScene().CreateObject("Text", &parent.GetTransform());
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

}  // namespace

void AdOverlayView::Create(engine::Runtime& runtime) {
    engine::Scene& scene = runtime.Scenes().PersistentScene();
    engine::SceneObject* root = scene.CreateObject("AdOverlay");
    // Above every screen of the game, as the networks' own views are.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::Vector2(1280.0f, 720.0f));
    root->AddComponent<engine::RectTransform>()->Stretch();

    engine::SceneObject* full = scene.CreateObject("FullScreenAd", &root->GetTransform());
    full->AddComponent<engine::RectTransform>()->Stretch();
    full->AddComponent<engine::Image>()->SetColor(engine::Color(0.02f, 0.02f, 0.05f, 0.94f));
    engine::Text* fullText = AddText(*full, 34);
    full->SetActive(false);

    engine::SceneObject* banner = scene.CreateObject("BannerAd", &root->GetTransform());
    auto* rect = banner->AddComponent<engine::RectTransform>();
    // Both anchors and the pivot are the same point, so the strip keeps its own 640x50 size
    // instead of stretching with the root; at the 1280x720 reference size that is half the width.
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(640.0f, 50.0f));
    banner->AddComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.85f));
    engine::Text* bannerText = AddText(*banner, 18);
    banner->SetActive(false);

    // The view goes on the root because Update hides only the panel and the strip, not the object
    // it runs on.
    auto* view = root->AddComponent<AdOverlayView>();
    view->fullScreen_ = full;
    view->fullScreenText_ = fullText;
    view->banner_ = banner;
    view->bannerText_ = bannerText;
    runtime.Scenes().KeepAcrossLoads(*root);
}

void AdOverlayView::Update() {
    sdk::SdkHost& host = sdk::SdkHost::Of(GetRuntime());
    auto overlay = host.CurrentOverlay();
    if (fullScreen_) {
        fullScreen_->SetActive(overlay.has_value());
        // Seconds are rounded up: 4.2 left reads as 5, and the count stays at 1 until the time is
        // up.
        if (overlay && fullScreenText_)
            fullScreenText_->SetText(overlay->network + " ad (" + overlay->unit + ")\ncloses in " +
                                     std::to_string(static_cast<int>(std::ceil(overlay->remainingSeconds))) +
                                     " s");
    }
    auto banners = host.VisibleBanners();
    if (banner_) {
        // A full-screen ad hides the strip, but its text is still kept current for when the strip
        // returns. The empty test is also what allows front() below.
        banner_->SetActive(!banners.empty() && !overlay);
        if (!banners.empty() && bannerText_)
            bannerText_->SetText(banners.front().network + " banner: " + banners.front().unit);
    }
}

}  // namespace app
