/*
 * Keeps an icon ad turning with one coroutine. Start hides the image and launches ChangeIcon,
 * which resolves an entry's address, downloads the picture, passes it to Show and waits before
 * taking the next index. Show records the index and store address of the picture it puts up, and
 * IconAdDidPressed works from that record alone, so a tap never depends on the download in
 * progress. The icon list is read again after every wait, because it can change while the
 * coroutine is suspended.
 */
#include "game/ads/services/IconAdHandler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/net/RequestAwaiter.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/config/SettingsServer.h"
#include "game/ads/settings/AdFacadeState.h"

namespace game {

void IconAdHandler::Start() {
    DelayPerAd = GetRuntime().Process<AdFacadeState>().DelayPerIconAd;
    GetLog().Info("Icon Ad Handler Start");
    // Alpha 0 keeps the empty image invisible until Show sets alpha back to 1.
    if (engine::Image* image = icon.Get()) image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    StartRoutine(ChangeIcon());
}

std::string IconAdHandler::ResolveIconUrl(const std::string& iconUrl) const {
    // The empty test comes first because front() on an empty string is undefined.
    if (iconUrl.empty() || iconUrl.front() != '/') return iconUrl;
    return GetRuntime().Process<SettingsServer>().BaseAddress() + iconUrl;
}

engine::Routine IconAdHandler::ChangeIcon() {
    engine::Runtime& rt = GetRuntime();
    const AdFacadeState& facade = rt.Process<AdFacadeState>();
    if (facade.Icons.empty()) {
        GetLog().Info("No cross-promotion icons in the ad settings file; the icon ad stays empty");
        co_return;
    }
    // The settings file's own limits: an icon is no bigger a download than the file that names it.
    // Read without making the handler, which would apply the files over the icons in force.
    engine::WebRequestOptions options;
    // Stands only while no handler exists; a handler's own options replace the whole set.
    options.maxBodyBytes = AdvertisementHandler::kMaxFileBytes;
    if (const auto& handler = rt.Process<AdvertisementHandler::State>().instance) options = handler->DownloadOptions();
    while (true) {
        // The list can have been emptied during the last wait. Returning ends the rotation, and
        // only Start launches it.
        if (facade.Icons.empty()) co_return;
        // Brings the index back in range when the list has shrunk or the public field was set from
        // outside.
        if (currentindex < 0 || static_cast<size_t>(currentindex) >= facade.Icons.size()) currentindex = 0;
        const int32_t index = currentindex;
        // Copies: the list may be replaced while the download runs.
        const std::string url = ResolveIconUrl(facade.Icons[static_cast<size_t>(index)].IconURL);
        const std::string storeUrl = facade.Icons[static_cast<size_t>(index)].PlayStoreURL;
        std::shared_ptr<engine::WebRequest> request = rt.Process<engine::WebRequests>().GetImage(url, options);
        co_await engine::Request(request);
        float wait = std::max(DelayPerAd, 0.0f);
        if (request->Succeeded() && request->Texture()) {
            Show(url, index, storeUrl, request->Texture());
        } else {
            GetLog().Info(request->Error());
            // With a delay of 0 a failure waits 3 seconds; with a delay of 5 it still waits 5.
            wait = std::max(wait, kRetryFloorSeconds);
        }
        co_await engine::SecondsRealtime(wait);
        const size_t count = facade.Icons.size();
        // Steps from the index just tried, so a failed icon is passed over too. In a list of
        // three, index 2 gives (2 + 1) % 3 = 0.
        currentindex = count == 0 ? 0 : static_cast<int32_t>((static_cast<size_t>(index) + 1) % count);
    }
}

void IconAdHandler::Show(const std::string& url, int32_t index, const std::string& storeUrl,
                         const std::shared_ptr<const engine::Texture2D>& texture) {
    currentshowingiconindex = index;
    shownStoreUrl_ = storeUrl;
    GetLog().Info("Done Icon From URL " + url);
    engine::Image* image = icon.Get();
    if (!image) return;
    auto sprite = std::make_shared<engine::Sprite>("IconAd " + std::to_string(index), texture);
    image->SetSprite(sprite);
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    image->SetType(engine::ImageType::Simple);
    engine::RectTransform* rect = image->GetObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 size = sprite->Size();
    // Capped to the frame it sits in, keeping its shape.
    if (engine::Transform* parent = image->GetObject().GetTransform().Parent()) {
        if (auto* frame = parent->GetObject().GetComponent<engine::RectTransform>()) {
            // Off a canvas the rectangle cannot be resolved; a fixed-size frame still says its size.
            const engine::Rect resolved = frame->GetRect();
            const engine::Vector2 box = resolved.width > 0.0f ? resolved.Size() : frame->SizeDelta();
            if (size.x > 0.0f && size.y > 0.0f && box.x > 0.0f && box.y > 0.0f) {
                // The 1.0 stops small icons from being enlarged. A 200x50 picture in a 100x100
                // frame gives min(1, 0.5, 2) = 0.5, so it shows at 100x50 halved to 100x25.
                const float scale = std::min({1.0f, box.x / size.x, box.y / size.y});
                size = engine::Vector2(size.x * scale, size.y * scale);
            }
        }
    }
    // With both anchors on one point, the size delta set next is the size itself and not an
    // addition to the parent's span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

void IconAdHandler::IconAdDidPressed() {
    if (currentshowingiconindex < 0) return;
    GetLog().Info(" Opening URL  " + shownStoreUrl_);
    GetRuntime().Platform().OpenURL(shownStoreUrl_);
}

}  // namespace game
