#pragma once

namespace game {

// The control kind a style record describes, and the list of KIROUIStyle that holds it.
enum class UIComponentType {
    RectTransform = 0,
    Text = 1,
    Image = 2,
    Button = 3,
    Toggle = 4,
    Slider = 5,
    ScrollBar = 6,
    DropDown = 7,
    InputField = 8,
    ScrollRect = 9,
};

}  // namespace game
