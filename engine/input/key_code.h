#pragma once

namespace eng {

enum class KeyCode : int {
    None = 0,
    Back = 6,  // the back / escape key
    Enter = 35,
    Space = 59,
};

}  // namespace eng
