#pragma once
// The makeup table's tool bar: three pages of three tools, turned by the next
// and back buttons. Every change of place is immediate. A tool that is not on
// the shown page waits off-screen, at a point that depends on the turn that
// sent it away.

#include <array>
#include <iterator>

#include "engine/base/geometry.h"
#include "game/makeup/Makeup_screen_playarea.h"

inline constexpr int kToolsPerPage = 3;

// The tools of a page, left to right, by category code, with their places.
struct ToolBarPage {
    std::array<int, kToolsPerPage> codes;
    std::array<eng::Vec2, kToolsPerPage> places;
};

// Entry p is tool page p + 1.
inline constexpr ToolBarPage kToolBarPages[] = {
    {{1, 2, 3}, {{{150, 101.673973f}, {381.004486f, 132.623138f}, {624.604431f, 126.632988f}}}},
    {{4, 5, 6}, {{{150, 101.673973f}, {380, 132.623138f}, {650, 126.632988f}}}},
    {{7, 8, 9}, {{{150, 101}, {380, 101}, {620, 126}}}},
};
inline constexpr int kToolBarPageCount = int(std::size(kToolBarPages));

// A turn onto page `toPage`: one paging button moves, the page that was shown
// sends its tools away, left to right, and the new page's tools take their
// places.
struct ToolBarTurn {
    int toPage;
    eng::Sprite* Makeup_screen_playarea::*button;
    eng::Vec2 buttonAt;
    int fromPage;
    std::array<eng::Vec2, kToolsPerPage> awayTo;
};

// The next button: the back button comes in on page 2, the next button leaves
// on page 3.
inline constexpr ToolBarTurn kToolBarNextTurns[] = {
    {2,
     &Makeup_screen_playarea::tool_back_button,
     {40, 280},
     1,
     {{{-1500, 200}, {-370, 230}, {-650, 200}}}},
    {3,
     &Makeup_screen_playarea::tool_next_button,
     {7350.422363f, 280},
     2,
     {{{-1500, 200}, {-3800, 230}, {-6500, 200}}}},
};
// The back button: the next button comes back on page 2, the back button
// leaves on page 1.
inline constexpr ToolBarTurn kToolBarBackTurns[] = {
    {2,
     &Makeup_screen_playarea::tool_next_button,
     {725.422363f, 280},
     3,
     {{{1500, 101}, {3800, 101}, {6200, 126}}}},
    {1,
     &Makeup_screen_playarea::tool_back_button,
     {-40, 280},
     2,
     {{{1500, 200}, {3700, 230}, {6500, 200}}}},
};

constexpr const ToolBarPage& toolBarPage(int page) {
    return kToolBarPages[page - 1];
}

// The tool page that shows category `code`'s tool.
constexpr int toolPageOf(int code) {
    for (int page = 1; page <= kToolBarPageCount; ++page) {
        for (int shown : toolBarPage(page).codes) {
            if (shown == code) return page;
        }
    }
    return 0;
}
