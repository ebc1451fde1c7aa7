#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace game {

// The stunt levels' help: the in-air controls picture, shown once per installation (the store key
// "firstTime" counts closings), and the live commentary line that fades in, stays
// commentaryTextDisappearingTime seconds and fades out.
class HelpManager : public engine::Behaviour {
  public:
    static constexpr const char* kFirstTimeKey = "firstTime";
    static constexpr float kCommentaryFadeInSeconds = 1.0f;
    static constexpr float kCommentaryFadeOutSeconds = 2.0f;

    engine::Ref<engine::SceneObject> AirControlsHelpImage;
    engine::Ref<engine::Text> liveCommentaryText;
    // Seconds a line stays before it starts to fade out.
    float commentaryTextDisappearingTime = 3.0f;
    std::vector<std::string> goodGoingStringArrays;
    std::vector<std::string> tryToImproveStringArrays;
    std::vector<std::string> badGoingStringArrays;
    std::vector<std::string> perfectLandingStringArrays;
    std::vector<std::string> worstLandingStringArrays;
    // The store's "firstTime" (1 when absent), read on the first frame.
    int isFirstTime = 1;

    // The manager of the runtime's current scene that the course triggers reach; null when none
    // lives (the last one made wins).
    static HelpManager* Instance(engine::Runtime& runtime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool getIsFirstTime() const { return isFirstTime < 2; }
    void setIsFirstTime();
    // Holds the clock at the in-air help's scale and shows the picture, on an installation that has
    // not closed it yet. Without a picture nothing is shown and the clock is left alone.
    void showAirControlsHelpImage();
    // The picture's close button: hides it, counts the closing and lets the clock run again.
    void hideAirHelpImage();

    void showBadGoingString();
    void showPerfectLandingString();
    void showWorstLandingString();
    void showGoodGoingString() {}
    // A newer line replaces the one on show and gets the full time.
    void setLiveCommentary(const std::string& newText);
    void hideLiveCommentary();

    bool AirHelpShowing() const { return airHelpShowing_; }

  private:
    void ShowRandomLine(const std::vector<std::string>& lines, const char* what);

    enum class Fade { None, In, Out };
    Fade fade_ = Fade::None;
    float fadeSeconds_ = 1.0f;
    bool airHelpShowing_ = false;
};

}  // namespace game
